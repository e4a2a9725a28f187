/*
 * Numbers the forest, height and reef features of a cell and pairs each with its name.
 */
#pragma once
// Environment resources of a cell.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Map {

// Numbered apart from ResourceTypeEnum in the same namespace: 1 is Forest here and Fruits there,
// so a bare number needs its type to be read.
enum class EnviromentResourceTypeEnum : std::int32_t {
  None = 0,
  Forest = 1,
  GreatTree = 2,
  Hill = 3,
  Mountain = 4,
  Reefs = 5,
};

TORVANE_ENUM(EnviromentResourceTypeEnum, "Torvane.CommonsEntity.Map.EnviromentResourceTypeEnum", "Torvane.CommonsEntity",
            {EnviromentResourceTypeEnum::None, "None"},
            {EnviromentResourceTypeEnum::Forest, "Forest"},
            {EnviromentResourceTypeEnum::GreatTree, "GreatTree"},
            {EnviromentResourceTypeEnum::Hill, "Hill"},
            {EnviromentResourceTypeEnum::Mountain, "Mountain"},
            {EnviromentResourceTypeEnum::Reefs, "Reefs"});

}  // namespace Torvane::CommonsEntity::Map
