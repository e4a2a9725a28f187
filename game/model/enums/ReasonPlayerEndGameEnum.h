/*
 * Numbers the reasons a match ended, victory included, and pairs each with its name.
 */
#pragma once
// Why the match ended for a player.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::EndGame {

// Not the same numbers as DefeatReasonEnum: a lost capital is 4 here and 2 there. That enum also
// has destroyed cities, which has no member of its own here, so a conversion needs an explicit
// case for it.
enum class ReasonPlayerEndGameEnum : std::int32_t {
  None = 0,
  Winner = 1,
  Unknown = 2,
  LostAllCities = 3,
  LostCapital = 4,
  LostLeader = 5,
  LostAllUnits = 6,
  EndTurn = 7,
};

TORVANE_ENUM(ReasonPlayerEndGameEnum, "Torvane.CommonsEntity.CoreGame.EndGame.ReasonPlayerEndGameEnum", "Torvane.CommonsEntity",
            {ReasonPlayerEndGameEnum::None, "None"}, {ReasonPlayerEndGameEnum::Winner, "Winner"},
            {ReasonPlayerEndGameEnum::Unknown, "Unknown"},
            {ReasonPlayerEndGameEnum::LostAllCities, "LostAllCities"},
            {ReasonPlayerEndGameEnum::LostCapital, "LostCapital"},
            {ReasonPlayerEndGameEnum::LostLeader, "LostLeader"},
            {ReasonPlayerEndGameEnum::LostAllUnits, "LostAllUnits"},
            {ReasonPlayerEndGameEnum::EndTurn, "EndTurn"});

}  // namespace Torvane::CommonsEntity::CoreGame::EndGame
