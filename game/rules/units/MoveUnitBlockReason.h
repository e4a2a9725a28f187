/*
 * Gives each outcome of a move check a fixed number and pairs it with its text name.
 */
#pragma once
// Why a unit may not walk or teleport to a tile (Ok: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules {

enum class MoveUnitBlockReason : std::int32_t {
  Ok = 0,
  NoPlayer = 1,
  NoUnit = 2,
  UnitIsMoved = 3,
  UnitIsBorn = 4,
  UnitIsDestroyBuilding = 5,
  NoExistPath = 6,
  // MoveUnitRules does not set this value; its walk check ends in one of the others.
  NotTeleportationUnit = 7,
  TileBlockedByFriendsUnit = 8,
};

// The pairs are written by hand, so a new value above needs its own pair here, spelled the same
// way.
TORVANE_ENUM(MoveUnitBlockReason, "Torvane.CoreGameLogic.CoreRules.MoveUnitBlockReason", "Torvane.CoreGameLogic",
             {MoveUnitBlockReason::Ok, "Ok"}, {MoveUnitBlockReason::NoPlayer, "NoPlayer"},
             {MoveUnitBlockReason::NoUnit, "NoUnit"}, {MoveUnitBlockReason::UnitIsMoved, "UnitIsMoved"},
             {MoveUnitBlockReason::UnitIsBorn, "UnitIsBorn"},
             {MoveUnitBlockReason::UnitIsDestroyBuilding, "UnitIsDestroyBuilding"},
             {MoveUnitBlockReason::NoExistPath, "NoExistPath"},
             {MoveUnitBlockReason::NotTeleportationUnit, "NotTeleportationUnit"},
             {MoveUnitBlockReason::TileBlockedByFriendsUnit, "TileBlockedByFriendsUnit"});

}  // namespace Torvane::CoreGameLogic::CoreRules
