/*
 * Answers questions about a tile's surroundings and lists a map's tiles. The building query walks
 * the player's cities and tests each building's distance, while the resource query visits the
 * neighbouring cells of the map; both leave out the position itself.
 */
#include "rules/utils/CalculateUtils.h"

#include "model/queries/PlayerExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity;

std::vector<std::shared_ptr<CoreGame::Building>> CalculateUtils::GetAroundBuildings(const Tile& position,
                                                                                    const CoreGame::Player& player,
                                                                                    const Map::MapData& map) {
  // The player's buildings in GetAllBuilding's order (city by city), walked in place: only the
  // few neighbours are referenced, not every building of the player for each question.
  std::vector<std::shared_ptr<CoreGame::Building>> result;
  for (const auto& [cityId, city] : player.Cities) {
    for (const auto& [id, building] : city->Buildings) {
      const Tile& p = building->Position;
      // For position (3,3), a building on (4,2) gives dx 1 and dy -1 and counts; one on (5,3)
      // gives dx 2 and does not, and one on (3,3) fails the last test.
      const std::int32_t dx = p.X - position.X, dy = p.Y - position.Y;
      // The ring of distance 1 clipped to the map, without building it.
      const bool neighbour = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx != 0 || dy != 0);
      if (neighbour && AroundTilesRules::IsTileInhereMap(p, map)) result.push_back(building);
    }
  }
  return result;
}

std::vector<Map::ResourceTypeEnum> CalculateUtils::GetAroundResources(const Tile& position,
                                                                      const CoreGame::GameState& gameState) {
  const Map::MapData& map = *gameState.Map;
  std::vector<Map::ResourceTypeEnum> result;
  AroundTilesRules::ForEachAroundTile(position.X, position.Y, 1, 1, map.Width, map.Height,
                                      [&](std::int32_t x, std::int32_t y) {
                                        // The cell is dereferenced unchecked, so the map must hold
                                        // a cell for every tile within its width and height.
                                        result.push_back(map.MapCells.Get(x, y)->ResourceType);
                                      });
  return result;
}

CoreGame::TileSet CalculateUtils::GetAllTilesForMap(const Map::MapData& map) {
  std::vector<Tile> tiles;
  // A negative product cast to an unsigned size would ask for a huge reservation, so a map without
  // a positive width and height reserves nothing, and the loops then add no tile.
  tiles.reserve(static_cast<std::size_t>(map.Width > 0 && map.Height > 0 ? map.Width * map.Height : 0));
  // A map 2 wide and 3 high gives (0,0), (0,1), (0,2), (1,0), (1,1), (1,2).
  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) tiles.emplace_back(x, y);
  }
  CoreGame::TileSet set;
  set.Base::Add(tiles);
  return set;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
