/*
 * Numbers the deck slot kinds and pairs each with its text name for the enum macro.
 */
#pragma once
// The kind of a slot in a player's deck.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::MetaGame::Enums {

enum class DeckCellType : std::int32_t {
  // The numbers are written out, so reordering these lines changes no value; a new kind needs an
  // unused number.
  None = 0,
  LightUnits = 1,
  HeavyUnits = 2,
  FreeUnitType = 3,
  RangedUnits = 4,
  SiegeUnits = 5,
};

TORVANE_ENUM(DeckCellType, "Torvane.CommonsEntity.MetaGame.Enums.DeckCellType", "Torvane.CommonsEntity",
            {DeckCellType::None, "None"}, {DeckCellType::LightUnits, "LightUnits"},
            {DeckCellType::HeavyUnits, "HeavyUnits"}, {DeckCellType::FreeUnitType, "FreeUnitType"},
            {DeckCellType::RangedUnits, "RangedUnits"}, {DeckCellType::SiegeUnits, "SiegeUnits"});

}  // namespace Torvane::CommonsEntity::MetaGame::Enums
