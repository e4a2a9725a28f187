/*
 * Adds up a player's points and compiles the default constructor.
 */
#include "model/state/end_game/PlayerScores.h"

namespace Torvane::CommonsEntity::CoreGame::EndGame {

std::int32_t PlayerScores::TotalScores() const {
  // Summed unsigned because signed overflow is undefined: 2147483647 plus 1 comes back as
  // -2147483648 after the cast.
  std::uint32_t sum = 0;
  for (const auto* pair : {&KillUnits, &KillChampion, &Buildings, &Technologies, &ExploredTerritory, &Cities,
                           &Monuments, &Temples, &Elimination, &EarlyFinish}) {
    if (*pair) sum += static_cast<std::uint32_t>((*pair)->Score);
  }
  return static_cast<std::int32_t>(sum);
}

PlayerScores::PlayerScores() = default;
}  // namespace Torvane::CommonsEntity::CoreGame::EndGame
