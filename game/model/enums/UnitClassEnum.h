/*
 * Numbers the unit classes and registers a text name for each.
 */
#pragma once
// Unit classes; None is 5, not 0.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

enum class UnitClassEnum : std::int32_t {
  // A value-initialised field reads as Soldier, so code that means no class has to assign None
  // explicitly.
  Soldier = 0,
  Assault = 1,
  Ranged = 2,
  Support = 3,
  Tank = 4,
  // Lies between Tank and Scout: a loop from 0 to 8 passes through it, and a test for nonzero lets
  // it in.
  None = 5,
  Scout = 6,
  Sedge = 7,
  Defend = 8,
};

TORVANE_ENUM(UnitClassEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.UnitClassEnum", "Torvane.CommonsEntity",
            {UnitClassEnum::Soldier, "Soldier"}, {UnitClassEnum::Assault, "Assault"},
            {UnitClassEnum::Ranged, "Ranged"}, {UnitClassEnum::Support, "Support"},
            {UnitClassEnum::Tank, "Tank"}, {UnitClassEnum::None, "None"},
            {UnitClassEnum::Scout, "Scout"}, {UnitClassEnum::Sedge, "Sedge"},
            {UnitClassEnum::Defend, "Defend"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
