/*
 * Numbers the kinds of selection, with 0 for none, and pairs each with its name.
 */
#pragma once
// What the player selected on the map.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

// Holds one kind at a time: the values are not bit flags, so 3 is CitySelected, not a tile and a
// unit together.
enum class SelectionEventType : std::int32_t {
  None = 0,
  TileSelected = 1,
  UnitSelected = 2,
  CitySelected = 3,
  BuildingSelected = 4,
};

TORVANE_ENUM(SelectionEventType, "Torvane.CommonsEntity.CoreGame.SelectionEventType", "Torvane.CommonsEntity",
            {SelectionEventType::None, "None"}, {SelectionEventType::TileSelected, "TileSelected"},
            {SelectionEventType::UnitSelected, "UnitSelected"},
            {SelectionEventType::CitySelected, "CitySelected"},
            {SelectionEventType::BuildingSelected, "BuildingSelected"});

}  // namespace Torvane::CommonsEntity::CoreGame
