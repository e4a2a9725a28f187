#pragma once
// The calls the economy makes into rule families that live in other folders: a city level's
// coins, a city's food (which may level it up), applying a reward, and readying a player for the
// next turn. Each is a settable function so the economy can be built and tested before those
// families are linked in; an unset link fails with std::logic_error naming it.
#include <cstdint>
#include <functional>

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
struct Tile;
namespace Rewards {
class Reward;
}
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

class EconomyLinks {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;

  EconomyLinks() = delete;

  // The coins per turn of the city's level.
  static std::function<std::int32_t(const City&, const Settings&)> CoinPerStep;
  // Adds food to the city from the building on `source` (the city may level up).
  static std::function<void(City&, std::int32_t, const Settings&, const CommonsEntity::CoreGame::Tile&)> AddFood;
  // Grants the reward's coins or technology to the player.
  static std::function<void(GameState&, Player&, const CommonsEntity::CoreGame::Rewards::Reward&)> ApplyReward;
  // Clears the player's round data and readies its units and cities for the next turn.
  static std::function<void(GameState&, Player&)> PreparePlayer;

  static std::int32_t GetCoinPerStep(const City& city, const Settings& settings);
  static void AddCityFood(City& city, std::int32_t food, const Settings& settings,
                          const CommonsEntity::CoreGame::Tile& source);
  static void Apply(GameState& state, Player& player, const CommonsEntity::CoreGame::Rewards::Reward& reward);
  static void PreparePlayerForTurn(GameState& state, Player& player);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
