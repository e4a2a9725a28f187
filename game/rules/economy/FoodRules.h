#pragma once
// Every turn each building of a player's cities gives its food (its own and its neighbours'
// bonus) to its city, which may level the city up at once.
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

class FoodRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using City = CommonsEntity::CoreGame::City;

  FoodRules() = delete;

  static void CalculateFoodForPlayerPerTurn(const GameState& state, Player& player, CalculateLog* log);
  // Adds each building's food of 1 or more to the city (and the player's accumulated food);
  // `total` receives the sum of every building's food, those below 1 included.
  static void AddFoodForBuildingCity(const GameState& state, Player& player, City& city, std::int32_t& total);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
