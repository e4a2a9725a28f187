/*
 * Numbers the outcomes, from a win or defeat to the end of a step or land game, and pairs each
 * with its name.
 */
#pragma once
// A player's outcome; the empty value is spelled Non.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

// Code that looks for None will not compile against this enum; zero is Non, in the text below too.
enum class ResultGameActionTypeEnum : std::int32_t {
  Non = 0,
  Win = 1,
  Defeat = 2,
  EndStep = 3,
  EndLandGame = 4,
};

TORVANE_ENUM(ResultGameActionTypeEnum, "Torvane.CommonsEntity.CoreGame.Enums.ResultGameActionTypeEnum", "Torvane.CommonsEntity",
            {ResultGameActionTypeEnum::Non, "Non"}, {ResultGameActionTypeEnum::Win, "Win"},
            {ResultGameActionTypeEnum::Defeat, "Defeat"},
            {ResultGameActionTypeEnum::EndStep, "EndStep"},
            {ResultGameActionTypeEnum::EndLandGame, "EndLandGame"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
