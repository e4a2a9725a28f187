/*
 * Builds the land and shallow water of a map on one shared placement grid. A mass is grown from a
 * random free tile, recorded with its terrain, and then ringed with water, which is blocked so
 * that later masses do not start or grow there. Continents come first because they reset the grid;
 * islands use what is left of it; lakes clear it and free only inner continent tiles. Growth,
 * water rings and sizes all draw from the same random generator, so changing the number or order
 * of draws changes the rest of the map.
 */
#include "map_generator/BaseGeometryGenerator.h"

#include <cmath>
#include <stdexcept>

#include "app_base/RandomGenerator.h"
#include "map_generator/PlaceUtils.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::TileSet;
using CommonsEntity::Map::MapGeneratorParameters;
using CommonsEntity::Map::TerrainTypeEnum;
using Core::RandomGenerator;

namespace {
// The result is used as an index from 0 to count - 1, so count must not be zero.
std::int32_t Draw(std::size_t count) { return RandomGenerator::GetRandom(static_cast<std::int32_t>(count)); }
}  // namespace

void BaseGeometryGenerator::Create() {
  GenerationContinents(CalculateContinentSizes(ctx_.Params));
  CreateIslands();
  CreateLakes();
}

std::int32_t BaseGeometryGenerator::LandTiles(const MapGeneratorParameters& p) {
  const std::int32_t cells = p.MapWidth * p.MapHeight;
  const float land = static_cast<float>(cells * p.LandArea) / 100.0f;
  // With the default rounding mode, 50 cells at LandArea 5 give 2.5 and so 2 tiles.
  return static_cast<std::int32_t>(std::nearbyint(land));
}

// With 1000 land tiles, 2 continents, a minimum of 100 and a dispersion of 50, the average is 500,
// the share 4 and the spread 200. The first size is then 300 plus a draw below 400; a draw of 150
// gives 450 and leaves 550 for the last.
std::vector<std::int32_t> BaseGeometryGenerator::CalculateContinentSizes(const MapGeneratorParameters& p) {
  if (p.ContinentsCount < 1) throw std::invalid_argument("ContinentsCount must be at least 1");
  const std::int32_t land = LandTiles(p);
  const std::int32_t average = land / p.ContinentsCount;
  const float share = static_cast<float>(average - p.MinimumContinentSizeForCapital) / 100.0f;
  const auto spread = static_cast<std::int32_t>(share * static_cast<float>(p.MaximumContinentSizeDispersion));
  std::vector<std::int32_t> sizes;
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i + 1 < p.ContinentsCount; ++i) {
    const std::int32_t size = average - spread + RandomGenerator::GetRandom(2 * spread);
    sizes.push_back(size);
    sum += size;
  }
  // The last size also absorbs the remainder of the integer division, so the sizes add up to
  // exactly the land. A single continent takes it all without a draw.
  sizes.push_back(land - sum);
  return sizes;
}

bool BaseGeometryGenerator::GenerationContinents(const std::vector<std::int32_t>& sizes) {
  // Every tile becomes free again here, so this must run before anything else is placed.
  ctx_.Structure.FreeTiles.Prepare(ctx_.Params.MapWidth, ctx_.Params.MapHeight, true);
  for (std::int32_t size : sizes) {
    if (!GenerationContinent(size)) return false;
  }
  return true;
}

bool BaseGeometryGenerator::GenerationContinent(std::int32_t target) {
  const std::int32_t edge = ctx_.Params.AllowContinentsTouchingMapEdges ? 0 : MinimalEdgeIndent;
  // A continent must hold at least one tile to be recorded at all.
  const std::int32_t minimum = std::max(ctx_.Params.MinimumContinentSizeForCapital, 1);
  const std::vector<Tile> surface = GrowWithAttempts(MaxPlaceContinentAttempt, target, minimum, edge);
  if (static_cast<std::int32_t>(surface.size()) < minimum) return false;
  // The order matters from here on: SelectCoastTiles compares terrain on the map, so the mass must
  // be painted before its coast is sought, and the water is laid only once the coast is known. The
  // reference points into the Continents vector and holds only until another continent is
  // appended.
  Continent& placed = RecordMass(surface, TerrainTypeEnum::Tundra, ctx_.Structure.Continents);
  const std::vector<Tile> coast = SelectCoastTiles(surface, TerrainTypeEnum::Tundra);
  for (const Tile& t : coast) placed.CostTiles.Add(t);
  PerformBayTiles(SelectBayTiles(coast, placed.Tileset));
  return true;
}

// Returns the last growth, not the largest, and possibly one below enough when the attempts or the
// free starts run out, so callers check the size again.
std::vector<BaseGeometryGenerator::Tile> BaseGeometryGenerator::GrowWithAttempts(std::int32_t attempts,
                                                                                 std::int32_t target,
                                                                                 std::int32_t enough,
                                                                                 std::int32_t edge) {
  std::vector<Tile> surface;
  for (std::int32_t i = 0; i < attempts && static_cast<std::int32_t>(surface.size()) < enough; ++i) {
    Tile start;
    if (!PlaceUtils::SelectRandomFreePosition(ctx_.Structure.FreeTiles, edge, start)) break;
    surface = CreateSurface(start, target, edge);
  }
  return surface;
}

