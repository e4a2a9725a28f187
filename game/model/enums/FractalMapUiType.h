/*
 * Numbers the three choices, which leave out halves or quarters, and pairs each with its name.
 */
#pragma once
// The symmetry choice offered on screen.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Map {

// A cast to FractalMapType would go wrong: Mirror is 2 here, but 2 there is SymmetryQuarters.
enum class FractalMapUiType : std::int32_t {
  Irregular = 0,
  Symmetry = 1,
  Mirror = 2,
};

TORVANE_ENUM(FractalMapUiType, "Torvane.CommonsEntity.Map.FractalMapUiType", "Torvane.CommonsEntity",
            {FractalMapUiType::Irregular, "Irregular"}, {FractalMapUiType::Symmetry, "Symmetry"},
            {FractalMapUiType::Mirror, "Mirror"});

}  // namespace Torvane::CommonsEntity::Map
