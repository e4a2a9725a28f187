/*
 * Answers which tiles lie around a tile, in a line behind it, or under an attack pattern. The
 * pattern method only picks a shape and passes it on to the ring or line method. Both leave out
 * positions beyond the map edge, except that the target of a line or of a single-tile pattern is
 * taken as given.
 */
#include "rules/geometry/AroundTilesRules.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/settings/RangeEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::CoreGame::Enums::DamagePatternEnum;

namespace {
int Sign(std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

AroundTilesRules::TileSet AroundTilesRules::GetAroundTiles(const Tile& centre,
                                                           const CommonsEntity::GameSettings::RangeEntity& range,
                                                           const MapData& map) {
  std::vector<Tile> tiles;
  ForEachAroundTile(centre.X, centre.Y, range.Min, range.Max, map.Width, map.Height,
                    [&](std::int32_t x, std::int32_t y) { tiles.emplace_back(x, y); });
  TileSet set;
  // The ring holds every tile once: one batch append instead of a membership test per tile.
  set.Base::Add(tiles);
  return set;
}

AroundTilesRules::TileSet AroundTilesRules::GetAreaTiles(const CommonsEntity::CoreGame::GameState& gameState,
                                                         const Tile& start, const Tile& target,
                                                         DamagePatternEnum pattern) {
  switch (pattern) {
    case DamagePatternEnum::Tile:
      return TileSet::InitWithTile(target);
    case DamagePatternEnum::TileAround:
      // The minimum of 0 keeps the target itself in the block; a minimum of 1 would leave only its
      // neighbours.
      return GetAroundTiles(target, CommonsEntity::GameSettings::RangeEntity(0, 1), *gameState.Map);
    case DamagePatternEnum::Line2sq:
      return GetLineTiles(start, target, 2, *gameState.Map);
    default:
      break;
  }
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter 'pattern')\nActual value was " +
      Common::IO::Serialize::EnumName(pattern) + ".");
}

AroundTilesRules::TileSet AroundTilesRules::GetLineTiles(const Tile& start, const Tile& target, std::int32_t length,
                                                         const MapData& map) {
  TileSet set;
  set.Add(target);
  // Only the signs of the differences count: from (2, 5) to (6, 4) they are 4 and -1, so the step
  // is (1, -1) and a line of length 2 holds (6, 4) and (7, 3). When start and target coincide the
  // step is (0, 0) and the line never leaves the target.
  const Tile step(Sign(target.X - start.X), Sign(target.Y - start.Y));
  Tile current = target;
  // Counting starts at 1 because the target is the first tile of the line; a length of 1 or less
  // returns it alone.
  for (std::int32_t i = 1; i < length; ++i) {
    current = current + step;
    if (IsTileInhereMap(current, map)) set.Add(current);
  }
  return set;
}

bool AroundTilesRules::IsTileInhereMap(const Tile& tile, const MapData& map) {
  // The upper bounds are exclusive: a width of 10 admits x from 0 to 9.
  return tile.X >= 0 && tile.Y >= 0 && tile.X < map.Width && tile.Y < map.Height;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
