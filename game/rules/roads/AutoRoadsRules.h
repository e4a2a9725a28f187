#pragma once
// Free roads laid at upkeep for players who know roads: each upkeep at most one new road per
// player, from one of its cities to the city's port or else to the nearest other city of the
// player, around water, hills, mountains, great trees and other players' land.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::PhaseEvents {
class BasePhaseEvent;
}
namespace Torvane::CommonsEntity::CoreGame {
class City;
class CityRoad;
class GameState;
class Player;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class AutoRoadsRules {
 public:
  using EventList = std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>;
  using GameState = CommonsEntity::CoreGame::GameState;
  using City = CommonsEntity::CoreGame::City;
  using Player = CommonsEntity::CoreGame::Player;
  using Tile = CommonsEntity::CoreGame::Tile;
  using RoadPtr = std::shared_ptr<CommonsEntity::CoreGame::CityRoad>;
  // Paths to the player's other cities, in the order of its cities (the map keeps the order).
  using Paths = std::vector<std::pair<Common::Guid, std::vector<Tile>>>;

  AutoRoadsRules() = delete;

  // Lays this upkeep's automatic roads and answers one CreateAutoRoadPhaseEvent per road. The
  // log is not written.
  static EventList Calculate(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog* log);
  // The first entry with strictly the fewest tiles.
  static std::pair<Common::Guid, std::vector<Tile>> GetShortPath(const Paths& paths);
  // The owned tiles of every other player (players in match order, each tile once): where the
  // player's automatic city roads may not go.
  static CommonsEntity::CoreGame::TileSet GetOtherPlayersTiles(const GameState& state, const Player& player);

 private:
  // The tiles roads may not cross, kept for one calculation (see the source).
  class BlockedTiles;

  // The port road of the city, else its city road.
  static bool IsCreateAutoRoad(const GameState& state, const Player& player, const City& city, BlockedTiles& blocked,
                               RoadPtr& road);
  static bool BuildRoadToPort(const GameState& state, const City& city, BlockedTiles& blocked, RoadPtr& road);
  static bool BuildRoadToCity(const GameState& state, const Player& player, const City& city, BlockedTiles& blocked,
                              RoadPtr& road);
  static Paths GetPathesToOtherCities(const GameState& state, const Player& player, const City& city,
                                      BlockedTiles& blocked);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
