/*
 * Sums a fixed score per building type for each city of one player, books it in the player's
 * statistics city by city, and logs each sum.
 */
#include "rules/economy/ScoreRules.h"

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

void ScoreRules::CalculateScoreForPlayerPerTurn(const GameState& state, Player& player, CalculateLog& log) {
  for (const auto& [id, city] : player.Cities) {
    std::int32_t score = 0;
    AddFoodForBuildingCity(state, player, *city, score);
    log.AddEventWithIndent("[Handler:ScoreRules]City " + id.ToString() + " - add score " + std::to_string(score));
  }
}

void ScoreRules::AddFoodForBuildingCity(const GameState& state, Player& player, const City& city,
                                        std::int32_t& score) {
  // Overwrites the caller's value, so the result covers this city alone: buildings worth 2, 2 and
  // 5 give 9, and a city without buildings gives 0.
  score = 0;
  const auto& table = state.GameSettings->Core->BuildingAttributes.value();
  for (const auto& [id, building] : city.Buildings) score += table.At(building->TypeBuilding)->ScorePerRound;
  player.StatisticsManager->AddBuildingRoundScores(score);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
