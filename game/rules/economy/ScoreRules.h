#pragma once
// Every turn each city's buildings add their score to the player's building score.
#include <cstdint>

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

class ScoreRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using City = CommonsEntity::CoreGame::City;

  ScoreRules() = delete;

  // Writes one line per city; the log is required.
  static void CalculateScoreForPlayerPerTurn(const GameState& state, Player& player, CalculateLog& log);
  // Sums the score of the city's buildings into `score` and adds it to the player's building
  // score (the name is kept from the food rules it mirrors).
  static void AddFoodForBuildingCity(const GameState& state, Player& player, const City& city, std::int32_t& score);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
