/*
 * Numbers the bot levels from Easy to Hard, with 0 for none, and pairs each with its name.
 */
#pragma once
// Bot difficulty (no user in this program).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

enum class AIDifficulty : std::int32_t {
  None = 0,
  Easy = 1,
  Normal = 2,
  Hard = 3,
};

// These pairs are kept by hand; a new level needs one here too.
TORVANE_ENUM(AIDifficulty, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.AIDifficulty", "Torvane.CommonsEntity",
            {AIDifficulty::None, "None"}, {AIDifficulty::Easy, "Easy"},
            {AIDifficulty::Normal, "Normal"}, {AIDifficulty::Hard, "Hard"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
