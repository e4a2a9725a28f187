#pragma once
// Why the reward for a pillaged city may not be taken as chosen (None: it may). Besides the
// pending-reward tests, the choice itself is checked: the kind, the unit type the rules offer,
// a free neighbour tile of the city, an unused unit id and, for a champion, its tokens.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

enum class ActionBlockReasonCityRewardPerDestroy : std::int32_t {
  None = 0,
  NoCityId = 1,
  ReceivedReward = 2,
  UnknownReward = 3,
  NotOfferedUnitType = 4,
  NotFreeTile = 5,
  UnitIdInUse = 6,
  NotEnoughSummonTokens = 7,
};

TORVANE_ENUM(ActionBlockReasonCityRewardPerDestroy,
             "Torvane.CoreGameLogic.CoreRules.Cities.ActionBlockReasonCityRewardPerDestroy", "Torvane.CoreGameLogic",
             {ActionBlockReasonCityRewardPerDestroy::None, "None"},
             {ActionBlockReasonCityRewardPerDestroy::NoCityId, "NoCityId"},
             {ActionBlockReasonCityRewardPerDestroy::ReceivedReward, "ReceivedReward"},
             {ActionBlockReasonCityRewardPerDestroy::UnknownReward, "UnknownReward"},
             {ActionBlockReasonCityRewardPerDestroy::NotOfferedUnitType, "NotOfferedUnitType"},
             {ActionBlockReasonCityRewardPerDestroy::NotFreeTile, "NotFreeTile"},
             {ActionBlockReasonCityRewardPerDestroy::UnitIdInUse, "UnitIdInUse"},
             {ActionBlockReasonCityRewardPerDestroy::NotEnoughSummonTokens, "NotEnoughSummonTokens"});

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
