/*
 * Numbers the two journey level kinds and pairs each with its text name.
 */
#pragma once
// The kind of a journey level.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::MetaGame {

enum class JourneyLevelType : std::int32_t {
  // Zero is a real kind, so a value-initialized level type reads as Tutorial.
  Tutorial = 0,
  Challenge = 1,
};

TORVANE_ENUM(JourneyLevelType, "Torvane.CommonsEntity.MetaGame.JourneyLevelType", "Torvane.CommonsEntity",
            {JourneyLevelType::Tutorial, "Tutorial"}, {JourneyLevelType::Challenge, "Challenge"});

}  // namespace Torvane::CommonsEntity::MetaGame
