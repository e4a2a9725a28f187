/*
 * Reports a unit's find in a ruin. There is no filling constructor, so the creator sets the
 * player, unit, target and reward one by one after default construction.
 */
#pragma once
// A unit explored a ruin and found a reward.
#include <memory>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"
#include "model/state/Tile.h"
#include "model/state/end_game/Reward.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class ExploreRuinsPhaseEvent : public PlayerPhaseEvent {
 public:
  Common::Guid UnitId;
  CoreGame::Tile Target;
  // Null until assigned, and shared with other holders of the same reward.
  std::shared_ptr<CoreGame::Rewards::Reward> Reward;

  ExploreRuinsPhaseEvent() = default;

  // The kind is spelled ExploreRuin, without the class name's s.
  PhaseEventEnum GetType() const override { return PhaseEventEnum::ExploreRuin; }

  template <class V>
  static void Reflect(V& v) {
    PlayerPhaseEvent::Reflect(v);
    v.Field("UnitId", &ExploreRuinsPhaseEvent::UnitId);
    v.Field("Target", &ExploreRuinsPhaseEvent::Target);
    v.Field("Reward", &ExploreRuinsPhaseEvent::Reward);
  }
};

TORVANE_RECORD(ExploreRuinsPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.ExploreRuinsPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
