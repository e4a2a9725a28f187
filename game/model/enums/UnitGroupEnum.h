/*
 * Numbers the unit groups and registers a text name for each.
 */
#pragma once
// Unit groups.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

enum class UnitGroupEnum : std::int32_t {
  // Zero, so a value-initialised field means no group; UnitClassEnum differs, with None at 5, and
  // a zero test that works here does not carry over.
  None = 0,
  Barbarian = 1,
  Common = 2,
  Reinforcements = 3,
  Champions = 4,
  Ships = 5,
};

TORVANE_ENUM(UnitGroupEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.UnitGroupEnum", "Torvane.CommonsEntity",
            {UnitGroupEnum::None, "None"}, {UnitGroupEnum::Barbarian, "Barbarian"},
            {UnitGroupEnum::Common, "Common"}, {UnitGroupEnum::Reinforcements, "Reinforcements"},
            {UnitGroupEnum::Champions, "Champions"}, {UnitGroupEnum::Ships, "Ships"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
