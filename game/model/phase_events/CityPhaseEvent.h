/*
 * Adds a city id to the player event and serves as a base: its constructors and assignment are
 * protected, so outside code can create one only as part of a derived event.
 */
#pragma once
// A phase event about one city of the player.
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/phase_events/items/PlayerPhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents {

class CityPhaseEvent : public Items::PlayerPhaseEvent {
 public:
  Common::Guid CityId;

  template <class V>
  static void Reflect(V& v) {
    // The base goes first, so a visitor meets PlayerId before CityId.
    Items::PlayerPhaseEvent::Reflect(v);
    v.Field("CityId", &CityPhaseEvent::CityId);
  }

 protected:
  CityPhaseEvent() = default;
  CityPhaseEvent(const CityPhaseEvent&) = default;
  CityPhaseEvent& operator=(const CityPhaseEvent&) = default;
};

TORVANE_RECORD(CityPhaseEvent, Items::PlayerPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.CityPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents
