/*
 * Supplies neighbour lists, random picks and two corner tests. The neighbourhood builders work on
 * coordinates alone, and the set versions wrap the list versions. A pick draws an index into a
 * list or set, so the order of its tiles decides which one a given draw yields, and reordering the
 * loops would change the outcome of the same draw. Both corner tests run through one scan that
 * reads only the terrain.
 */
#include "map_generator/PlaceUtils.h"

#include <algorithm>
#include <stdexcept>

#include "app_base/RandomGenerator.h"
#include "map_generator/FreeTiles.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/map/MapGeneratorParameters.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using Core::RandomGenerator;

std::vector<PlaceUtils::Tile> PlaceUtils::GetDirectCrossList(const Tile& t, const Params& p, std::int32_t e) {
  std::vector<Tile> out;
  out.reserve(4);
  // With a width of 10 and e = 2 the frame holds x from 2 to 7, so x = 2 has no left neighbour and
  // x = 7 no right one. Only the side stepped towards is tested, so t has to lie inside the frame
  // itself.
  if (t.X > e) out.emplace_back(t.X - 1, t.Y);
  if (t.Y > e) out.emplace_back(t.X, t.Y - 1);
  if (t.X < p.MapWidth - 1 - e) out.emplace_back(t.X + 1, t.Y);
  if (t.Y < p.MapHeight - 1 - e) out.emplace_back(t.X, t.Y + 1);
  return out;
}

std::vector<PlaceUtils::Tile> PlaceUtils::GetTiltedCrossList(const Tile& t, const Params& p, std::int32_t e) {
  std::vector<Tile> out;
  out.reserve(4);
  const bool left = t.X > e, right = t.X < p.MapWidth - 1 - e;
  const bool top = t.Y > e, bottom = t.Y < p.MapHeight - 1 - e;
  if (left && top) out.emplace_back(t.X - 1, t.Y - 1);
  if (left && bottom) out.emplace_back(t.X - 1, t.Y + 1);
  if (top && right) out.emplace_back(t.X + 1, t.Y - 1);
  if (right && bottom) out.emplace_back(t.X + 1, t.Y + 1);
  return out;
}

std::vector<PlaceUtils::Tile> PlaceUtils::GetSurroundTiles(const Tile& t, std::int32_t width, std::int32_t height,
                                                           std::int32_t r, bool includeCentre) {
  std::vector<Tile> out;
  // Clipping the bounds first means the loops need no test per tile. A negative r gives an empty
  // range and so an empty list.
  const std::int32_t x0 = std::max(t.X - r, 0), x1 = std::min(t.X + r, width - 1);
  const std::int32_t y0 = std::max(t.Y - r, 0), y1 = std::min(t.Y + r, height - 1);
  for (std::int32_t x = x0; x <= x1; ++x) {
    for (std::int32_t y = y0; y <= y1; ++y) {
      if (!includeCentre && x == t.X && y == t.Y) continue;
      out.emplace_back(x, y);
    }
  }
  return out;
}

PlaceUtils::TileSet PlaceUtils::GetSurroundTileSet(const Tile& t, std::int32_t width, std::int32_t height,
                                                   std::int32_t r, bool includeCentre) {
  return TileSet::FromList(GetSurroundTiles(t, width, height, r, includeCentre));
}

PlaceUtils::TileSet PlaceUtils::GetLargeRadiusNearCity(const Tile& city, std::int32_t width, std::int32_t height) {
  std::vector<Tile> ring;
  for (const Tile& t : GetSurroundTiles(city, width, height, 2, false)) {
    // Drops the eight tiles at distance 1; away from the edges 24 - 8 = 16 remain.
    if (std::max(std::abs(t.X - city.X), std::abs(t.Y - city.Y)) == 2) ring.push_back(t);
  }
  return TileSet::FromList(ring);
}

bool PlaceUtils::SelectRandomFreePosition(const FreeTiles& free, std::int32_t e, Tile& out) {
  // The list is built once, so the emptiness test and the index refer to the same tiles; an empty
  // list returns before a draw is made.
  const std::vector<Tile> list = free.GetFreeTileList(e);
  if (list.empty()) {
    out = Tile(0, 0);
    return false;
  }
  out = list[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(list.size())))];
  return true;
}

PlaceUtils::Tile PlaceUtils::GetRandomTileFromSet(const TileSet& set) {
  if (set.Count() == 0) throw std::runtime_error("tileset is empty");
  return set[RandomGenerator::GetRandom(set.Count())];
}

namespace {

enum class Contact { LandOnlyByCorner, LandPairAcrossWater };

// The first corner that shows the contact; false when one does.
bool NoCornerContact(const Tile& t, const CommonsEntity::Map::MapData& map, Contact contact) {
  const auto land = [&](std::int32_t x, std::int32_t y) {
    return CommonsEntity::Map::TerrainExtensions::IsLand(map.MapCells.Get(Tile(x, y))->TerrainTypeCell);
  };
  // Both contact tests concern a land centre, so water passes without a look at its corners.
  if (!land(t.X, t.Y)) return true;
  constexpr std::int32_t kCorners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& [dx, dy] : kCorners) {
    const std::int32_t x = t.X + dx, y = t.Y + dy;
    // When the diagonal is on the map, the two tiles beside it are as well, so this one test
    // covers all three reads.
    if (x < 0 || y < 0 || x >= map.Width || y >= map.Height) continue;
    const bool diagonal = land(x, y), besideX = land(x, t.Y), besideY = land(t.X, y);
    // With rows "#.." and ".#." the centre (1, 1) sees land at (0, 0) but water at (0, 1) and (1,
    // 0), so it fails.
    if (contact == Contact::LandOnlyByCorner && diagonal && !besideX && !besideY) return false;
    // With rows ".#." and "##." the tiles (1, 0) and (0, 1) are joined only through the centre; as
    // water it would leave them meeting at a corner.
    if (contact == Contact::LandPairAcrossWater && !diagonal && besideX && besideY) return false;
  }
  return true;
}

}  // namespace

bool PlaceUtils::Check3TileRule(const Tile& t, const CommonsEntity::Map::MapData& map) {
  return NoCornerContact(t, map, Contact::LandOnlyByCorner);
}

bool PlaceUtils::Check3TileRuleIfPlaceWaterInTile(const Tile& t, const CommonsEntity::Map::MapData& map) {
  return NoCornerContact(t, map, Contact::LandPairAcrossWater);
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
