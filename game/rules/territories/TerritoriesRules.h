#pragma once
// Recomputes a player's territory sets from its cities and units: owned (its cities'
// territories), visible now (its units' and cities' sight), explored (seen at least once) and
// the tiles revealed for one refresh only.
#include <cstdint>

#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::Map {
class MapData;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}
namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class TerritoriesRules {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;
  using Player = CommonsEntity::CoreGame::Player;
  using GameState = CommonsEntity::CoreGame::GameState;

  TerritoriesRules() = delete;

  // The update of each player, in Players order.
  static void UpdateAllTerritories(GameState& gameState);
  // Owner, visible, explored and one-time steps for one player, in that order.
  static void UpdateAllTerritories(GameState& gameState, Player& player);
  // OwnedTerritory: emptied, then every city's Territory appended in Cities order.
  static void UpdateOwner(Player& player);
  // VisibleTerritory: unchanged for the city bot; the whole map in a test room; otherwise
  // the sight of each unit (Units order), then the sight of each city, each tile once.
  static void UpdateVisibleTerritory(const GameState& gameState, Player& player);
  // Adds each visible tile that ExploredTerritory lacks, in visible order.
  static void UpdateExploredTerritory(Player& player);
  // Adds the one-time tiles to VisibleTerritory and ExploredTerritory (each tile once), then
  // empties OneTimeVisibleTerritory.
  static void OnTimeVisibleTileLogic(Player& player);
  // The ring 0..ExploreRange around the unit, one wider on a hill by ExploreHill.
  static TileSet GetVisibleTerritoryFromUnit(const CommonsEntity::CoreGame::Unit& unit,
                                             const CommonsEntity::GameSettings::GameStateSettings& settings,
                                             const CommonsEntity::Map::MapData& map);
  static TileSet GetVisibleTerritory(const Tile& centre, std::int32_t radius, const CommonsEntity::Map::MapData& map);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
