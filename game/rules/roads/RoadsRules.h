#pragma once
// Roads laid by hand, one tile at a time for coins, and the road links of a player's cities to
// its capital, each worth one food to the linked city and one to the capital.
#include <cstdint>

#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/roads/RoadsBlockReason.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::CoreRules {

class RoadsRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using City = CommonsEntity::CoreGame::City;
  using Player = CommonsEntity::CoreGame::Player;

  RoadsRules() = delete;

  // Whether the player may lay a road on the tile now; the first failing test gives the reason:
  // coins, the Roads technology, visibility, a unit of another player (moved or not), a
  // mountain or great tree, then a road already there, no land, a city, another's territory.
  static bool Verify(const GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                     const CommonsEntity::CoreGame::Tile& tile, RoadsBlockReason& reason);
  // Pays the road cost, lays the road and recounts the player's city links. Checks nothing.
  static void CreateRoad(GameState& state, Player& player, const CommonsEntity::CoreGame::Tile& tile);
  // Recounts the road links of every city of the player to its capital (nothing without one).
  static void UpdateCitiesConnection(GameState& state, Player& player);
  // Whether a path over road tiles links the city and the capital.
  static bool IsCityConnectedToCity(const GameState& state, const City& city, const City& capital);
  // Stores the city's link count and adds (or removes) the difference as food.
  static void SetNewCityConnection(City& city, std::int32_t count,
                                   const CommonsEntity::GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
