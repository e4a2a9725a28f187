#pragma once
// The damage of one range-attack hit on one unit; travels inside the range-attack phase event.
#include <cstdint>
#include <utility>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::RangeAttack {

class RangeDamage {
 public:
  // Owner of the unit that was hit.
  CoreGame::PlayerId PlayerId;
  // The unit that was hit.
  Common::Guid UnitId;
  // Hit points removed: the attack's damage minus the target's defence.
  std::int32_t Damage = 0;
  // Type of the attacking unit.
  CoreGame::CoreGameEnums::UnitTypeEnum UnitType = CoreGame::CoreGameEnums::UnitTypeEnum::None;

  RangeDamage() = default;
  RangeDamage(CoreGame::PlayerId playerId, Common::Guid unitId, std::int32_t damage,
              CoreGame::CoreGameEnums::UnitTypeEnum unitType)
      : PlayerId(std::move(playerId)), UnitId(unitId), Damage(damage), UnitType(unitType) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("PlayerId", &RangeDamage::PlayerId);
    v.Field("UnitId", &RangeDamage::UnitId);
    v.Field("Damage", &RangeDamage::Damage);
    v.Field("UnitType", &RangeDamage::UnitType);
  }
};

TORVANE_RECORD(RangeDamage, void, "Torvane.CommonsEntity.RangeAttack.RangeDamage", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::RangeAttack
