#pragma once
// The three groups a bot recruits from: melee land units, the other land units, warships.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

enum class RecrutingGroup : std::int32_t {
  AgressiveLandUnit = 0,
  SupportUnit = 1,
  WaterUnit = 2,
};

TORVANE_ENUM(RecrutingGroup, "Torvane.CoreGameLogic.AILogic.CreatingUnits.RecrutingGroup", "Torvane.CoreGameLogic",
             {RecrutingGroup::AgressiveLandUnit, "AgressiveLandUnit"}, {RecrutingGroup::SupportUnit, "SupportUnit"},
             {RecrutingGroup::WaterUnit, "WaterUnit"});

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
