#pragma once
// A unit's wild swing: PlayerId and UnitId name the swinging unit, Damages each unit it hit.
#include <memory>
#include <optional>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/phase_events/items/WildSwingDamage.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class WildSwingPhaseEvent : public UnitPhaseEvent {
 public:
  // Absent until the creator sets it.
  std::optional<std::vector<std::shared_ptr<WildSwingDamage>>> Damages;

  PhaseEventEnum GetType() const override { return PhaseEventEnum::WildSwing; }

  template <class V>
  static void Reflect(V& v) {
    UnitPhaseEvent::Reflect(v);
    v.Field("Damages", &WildSwingPhaseEvent::Damages);
  }
};

TORVANE_RECORD(WildSwingPhaseEvent, UnitPhaseEvent, "Torvane.CommonsEntity.PhaseEvents.Items.WildSwingPhaseEvent",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
