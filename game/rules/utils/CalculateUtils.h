#pragma once
// Small tile and list operations shared by the rules, the turn engine and the bots: the
// player's buildings and the resources next to a tile, and every tile of a map. Pure: they read
// the state and answer new collections.
#include <memory>
#include <vector>

#include "model/enums/ResourceTypeEnum.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::Map {
class MapData;
}
namespace Torvane::CommonsEntity::CoreGame {
class Building;
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateUtils {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;

  CalculateUtils() = delete;

  // The player's buildings (cities in order, each city's buildings in order) that stand on one
  // of the eight neighbours of the position; a building on the position itself does not count.
  static std::vector<std::shared_ptr<CommonsEntity::CoreGame::Building>> GetAroundBuildings(
      const Tile& position, const CommonsEntity::CoreGame::Player& player, const CommonsEntity::Map::MapData& map);
  // The resource of each in-map neighbour of the position, in ring order (None included).
  static std::vector<CommonsEntity::Map::ResourceTypeEnum> GetAroundResources(
      const Tile& position, const CommonsEntity::CoreGame::GameState& gameState);
  // Every tile of the map, column by column.
  static CommonsEntity::CoreGame::TileSet GetAllTilesForMap(const CommonsEntity::Map::MapData& map);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