template <class Mass>
Mass& BaseGeometryGenerator::RecordMass(const std::vector<Tile>& surface, TerrainTypeEnum terrain,
                                        std::vector<Mass>& masses) {
  ctx_.Structure.FreeTiles.SetBlockForList(surface);
  Mass mass;
  for (const Tile& t : surface) {
    mass.Tileset.Add(t);
    ctx_.CellAt(t).TerrainTypeCell = terrain;
  }
  masses.push_back(std::move(mass));
  return masses.back();
}

// Grows tile by tile from the oldest tile that still has a free neighbour, which keeps the shape
// compact around the start. The result is shorter than target when the growth is walled in, and
// empty when start is not free or target is not positive. Each tile taken is blocked in the grid
// even if the caller then drops the surface.
std::vector<BaseGeometryGenerator::Tile> BaseGeometryGenerator::CreateSurface(const Tile& start, std::int32_t target,
                                                                              std::int32_t edge) {
  FreeTiles& free = ctx_.Structure.FreeTiles;
  if (!free.IsFree(start)) return {};
  const std::int32_t h = ctx_.Params.MapHeight;
  inSurface_.assign(static_cast<std::size_t>(ctx_.Params.MapWidth) * static_cast<std::size_t>(h), 0);
  // Cells are indexed column by column: with a height of 10, tile (3, 4) is at 34.
  // FindFreePosInList relies on the same formula.
  auto mark = [&](const Tile& t) -> char& { return inSurface_[static_cast<std::size_t>(t.X) * h + t.Y]; };

  std::vector<Tile> frontier, exhausted;
  Tile current = start;
  std::int32_t placed = 0;
  while (placed < target) {
    frontier.push_back(current);
    mark(current) = 1;
    free.SetBlocked(current);
    ++placed;
    // The next tile: the first frontier tile with a free neighbour, straight ones first.
    bool found = false;
    std::size_t i = 0;
    while (i < frontier.size() && !found) {
      std::vector<Tile> candidates = PlaceUtils::GetDirectCrossList(frontier[i], ctx_.Params, edge);
      found = FindFreePosInList(std::move(candidates), current);
      if (!found) found = FindFreePosInList(PlaceUtils::GetTiltedCrossList(frontier[i], ctx_.Params, edge), current);
      if (found) break;
      // No tile is freed during a growth, so one without free neighbours never needs another look.
      // The index stays put because the erase moves the next tile into its place.
      exhausted.push_back(frontier[i]);
      frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!found) break;
  }
  // The surface is both lists together: tiles that were closed in, then those that could still
  // have grown.
  exhausted.insert(exhausted.end(), frontier.begin(), frontier.end());
  return exhausted;
}

