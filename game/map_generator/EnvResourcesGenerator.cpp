/*
 * Places environment features around cities and then over the remaining land. For each city the
 * tribe's main and second features come first, random ones fill up to the city's count, and at
 * most one reef may follow. A counter shared by these steps tracks what was really placed, and
 * filledTiles_ keeps neighbouring cities off each other's tiles. CompleteResourceGeneration ends
 * with the fill, which leaves out the surroundings of all cities, capitals included. Resources
 * already on the tiles restrict the choice, as do path tiles.
 */
#include "map_generator/EnvResourcesGenerator.h"

#include <algorithm>
#include <vector>

#include "app_base/RandomGenerator.h"
#include "map_generator/PlaceUtils.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/StartProperties.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::StartProperties;
using CommonsEntity::CoreGame::Tribes::TribesStartProperties;
using CommonsEntity::Map::FractalMapType;
using CommonsEntity::Map::ResourceExtensions;
using CommonsEntity::Map::ResourceTypeEnum;
using Core::RandomGenerator;

namespace {
// These two kinds are kept off path tiles; hills and forests may stand on them.
bool BlocksPath(EnvResourcesGenerator::Feature f) {
  return f == EnvResourcesGenerator::Feature::Mountain || f == EnvResourcesGenerator::Feature::GreatTree;
}
}  // namespace

void EnvResourcesGenerator::Prepare() {
  const auto& p = ctx_.Params;
  ResourcesGenerator::Prepare(p.SameEnvResourcesCountForAllCity, p.MinEnvResourcesCount, p.MaxEnvResourcesCount);
}

void EnvResourcesGenerator::AddResourcesToCapital(std::int32_t capitalIndex, Tribe tribe) {
  AddResourcesToCity(ctx_.Map.CapitalPositions.at(static_cast<std::size_t>(capitalIndex)), tribe);
}

void EnvResourcesGenerator::CompleteResourceGeneration() {
  for (const auto& [k, cities] : ctx_.Structure.CityAccordingCapital) {
    const Tribe tribe = ctx_.Structure.PlayersTribes.at(static_cast<std::size_t>(k));
    for (const Tile& c : cities) AddResourcesToCity(c, tribe);
  }
  FillMap();
}

EnvResourcesGenerator::Feature EnvResourcesGenerator::GetNextResourcesTile(bool isPathTile) {
  const std::int32_t w = RandomGenerator::GetRandom(100);
  std::vector<Feature> list{Feature::Hill, Feature::Forest};
  if (!isPathTile) list.insert(list.end(), {Feature::Mountain, Feature::GreatTree});
  auto draw = [&] { return list[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(list.size())))]; };
  // In half of the calls one kind is drawn first and added three more times. Off a path it then
  // holds 4 of 7 entries, on a path 4 of 5; otherwise the kinds are equally likely.
  if (w < WeightedResourcePersent) list.insert(list.end(), WeightResoucesFactor, draw());
  return draw();
}

void EnvResourcesGenerator::AddResourcesToCity(const Tile& city, Tribe tribe) {
  const auto& p = ctx_.Params;
  const StartProperties& props = TribesStartProperties::GetStartProperties(tribe);
  const std::int32_t w = ctx_.Map.Width, h = ctx_.Map.Height;
  TileSet small = GetUnFilledTiles(PlaceUtils::GetSurroundTileSet(city, w, h, 1, false));
  TileSet large = GetUnFilledTiles(PlaceUtils::GetSurroundTileSet(city, w, h, 2, false));
  // Features are cleared only on tiles no earlier city has claimed, so the work done for that city
  // survives.
  for (const Tile& t : large) ctx_.CellAt(t).EnviromentResourceType = Feature::None;
  filledTiles_.Add(large);

  // The counter starts again for each city, because it drives both the first-ring guarantee and
  // the number of random features still due.
  placedResourceCount_ = 0;
  const std::int32_t count = CityCount(p.SameEnvResourcesCountForAllCity, p.MinEnvResourcesCount, p.MaxEnvResourcesCount);
  // Main and second amounts are capped by the count separately, not together. With count 4 and
  // draws of 3 and 3, six features may be placed; the rest is then -2 and the random loop does not
  // run.
  PlaceEnvResources(
      std::min(RandomGenerator::GetRandomFromInterval(props.MinMainEnvResourcesCount, props.MaxMainEnvResourcesCount), count),
      small, large, props.MainEnvResource);
  PlaceEnvResources(
      std::min(RandomGenerator::GetRandomFromInterval(props.MinSecondEnvResourcesCount, props.MaxSecondEnvResourcesCount),
               count),
      small, large, props.SecondEnvResource);
  const std::int32_t rest = count - placedResourceCount_;
  for (std::int32_t i = 0; i < rest; ++i) PlaceEnvResources(1, small, large, GetNextResourcesTile(false));

  // The reef comes on top of the city's count. Each water tile without a resource has a 7 in 100
  // chance, and the first success ends the search.
  for (const Tile& t : large) {
    auto& cell = ctx_.CellAt(t);
    if (!GenerationContext::IsWater(cell.TerrainTypeCell) || cell.ResourceType != ResourceTypeEnum::None) continue;
    if (RandomGenerator::GetRandom(100) < ReefProbabilty) {
      cell.EnviromentResourceType = Feature::Reefs;
      break;
    }
  }
}

