#pragma once
// A player's coin income at the end of each turn: what each city yields (its bonus coins, its
// buildings and their neighbours, its level), the roads and ports, and the player's extra coins.
// Client previews and the meta game's land statistics ask the same operations, so they must give
// the same numbers everywhere.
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

class CoinRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using City = CommonsEntity::CoreGame::City;

  CoinRules() = delete;

  // Adds the turn's income to the player's coins and accumulated coins (a negative income
  // lowers them).
  static void CalculateCoinForPlayer(const GameState& state, Player& player, CalculateLog* log);
  static std::int32_t GetCountCoinsPerRound(const GameState& state, const Player& player);
  static std::int32_t GetCoinsPassiveCity(const GameState& state, const Player& player, const City& city);
  static std::int32_t GetCoinPerBuildsCity(const GameState& state, const Player& player, const City& city);
  // The tax of a city: nothing.
  static std::int32_t GetCoinsPerTaxCity(const GameState& state, const Player& player, const City& city);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
