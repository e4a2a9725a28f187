#pragma once
// Size class of a map, a room and a raid land.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::GameSettings::Map {

enum class MapSizeEnum : std::int32_t {
  S = 0,
  M = 1,
  L = 2,
  XL = 3,
};

TORVANE_ENUM(MapSizeEnum, "Torvane.CommonsEntity.GameSettings.Map.MapSizeEnum", "Torvane.CommonsEntity",
            {MapSizeEnum::S, "S"}, {MapSizeEnum::M, "M"}, {MapSizeEnum::L, "L"},
            {MapSizeEnum::XL, "XL"});

}  // namespace Torvane::CommonsEntity::GameSettings::Map
