/*
 * Numbers the map layouts, two symmetric and two mirrored, each by halves or quarters, and pairs
 * them with their names.
 */
#pragma once
// Whether and how a generated map is mirrored or made symmetric.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Map {

// Zero is a real layout, Irregular, so a zero-initialized field asks for a map without symmetry.
enum class FractalMapType : std::int32_t {
  Irregular = 0,
  SymmetryHalves = 1,
  SymmetryQuarters = 2,
  MirrorHalves = 3,
  MirrorQuarters = 4,
};

TORVANE_ENUM(FractalMapType, "Torvane.CommonsEntity.Map.FractalMapType", "Torvane.CommonsEntity",
            {FractalMapType::Irregular, "Irregular"},
            {FractalMapType::SymmetryHalves, "SymmetryHalves"},
            {FractalMapType::SymmetryQuarters, "SymmetryQuarters"},
            {FractalMapType::MirrorHalves, "MirrorHalves"},
            {FractalMapType::MirrorQuarters, "MirrorQuarters"});

}  // namespace Torvane::CommonsEntity::Map
