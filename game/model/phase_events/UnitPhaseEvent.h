/*
 * Adds a unit id to the player event, for derived kinds such as moves, heals and type changes;
 * protected constructors keep it from being created alone. The using declaration at the end lets
 * it also be named as Items::UnitPhaseEvent.
 */
#pragma once
// A phase event about one unit of the player.
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents {

class UnitPhaseEvent : public Items::PlayerPhaseEvent {
 public:
  Common::Guid UnitId;

  template <class V>
  static void Reflect(V& v) {
    // PlayerId is visited before UnitId.
    Items::PlayerPhaseEvent::Reflect(v);
    v.Field("UnitId", &UnitPhaseEvent::UnitId);
  }

 protected:
  UnitPhaseEvent() = default;
  UnitPhaseEvent(const UnitPhaseEvent&) = default;
  UnitPhaseEvent& operator=(const UnitPhaseEvent&) = default;
};

TORVANE_RECORD(UnitPhaseEvent, Items::PlayerPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.UnitPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents

namespace Torvane::CommonsEntity::PhaseEvents::Items {
using PhaseEvents::UnitPhaseEvent;
}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
