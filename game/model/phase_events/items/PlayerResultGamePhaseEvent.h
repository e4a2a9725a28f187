/*
 * Carries a list of end-of-match entries. It covers several players at once, so it derives from
 * BasePhaseEvent and not from PlayerPhaseEvent with its single PlayerId.
 */
#pragma once
// The end-of-match lines of the players whose match ended.
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class PlayerResultGamePhaseEvent : public BasePhaseEvent {
 public:
  // Empty by default; the entries are shared pointers, so copying the event doesn't copy them.
  std::vector<std::shared_ptr<CoreGame::EndGame::PlayerEndGame>> Players;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::ResultGame; }

  template <class V>
  static void Reflect(V& v) {
    BasePhaseEvent::Reflect(v);
    v.Field("Players", &PlayerResultGamePhaseEvent::Players);
  }
};

TORVANE_RECORD(PlayerResultGamePhaseEvent, BasePhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.PlayerResultGamePhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