void EnvResourcesGenerator::PlaceEnvResources(std::int32_t n, TileSet& small, TileSet& large, Feature feature) {
  const auto& p = ctx_.Params;
  for (std::int32_t i = 0; i < n; ++i) {
    // The choice is made anew for each feature from the number placed so far, so a failed try does
    // not use up a first-ring place.
    const TileSet& candidates = placedResourceCount_ < p.GuaranteeEnvResourcesInFirstRing && small.Count() > 0 ? small : large;
    std::vector<Tile> allowed;
    for (const Tile& t : candidates) {
      const auto& cell = ctx_.CellAt(t);
      // Reefs need water and every other feature needs land.
      if (GenerationContext::IsWater(cell.TerrainTypeCell) != (feature == Feature::Reefs)) continue;
      if (cell.ResourceType != ResourceTypeEnum::None) {
        const auto ok = ResourceExtensions::GetAllowedEnviromentResource(cell.ResourceType);
        if (std::find(ok.begin(), ok.end(), feature) == ok.end()) continue;
      }
      if (BlocksPath(feature) && ctx_.Map.PathTiles.Contains(t)) continue;
      allowed.push_back(t);
    }
    // A feature that fits nowhere is dropped without being counted, which leaves its place to the
    // random ones that follow.
    if (allowed.empty()) continue;
    const Tile t = allowed[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(allowed.size())))];
    Take(small, large, t);
    ctx_.CellAt(t).EnviromentResourceType = feature;
    ++placedResourceCount_;
  }
}

// Needs cities, paths and raid spots in their final positions, since it overwrites whatever
// feature a remaining land tile carries.
void EnvResourcesGenerator::FillMap() {
  const auto& map = ctx_.Map;
  TileSet tiles;
  if (ctx_.Params.FractalMap == FractalMapType::Irregular) {
    for (const Continent& c : ctx_.Structure.Continents) tiles.Add(c.GroundTiles);
    for (const Island& i : ctx_.Structure.Islands) tiles.Add(i.Tileset);
  } else {
    // The land-mass records describe the map before its parts were copied: fill the land of
    // the finished map instead.
    std::vector<Tile> land;
    for (std::int32_t x = 0; x < map.Width; ++x) {
      for (std::int32_t y = 0; y < map.Height; ++y) {
        if (!GenerationContext::IsWater(ctx_.TerrainAt(Tile(x, y)))) land.emplace_back(x, y);
      }
    }
    tiles = TileSet::FromList(land);
  }
  // The radius of 2 matches the area of the city step, so the fill cannot replace features placed
  // there.
  auto clearAround = [&](const Tile& c) { tiles.Remove(PlaceUtils::GetSurroundTileSet(c, map.Width, map.Height, 2, true)); };
  for (const Tile& c : map.CityPositions) clearAround(c);
  for (const Tile& c : map.CapitalPositions) clearAround(c);
  for (const Tile& t : map.RaidsSpotTiles) tiles.Remove(t);

  while (tiles.Count() > 0) {
    const std::int32_t i = RandomGenerator::GetRandom(tiles.Count());
    const Tile t = tiles[i];
    auto& cell = ctx_.CellAt(t);
    // Ruins and water tiles are passed over but still removed below, so each pass shrinks the set
    // and the loop ends.
    if (cell.ResourceType != ResourceTypeEnum::Ruins && !GenerationContext::IsWater(cell.TerrainTypeCell)) {
      cell.EnviromentResourceType = GetNextResourcesTile(map.PathTiles.Contains(t));
    }
    tiles.RemoveAt(i);
  }
}

bool EnvResourcesGenerator::IsAllowedTileForResource(const Tile& t, Feature f) const {
  const auto& cell = ctx_.CellAt(t);
  if (cell.EnviromentResourceType != Feature::None) return false;
  if (CommonsEntity::Map::EnviromentResourceExtensions::IsWater(f) !=
      CommonsEntity::Map::TerrainExtensions::IsWater(cell.TerrainTypeCell)) {
    return false;
  }
  if (cell.ResourceType == CommonsEntity::Map::ResourceTypeEnum::None) return true;
  const auto allowed = CommonsEntity::Map::ResourceExtensions::GetAllowedEnviromentResource(cell.ResourceType);
  return std::find(allowed.begin(), allowed.end(), f) != allowed.end();
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
