#pragma once
// Why a tile action may not be taken now; None when it may.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules {

enum class ActionBlockReason : std::int32_t {
  None = 0,
  NotEnoughCoin = 1,
  EnemyUnitBlock = 2,
  HaveNotTechnology = 3,
  MinCityLevel = 4,
  LimitPerCity = 5,
  HaveNotAdjacentRequredBuilding = 6,
  // The tile offers no such action (building and terraforming requests).
  NoFitAction = 7,
  NoCity = 8,
  BlockFromBuilding = 9,
};

TORVANE_ENUM(ActionBlockReason, "Torvane.CoreGameLogic.CoreRules.ActionBlockReason", "Torvane.CoreGameLogic",
             {ActionBlockReason::None, "None"}, {ActionBlockReason::NotEnoughCoin, "NotEnoughCoin"},
             {ActionBlockReason::EnemyUnitBlock, "EnemyUnitBlock"},
             {ActionBlockReason::HaveNotTechnology, "HaveNotTechnology"},
             {ActionBlockReason::MinCityLevel, "MinCityLevel"}, {ActionBlockReason::LimitPerCity, "LimitPerCity"},
             {ActionBlockReason::HaveNotAdjacentRequredBuilding, "HaveNotAdjacentRequredBuilding"},
             {ActionBlockReason::NoFitAction, "NoFitAction"}, {ActionBlockReason::NoCity, "NoCity"},
             {ActionBlockReason::BlockFromBuilding, "BlockFromBuilding"});

}  // namespace Torvane::CoreGameLogic::CoreRules
