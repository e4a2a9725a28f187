#pragma once
// Why a level reward of a city may not be taken (None: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

enum class ActionBlockReasonCityLevelUp : std::int32_t {
  None = 0,
  NoCity = 1,
  NoLevelUp = 2,
  NotReward = 3,
};

TORVANE_ENUM(ActionBlockReasonCityLevelUp, "Torvane.CoreGameLogic.CoreRules.Cities.ActionBlockReasonCityLevelUp",
             "Torvane.CoreGameLogic", {ActionBlockReasonCityLevelUp::None, "None"},
             {ActionBlockReasonCityLevelUp::NoCity, "NoCity"}, {ActionBlockReasonCityLevelUp::NoLevelUp, "NoLevelUp"},
             {ActionBlockReasonCityLevelUp::NotReward, "NotReward"});

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
