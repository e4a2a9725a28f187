/*
 * Numbers the reasons that can keep a unit off a single tile and pairs each with its text name,
 * apart from the reasons that concern a move as a whole.
 */
#pragma once
// Why a unit may not step onto a tile (None: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules {

// None is 0, so a value-initialised reason reads as "may step". Test against None rather than
// against a particular reason to learn whether the tile is open.
enum class ReasonBlockingMoveToCell : std::int32_t {
  None = 0,
  BlockTile = 1,
  VoidCell = 2,
  BusyPort = 3,
  WaterCell = 4,
  NotCoast = 5,
  Mountain = 6,
  GreatTreeCell = 7,
  WaterUnitCanGetOut = 8,
  DeepWaterCell = 9,
  BlockTileMeUnit = 10,
  InvisibleTerritory = 11,
  ArrowShipNotPirate = 12,
};

// This list repeats the enum by hand, so adding or renaming a value means changing both places
// together.
TORVANE_ENUM(ReasonBlockingMoveToCell, "Torvane.CoreGameLogic.CoreRules.ReasonBlockingMoveToCell", "Torvane.CoreGameLogic",
            {ReasonBlockingMoveToCell::None, "None"}, {ReasonBlockingMoveToCell::BlockTile, "BlockTile"},
            {ReasonBlockingMoveToCell::VoidCell, "VoidCell"}, {ReasonBlockingMoveToCell::BusyPort, "BusyPort"},
            {ReasonBlockingMoveToCell::WaterCell, "WaterCell"}, {ReasonBlockingMoveToCell::NotCoast, "NotCoast"},
            {ReasonBlockingMoveToCell::Mountain, "Mountain"}, {ReasonBlockingMoveToCell::GreatTreeCell, "GreatTreeCell"},
            {ReasonBlockingMoveToCell::WaterUnitCanGetOut, "WaterUnitCanGetOut"},
            {ReasonBlockingMoveToCell::DeepWaterCell, "DeepWaterCell"},
            {ReasonBlockingMoveToCell::BlockTileMeUnit, "BlockTileMeUnit"},
            {ReasonBlockingMoveToCell::InvisibleTerritory, "InvisibleTerritory"},
            {ReasonBlockingMoveToCell::ArrowShipNotPirate, "ArrowShipNotPirate"});

}  // namespace Torvane::CoreGameLogic::CoreRules
