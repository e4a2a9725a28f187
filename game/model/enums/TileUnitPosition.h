#pragma once
// Where on its tile a unit stands when several share it.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

enum class TileUnitPosition : std::int32_t {
  Center = 0,
  Left = 1,
  Right = 2,
  Bottom = 3,
  Top = 4,
};

TORVANE_ENUM(TileUnitPosition, "Torvane.CommonsEntity.CoreGame.TileUnitPosition", "Torvane.CommonsEntity",
            {TileUnitPosition::Center, "Center"}, {TileUnitPosition::Left, "Left"},
            {TileUnitPosition::Right, "Right"}, {TileUnitPosition::Bottom, "Bottom"},
            {TileUnitPosition::Top, "Top"});

}  // namespace Torvane::CommonsEntity::CoreGame
