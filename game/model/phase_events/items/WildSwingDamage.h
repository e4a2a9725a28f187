#pragma once
// One unit hit by a wild swing, and the hit points it lost.
#include <cstdint>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class WildSwingDamage {
 public:
  std::int32_t Damage = 0;
  // Owner of the hit unit.
  CoreGame::PlayerId PlayerId;
  Common::Guid UnitId;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Damage", &WildSwingDamage::Damage);
    v.Field("PlayerId", &WildSwingDamage::PlayerId);
    v.Field("UnitId", &WildSwingDamage::UnitId);
  }
};

TORVANE_RECORD(WildSwingDamage, void, "Torvane.CommonsEntity.PhaseEvents.Items.WildSwingDamage",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
