/*
 * Lists the movement kinds that unit settings and attributes carry, each paired with its text
 * name.
 */
#pragma once
// Where a unit can move.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

enum class UnitPathTypeEnum : std::int32_t {
  // The default in both CoreUnitSettings and UnitAttribute, so an unset path reads as Non.
  Non = 0,
  Water = 1,
  Land = 2,
  Air = 3,
};

TORVANE_ENUM(UnitPathTypeEnum, "Torvane.CommonsEntity.CoreGame.UnitPathTypeEnum", "Torvane.CommonsEntity",
            {UnitPathTypeEnum::Non, "Non"}, {UnitPathTypeEnum::Water, "Water"},
            {UnitPathTypeEnum::Land, "Land"}, {UnitPathTypeEnum::Air, "Air"});

}  // namespace Torvane::CommonsEntity::CoreGame
