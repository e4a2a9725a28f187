#pragma once
// The tile geometry of the rules: square rings around a tile, the tiles an attack pattern hits
// and straight lines of tiles. Every caller depends on the order in which tiles are listed:
// column by column (x ascending), each column from the smallest y.
#include <cstdint>

#include "model/enums/DamagePatternEnum.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::Map {
class MapData;
}
namespace Torvane::CommonsEntity::GameSettings {
class RangeEntity;
}
namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::CoreRules {

class AroundTilesRules {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;
  using MapData = CommonsEntity::Map::MapData;

  AroundTilesRules() = delete;

  // Every in-map tile at Chebyshev distance Min..Max from the centre, in ring order. The centre
  // need not lie in the map; Max below Min gives an empty set.
  static TileSet GetAroundTiles(const Tile& centre, const CommonsEntity::GameSettings::RangeEntity& range,
                                const MapData& map);
  // The tiles an attack from `start` on `target` hits: Tile the target alone, TileAround the 3 x 3
  // block around it, Line2sq the target and the tile behind it. Any other pattern fails with
  // std::out_of_range for the parameter "pattern".
  static TileSet GetAreaTiles(const CommonsEntity::CoreGame::GameState& gameState, const Tile& start,
                              const Tile& target, CommonsEntity::CoreGame::Enums::DamagePatternEnum pattern);
  // The target (never tested against the map), then length - 1 further positions one step
  // apart along the direction from start to target snapped to the eight directions; positions
  // outside the map count towards the length but are left out.
  static TileSet GetLineTiles(const Tile& start, const Tile& target, std::int32_t length, const MapData& map);
  static bool IsTileInhereMap(const Tile& tile, const MapData& map);

  // The ring of GetAroundTiles without building a set: calls f(x, y) for each in-map tile in
  // ring order. The hot loops of path finding and flood fills use it.
  template <class F>
  static void ForEachAroundTile(std::int32_t cx, std::int32_t cy, std::int32_t min, std::int32_t max,
                                std::int32_t width, std::int32_t height, F&& f) {
    if (max < 0 || max < min) return;
    const std::int64_t x0 = std::int64_t(cx) - max < 0 ? 0 : std::int64_t(cx) - max;
    const std::int64_t x1 = std::int64_t(cx) + max >= width ? width - 1 : std::int64_t(cx) + max;
    const std::int64_t y0 = std::int64_t(cy) - max < 0 ? 0 : std::int64_t(cy) - max;
    const std::int64_t y1 = std::int64_t(cy) + max >= height ? height - 1 : std::int64_t(cy) + max;
    for (std::int64_t x = x0; x <= x1; ++x) {
      const bool nearColumn = (x - cx < 0 ? cx - x : x - cx) < min;
      for (std::int64_t y = y0; y <= y1; ++y) {
        if (nearColumn && (y - cy < 0 ? cy - y : y - cy) < min) continue;
        f(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
      }
    }
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
