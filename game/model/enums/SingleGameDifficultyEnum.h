/*
 * Numbers the difficulties from Trainer at 1 to VeryHard at 6, with 0 for none, and pairs each
 * with its name.
 */
#pragma once
// Difficulty of a single-player match.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

// Harder (4) comes before Hard (5). AIDifficulty numbers its levels differently, with Hard at 3,
// so a cast between the two changes the level.
enum class SingleGameDifficultyEnum : std::int32_t {
  None = 0,
  Trainer = 1,
  Easy = 2,
  Medium = 3,
  Harder = 4,
  Hard = 5,
  VeryHard = 6,
};

TORVANE_ENUM(SingleGameDifficultyEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.SingleGameDifficultyEnum", "Torvane.CommonsEntity",
            {SingleGameDifficultyEnum::None, "None"},
            {SingleGameDifficultyEnum::Trainer, "Trainer"},
            {SingleGameDifficultyEnum::Easy, "Easy"}, {SingleGameDifficultyEnum::Medium, "Medium"},
            {SingleGameDifficultyEnum::Harder, "Harder"}, {SingleGameDifficultyEnum::Hard, "Hard"},
            {SingleGameDifficultyEnum::VeryHard, "VeryHard"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
