#pragma once
// Why a road cannot be laid by hand on a tile; Ok when it can.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules {

enum class RoadsBlockReason : std::int32_t {
  Ok = 0,
  NoCoin = 1,
  NoTechnology = 2,
  EnemyInTile = 3,
  MountainOrGreatTree = 4,
  // A road already there, not land, a city on the tile, or another player's territory.
  Other = 5,
  UnVisibleTerritory = 6,
};

TORVANE_ENUM(RoadsBlockReason, "Torvane.CoreGameLogic.CoreRules.RoadsBlockReason", "Torvane.CoreGameLogic",
             {RoadsBlockReason::Ok, "Ok"}, {RoadsBlockReason::NoCoin, "NoCoin"},
             {RoadsBlockReason::NoTechnology, "NoTechnology"}, {RoadsBlockReason::EnemyInTile, "EnemyInTile"},
             {RoadsBlockReason::MountainOrGreatTree, "MountainOrGreatTree"}, {RoadsBlockReason::Other, "Other"},
             {RoadsBlockReason::UnVisibleTerritory, "UnVisibleTerritory"});

}  // namespace Torvane::CoreGameLogic::CoreRules
