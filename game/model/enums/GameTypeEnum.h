/*
 * Numbers the match kinds 0 to 6 and pairs each with its name.
 */
#pragma once
// The kind of match.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

// There is no empty value: a zero-initialized field reads as Singleplayer, so a kind that was
// never set looks the same as a real single-player match.
enum class GameTypeEnum : std::int32_t {
  Singleplayer = 0,
  Multiplayer = 1,
  Sandbox = 2,
  Tutorial = 3,
  AITest = 4,
  AttackLand = 5,
  Journey = 6,
};

TORVANE_ENUM(GameTypeEnum, "Torvane.CommonsEntity.CoreGame.Enums.GameTypeEnum", "Torvane.CommonsEntity",
            {GameTypeEnum::Singleplayer, "Singleplayer"},
            {GameTypeEnum::Multiplayer, "Multiplayer"}, {GameTypeEnum::Sandbox, "Sandbox"},
            {GameTypeEnum::Tutorial, "Tutorial"}, {GameTypeEnum::AITest, "AITest"},
            {GameTypeEnum::AttackLand, "AttackLand"}, {GameTypeEnum::Journey, "Journey"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
