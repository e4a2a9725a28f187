/*
 * Numbers the area shapes and pairs each with its name; the tiles themselves are not worked out
 * here.
 */
#pragma once
// The area an ability hits.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

// The values are separate choices, not bit flags: 3 is Line2sq, not Tile and TileAround together.
enum class DamagePatternEnum : std::int32_t {
  None = 0,
  Tile = 1,
  TileAround = 2,
  Line2sq = 3,
};

TORVANE_ENUM(DamagePatternEnum, "Torvane.CommonsEntity.CoreGame.Enums.DamagePatternEnum", "Torvane.CommonsEntity",
            {DamagePatternEnum::None, "None"}, {DamagePatternEnum::Tile, "Tile"},
            {DamagePatternEnum::TileAround, "TileAround"}, {DamagePatternEnum::Line2sq, "Line2sq"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
