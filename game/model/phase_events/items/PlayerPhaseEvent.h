/*
 * Adds the player to the common event and is the base of most player-related kinds; it can't be
 * created on its own.
 */
#pragma once
// A phase event produced by one player's action or turn.
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class PlayerPhaseEvent : public BasePhaseEvent {
 public:
  // This member hides the type of the same name in derived classes, which therefore write
  // CoreGame::PlayerId for the type.
  CoreGame::PlayerId PlayerId;

  template <class V>
  static void Reflect(V& v) {
    BasePhaseEvent::Reflect(v);
    v.Field("PlayerId", &PlayerPhaseEvent::PlayerId);
  }

 protected:
  PlayerPhaseEvent() = default;
  PlayerPhaseEvent(const PlayerPhaseEvent&) = default;
  PlayerPhaseEvent& operator=(const PlayerPhaseEvent&) = default;
};

TORVANE_RECORD(PlayerPhaseEvent, BasePhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.PlayerPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
