/*
 * Numbers what a cell can hold, with 0 for nothing, and pairs each with its name.
 */
#pragma once
// Gatherable resources, ruins and springs of a cell.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Map {

// Mine is 6 here and 13 in BuildingTypeEnum; the resource and the building are separate values
// that only share a name.
enum class ResourceTypeEnum : std::int32_t {
  None = 0,
  Fruits = 1,
  Animals = 2,
  Fish = 3,
  Whale = 4,
  Crop = 5,
  Mine = 6,
  Ruins = 7,
  Spring = 8,
};

TORVANE_ENUM(ResourceTypeEnum, "Torvane.CommonsEntity.Map.ResourceTypeEnum", "Torvane.CommonsEntity",
            {ResourceTypeEnum::None, "None"}, {ResourceTypeEnum::Fruits, "Fruits"},
            {ResourceTypeEnum::Animals, "Animals"}, {ResourceTypeEnum::Fish, "Fish"},
            {ResourceTypeEnum::Whale, "Whale"}, {ResourceTypeEnum::Crop, "Crop"},
            {ResourceTypeEnum::Mine, "Mine"}, {ResourceTypeEnum::Ruins, "Ruins"},
            {ResourceTypeEnum::Spring, "Spring"});

}  // namespace Torvane::CommonsEntity::Map
