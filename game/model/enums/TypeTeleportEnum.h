/*
 * Numbers the means of teleporting and registers their text names.
 */
#pragma once
// What a teleport goes through.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

enum class TypeTeleportEnum : std::int32_t {
  // Zero is a real means, so a value-initialised field reads as TempleAir, not as unset.
  TempleAir = 0,
  TempleWater = 1,
  Unit = 2,
};

TORVANE_ENUM(TypeTeleportEnum, "Torvane.CommonsEntity.CoreGame.Enums.TypeTeleportEnum", "Torvane.CommonsEntity",
            {TypeTeleportEnum::TempleAir, "TempleAir"},
            {TypeTeleportEnum::TempleWater, "TempleWater"}, {TypeTeleportEnum::Unit, "Unit"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
