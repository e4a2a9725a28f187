/*
 * Joins three things in one event: the player who gets the bonus in PlayerId, the player met in
 * SeenPlayer, and the tile. The fields are assigned after construction, as no constructor takes
 * them.
 */
#pragma once
// The bonus for meeting another player for the first time.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "model/state/end_game/Reward.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class PlayerMeetEnemyBonusPhaseEvent : public PlayerPhaseEvent {
 public:
  CoreGame::PlayerId SeenPlayer;
  CoreGame::Tile Tile;
  // Null until assigned; the event shares the Reward object with its other holders.
  std::shared_ptr<CoreGame::Rewards::Reward> Bonus;

  PlayerMeetEnemyBonusPhaseEvent() = default;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::PlayerMeetEnemyBonus; }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("SeenPlayer", &PlayerMeetEnemyBonusPhaseEvent::SeenPlayer);
    v.Field("Tile", &PlayerMeetEnemyBonusPhaseEvent::Tile);
    v.Field("Bonus", &PlayerMeetEnemyBonusPhaseEvent::Bonus);
  }
};

TORVANE_RECORD(PlayerMeetEnemyBonusPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.PlayerMeetEnemyBonusPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
