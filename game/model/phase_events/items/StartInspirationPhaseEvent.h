/*
 * Holds a player's inspiration cost as plain data, with zero as the cost until one is set.
 */
#pragma once
// An inspiration started at a cost (nothing creates it).
#include <cstdint>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class StartInspirationPhaseEvent : public PlayerPhaseEvent {
 public:
  std::int32_t Cost = 0;

  StartInspirationPhaseEvent() = default;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::StartInspiration; }

  template <class V>
  static void Reflect(V& v) {
    // The player is not declared in this class, so it reaches a visitor only through the base's
    // list.
    PlayerPhaseEvent::Reflect(v);
    v.Field("Cost", &StartInspirationPhaseEvent::Cost);
  }
};

TORVANE_RECORD(StartInspirationPhaseEvent, PlayerPhaseEvent,
               "Torvane.CommonsEntity.PhaseEvents.Items.StartInspirationPhaseEvent", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
