/*
 * Reports that a unit was healed, using just the inherited player and unit ids; no amount is
 * carried.
 */
#pragma once
// A unit was healed.
#include <string>
#include <utility>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/UnitPhaseEvent.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class HealPhaseEvent : public UnitPhaseEvent {
 public:
  HealPhaseEvent() = default;
  HealPhaseEvent(CoreGame::PlayerId playerId, Common::Guid unitId) {
    PlayerId = std::move(playerId);
    UnitId = unitId;
  }

  // Returns HealUnit (34), not the similarly named Heal (13), so code that filters on Heal misses
  // this event.
  PhaseEventEnum GetType() const override { return PhaseEventEnum::HealUnit; }
  std::string ToString() const override {
    using RecordText::Of;
    return "HealPhaseEvent PlayerId=" + Of(PlayerId) + " unit=" + Of(UnitId);
  }

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
  }
};

TORVANE_RECORD(HealPhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.HealPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
