#pragma once
// Why a unit may not explore a ruin; Ok when it may.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules {

enum class ExploreRuinBlockReason : std::int32_t {
  None = 0,
  Ok = 1,
  NotRuins = 2,
  MovedUnit = 3,
  // The unit does not stand on the ruin's tile.
  UnitNotOnTile = 4,
};

TORVANE_ENUM(ExploreRuinBlockReason, "Torvane.CoreGameLogic.CoreRules.ExploreRuinBlockReason", "Torvane.CoreGameLogic",
             {ExploreRuinBlockReason::None, "None"}, {ExploreRuinBlockReason::Ok, "Ok"},
             {ExploreRuinBlockReason::NotRuins, "NotRuins"}, {ExploreRuinBlockReason::MovedUnit, "MovedUnit"},
             {ExploreRuinBlockReason::UnitNotOnTile, "UnitNotOnTile"});

}  // namespace Torvane::CoreGameLogic::CoreRules