// Draws candidates at random without putting them back, hence the list by value. Each rejected
// candidate costs one draw; on failure out is left untouched.
bool BaseGeometryGenerator::FindFreePosInList(std::vector<Tile> list, Tile& out) const {
  const FreeTiles& free = ctx_.Structure.FreeTiles;
  const std::int32_t h = ctx_.Params.MapHeight;
  while (!list.empty()) {
    const auto i = static_cast<std::size_t>(Draw(list.size()));
    const Tile c = list[i];
    if (free.IsFree(c) && inSurface_[static_cast<std::size_t>(c.X) * h + c.Y] == 0) {
      out = c;
      return true;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return false;
}

std::vector<BaseGeometryGenerator::Tile> BaseGeometryGenerator::Neighbours(const Tile& t) const {
  return PlaceUtils::GetSurroundTiles(t, ctx_.Params.MapWidth, ctx_.Params.MapHeight, 1, false);
}

// A neighbour counts by terrain alone, so where two masses of the same terrain touch, the tiles
// along the seam are not coast on that account.
std::vector<BaseGeometryGenerator::Tile> BaseGeometryGenerator::SelectCoastTiles(const std::vector<Tile>& surface,
                                                                                 TerrainTypeEnum terrain) const {
  std::vector<Tile> coast;
  for (const Tile& t : surface) {
    for (const Tile& n : Neighbours(t)) {
      if (ctx_.TerrainAt(n) != terrain) {
        coast.push_back(t);
        break;
      }
    }
  }
  return coast;
}

// Takes each neighbour of the coast outside the mass once and, by chance, one free tile next to
// it. The mass must already be blocked in the grid, or that further tile could be picked from the
// land itself.
std::vector<BaseGeometryGenerator::Tile> BaseGeometryGenerator::SelectBayTiles(const std::vector<Tile>& coast,
                                                                               const TileSet& mass) {
  const FreeTiles& free = ctx_.Structure.FreeTiles;
  const std::int32_t h = ctx_.Params.MapHeight;
  std::vector<char> listed(static_cast<std::size_t>(ctx_.Params.MapWidth) * static_cast<std::size_t>(h), 0);
  auto mark = [&](const Tile& t) -> char& { return listed[static_cast<std::size_t>(t.X) * h + t.Y]; };
  std::vector<Tile> bay;
  for (const Tile& c : coast) {
    for (const Tile& n : Neighbours(c)) {
      // Only membership in this mass is tested, not whether the tile is free, so the ring can run
      // over a neighbouring continent.
      if (mark(n) != 0 || mass.Contains(n)) continue;
      bay.push_back(n);
      mark(n) = 1;
      if (!RandomGenerator::GotChance(ctx_.Params.ChangeShallowWaterFarOfCoast)) continue;
      std::vector<Tile> around = Neighbours(n);
      while (!around.empty()) {
        const auto i = static_cast<std::size_t>(Draw(around.size()));
        if (free.IsFree(around[i])) {
          bay.push_back(around[i]);
          // Marking the outer tile keeps it from being taken again as a ring tile and from
          // reaching out further itself.
          mark(around[i]) = 1;
          break;
        }
        around.erase(around.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  return bay;
}

void BaseGeometryGenerator::PerformBayTiles(const std::vector<Tile>& bay) {
  ctx_.Structure.FreeTiles.SetBlockForList(bay);
  for (const Tile& t : bay) {
    ctx_.CellAt(t).TerrainTypeCell = TerrainTypeEnum::ShallowWater;
    // A ring tile may have belonged to any continent, so it is taken out of all of them; otherwise
    // a continent would still list a tile that is now water.
    for (Continent& c : ctx_.Structure.Continents) {
      c.Tileset.Remove(t);
      c.GroundTiles.Remove(t);
    }
  }
}

void BaseGeometryGenerator::CreateIslands() {
  const std::int32_t count =
      RandomGenerator::GetRandomFromInterval(ctx_.Params.MinimalIslandsCount, ctx_.Params.MaximumIslandsCount);
  for (std::int32_t i = 0; i < count; ++i) {
    // One island that finds no room ends the whole series, so the drawn count is an upper limit.
    if (!PlaceIsland()) break;
  }
}

bool BaseGeometryGenerator::PlaceIsland() {
  const std::int32_t size =
      RandomGenerator::GetRandomFromInterval(ctx_.Params.MinimumIslandSquare, ctx_.Params.MaximumIslandSquare);
  // The target is also the least accepted size: an island is placed at exactly its drawn size or
  // not at all.
  const std::vector<Tile> surface = GrowWithAttempts(MaxPlaceIslandAttempt, size, size, 0);
  if (static_cast<std::int32_t>(surface.size()) != size) return false;
  const Island& placed = RecordMass(surface, TerrainTypeEnum::Desert, ctx_.Structure.Islands);
  PerformBayTiles(SelectBayTiles(SelectCoastTiles(surface, TerrainTypeEnum::Desert), placed.Tileset));
  return true;
}

void BaseGeometryGenerator::CreateLakes() {
  // From here the grid no longer describes free sea: a tile is free only if it is the inside of a
  // continent, which keeps a lake from growing through the coast.
  ctx_.Structure.FreeTiles.SetAllTileValue(false);
  for (Continent& c : ctx_.Structure.Continents) CreateLakeInConinent(c);
}

void BaseGeometryGenerator::CreateLakeInConinent(Continent& continent) {
  if (!RandomGenerator::GotChance(ctx_.Params.ChanceLakesInContinents)) return;
  std::vector<Tile> internal;
  for (const Tile& t : continent.Tileset) {
    if (!continent.CostTiles.Contains(t)) internal.push_back(t);
  }
  const std::int32_t size =
      RandomGenerator::GetRandomFromInterval(ctx_.Params.MinimumLakesSize, ctx_.Params.MaximumLakesSize);
  // A lake needs clearly more inner tiles than its size: size 10 gives 15, so 16 tiles are enough
  // and 15 are not. The strict comparison also turns away an empty list, from which the start
  // below could not be drawn.
  if (!(LakeInContinentFactor * static_cast<float>(size) < static_cast<float>(internal.size()))) return;
  for (const Tile& t : internal) ctx_.Structure.FreeTiles.SetValue(t, true);
  const Tile start = internal[static_cast<std::size_t>(Draw(internal.size()))];
  const std::vector<Tile> lake = CreateSurface(start, size, 0);
  // The terrain is painted only after this check, so a lake that came out too small leaves the map
  // unchanged.
  if (static_cast<std::int32_t>(lake.size()) != size) return;
  for (const Tile& t : lake) {
    ctx_.CellAt(t).TerrainTypeCell = TerrainTypeEnum::ShallowWater;
    // Lake tiles are listed here but also stay in the continent's Tileset.
    continent.LakeTiles.Add(t);
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
