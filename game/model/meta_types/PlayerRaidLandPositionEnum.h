/*
 * Names the eight directions around a land plus None, and registers each value with its text name.
 */
#pragma once
// The position of a land around the player's own, as a direction.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Lands::Enums {

// Numbers run clockwise from Top, so neighbouring directions differ by 1 and opposite ones by 4:
// Top 1 faces Bottom 5, Right 3 faces Left 7. The circle closes between TopLeft 8 and Top 1.
enum class PlayerRaidLandPositionEnum : std::int32_t {
  // Also what a zero-initialised value holds.
  None = 0,
  Top = 1,
  TopRight = 2,
  Right = 3,
  BottomRight = 4,
  Bottom = 5,
  BottomLeft = 6,
  Left = 7,
  TopLeft = 8,
};

TORVANE_ENUM(PlayerRaidLandPositionEnum, "Torvane.CommonsEntity.Lands.Enums.PlayerRaidLandPositionEnum", "Torvane.CommonsEntity",
            {PlayerRaidLandPositionEnum::None, "None"}, {PlayerRaidLandPositionEnum::Top, "Top"},
            {PlayerRaidLandPositionEnum::TopRight, "TopRight"},
            {PlayerRaidLandPositionEnum::Right, "Right"},
            {PlayerRaidLandPositionEnum::BottomRight, "BottomRight"},
            {PlayerRaidLandPositionEnum::Bottom, "Bottom"},
            {PlayerRaidLandPositionEnum::BottomLeft, "BottomLeft"},
            {PlayerRaidLandPositionEnum::Left, "Left"},
            {PlayerRaidLandPositionEnum::TopLeft, "TopLeft"});

}  // namespace Torvane::CommonsEntity::Lands::Enums
