/*
 * Numbers the kinds of terrain and registers a text name for each.
 */
#pragma once
// Terrain of a map cell.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Map {

enum class TerrainTypeEnum : std::int32_t {
  // A value-initialised field reads as Unknown, which is distinct from Void at 1.
  Unknown = 0,
  Void = 1,
  Winter = 2,
  Tundra = 3,
  Grassland = 4,
  Desert = 5,
  Rocky = 6,
  // Water is spread over two values, 7 and 8, so a check for water in general has to test both.
  ShallowWater = 7,
  DeepWater = 8,
};

TORVANE_ENUM(TerrainTypeEnum, "Torvane.CommonsEntity.Map.TerrainTypeEnum", "Torvane.CommonsEntity",
            {TerrainTypeEnum::Unknown, "Unknown"}, {TerrainTypeEnum::Void, "Void"},
            {TerrainTypeEnum::Winter, "Winter"}, {TerrainTypeEnum::Tundra, "Tundra"},
            {TerrainTypeEnum::Grassland, "Grassland"}, {TerrainTypeEnum::Desert, "Desert"},
            {TerrainTypeEnum::Rocky, "Rocky"}, {TerrainTypeEnum::ShallowWater, "ShallowWater"},
            {TerrainTypeEnum::DeepWater, "DeepWater"});

}  // namespace Torvane::CommonsEntity::Map
