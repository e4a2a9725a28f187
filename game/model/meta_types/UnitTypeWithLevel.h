#pragma once
// A unit kind at a level (a bot's deck entry, a raid unit), and UnitInstance, one owned raid unit.
#include <cstdint>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::Lands::Army {

class UnitTypeWithLevel {
 public:
  CoreGame::CoreGameEnums::UnitTypeEnum TypeUnit = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  std::int32_t Level = 0;

  UnitTypeWithLevel() = default;
  UnitTypeWithLevel(CoreGame::CoreGameEnums::UnitTypeEnum typeUnit, std::int32_t level)
      : TypeUnit(typeUnit), Level(level) {}
  virtual ~UnitTypeWithLevel() = default;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TypeUnit", &UnitTypeWithLevel::TypeUnit);
    v.Field("Level", &UnitTypeWithLevel::Level);
  }
};
TORVANE_RECORD(UnitTypeWithLevel, void, "Torvane.CommonsEntity.Lands.Army.UnitTypeWithLevel",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands::Army

namespace Torvane::CommonsEntity {

// One owned raid unit: a unit kind at a level with its own id.
class UnitInstance : public Lands::Army::UnitTypeWithLevel {
 public:
  Common::Guid Id;

  template <class V>
  static void Reflect(V& v) {
    UnitTypeWithLevel::Reflect(v);
    v.Field("Id", &UnitInstance::Id);
  }
};
TORVANE_RECORD(UnitInstance, Lands::Army::UnitTypeWithLevel, "Torvane.CommonsEntity.UnitInstance",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity
