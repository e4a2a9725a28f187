/*
 * Places gatherable resources city by city, writing straight into the map cells. Each city first
 * claims its unfilled surrounding tiles, then receives the mandatory list of its tribe, then
 * random resources up to its count. Capitals and neutral cities share this path and differ in the
 * shift that shortens the mandatory list. Terrain has to be set beforehand, because it decides
 * between land and water resources, though a mandatory water resource may turn a land tile into
 * shallow water.
 */
#include "map_generator/ConsumableResourcesGenerator.h"

#include <algorithm>
#include <array>

#include "app_base/RandomGenerator.h"
#include "map_generator/PlaceUtils.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/StartProperties.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::StartProperties;
using CommonsEntity::CoreGame::Tribes::TribesStartProperties;
using CommonsEntity::Map::ResourceExtensions;
using CommonsEntity::Map::TerrainTypeEnum;
using Core::RandomGenerator;

void ConsumableResourcesGenerator::Prepare() {
  const auto& p = ctx_.Params;
  ResourcesGenerator::Prepare(p.SameResourcesCountForAllCity, p.MinResourcesCount, p.MaxResourcesCount);
}

// A shift of 0 gives the capital the full amounts drawn for its tribe.
void ConsumableResourcesGenerator::AddResourcesToCapital(std::int32_t capitalIndex, Tribe tribe) {
  AddResourcesToCity(ctx_.Map.CapitalPositions.at(static_cast<std::size_t>(capitalIndex)), tribe, 0);
}

void ConsumableResourcesGenerator::CompleteResourceGeneration() {
  for (const auto& [k, cities] : ctx_.Structure.CityAccordingCapital) {
    const Tribe tribe = ctx_.Structure.PlayersTribes.at(static_cast<std::size_t>(k));
    for (const Tile& c : cities) AddResourcesToCity(c, tribe, NeutralCityShift);
  }
}

std::vector<ConsumableResourcesGenerator::Resource> ConsumableResourcesGenerator::PrepareResourceListMustBePlaced(
    std::int32_t count, const StartProperties& props, std::int32_t shift) {
  const std::int32_t a = RandomGenerator::GetRandomFromInterval(props.MinMainResourcesCount, props.MaxMainResourcesCount);
  const std::int32_t b =
      RandomGenerator::GetRandomFromInterval(props.MinSecondResourcesCount, props.MaxSecondResourcesCount);
  // The shift is taken off both draws separately and stops at zero. With a = 4, b = 2 and the
  // neutral shift of 3, one main resource and no second one remain.
  std::vector<Resource> list(static_cast<std::size_t>(std::max(a - shift, 0)), props.MainResource);
  list.insert(list.end(), static_cast<std::size_t>(std::max(b - shift, 0)), props.SecondResource);
  // Surplus entries are removed one at a time at random positions, so either kind can be lost
  // while main resources stay ahead of second ones. A negative count is treated as 0 and empties
  // the list.
  while (static_cast<std::int32_t>(list.size()) > std::max(count, 0)) {
    list.erase(list.begin() + RandomGenerator::GetRandom(static_cast<std::int32_t>(list.size())));
  }
  return list;
}

void ConsumableResourcesGenerator::AddResourcesToCity(const Tile& city, Tribe tribe, std::int32_t shift) {
  const auto& p = ctx_.Params;
  const StartProperties& props = TribesStartProperties::GetStartProperties(tribe);
  const std::int32_t w = ctx_.Map.Width, h = ctx_.Map.Height;
  TileSet ring1 = GetUnFilledTiles(PlaceUtils::GetSurroundTileSet(city, w, h, 1, false));
  TileSet both = TileSet::Compose(GetUnFilledTiles(PlaceUtils::GetLargeRadiusNearCity(city, w, h)), ring1);
  // Old resources are cleared on the tiles this city claims, and recording the tiles right after
  // keeps a neighbouring city from wiping or refilling them.
  for (const Tile& t : both) ctx_.CellAt(t).ResourceType = Resource::None;
  filledTiles_.Add(both);

  const std::int32_t count = CityCount(p.SameResourcesCountForAllCity, p.MinResourcesCount, p.MaxResourcesCount);
  std::int32_t placed = 0;
  // This copy keeps the whole area of the city while the working sets shrink. The search for water
  // below needs it to find water tiles that already hold a resource.
  const TileSet all = both;
  const std::vector<Resource> mandatory = PrepareResourceListMustBePlaced(count, props, shift);
  for (std::size_t i = 0; i < mandatory.size(); ++i) {
    // The index in the mandatory list decides here, so an entry that finds no tile still uses up
    // one of the first-ring places.
    const bool firstRing = static_cast<std::int32_t>(i) < p.GuaranteeResourcesInFirstRing && ring1.Count() > 0;
    const TileSet& candidates = firstRing ? ring1 : both;
    if (candidates.Count() == 0) continue;
    const Tile t = SelectAndPrepareTileForResource(mandatory[i], candidates, all);
    if (t == Tile::None) continue;
    ctx_.CellAt(t).ResourceType = mandatory[i];
    ++placed;
    Take(ring1, both, t);
  }

  // Mandatory entries that found no tile are made up here by random ones, within the tiles left.
  // Count 5 with 2 placed and 10 free tiles gives 3 more.
  const std::int32_t expected = std::min(count - placed, both.Count());
  // Both draws are made once per city, so all its random land resources lean the same way.
  const bool weighted = RandomGenerator::GetRandom(100) < ConsumableWeightedPersent;
  static constexpr std::array<Resource, 4> kWeighted{Resource::Fruits, Resource::Animals, Resource::Crop, Resource::Spring};
  const Resource favoured = kWeighted[static_cast<std::size_t>(RandomGenerator::GetRandom(4))];
  for (std::int32_t i = 0; i < expected; ++i) {
    const bool firstRing = placed + i < p.GuaranteeResourcesInFirstRing && ring1.Count() > 0;
    const Tile t = PlaceUtils::GetRandomTileFromSet(firstRing ? ring1 : both);
    auto& cell = ctx_.CellAt(t);
    Resource r;
    if (GenerationContext::IsWater(cell.TerrainTypeCell)) {
      r = RandomGenerator::GetRandom(7) == 0 ? Resource::Whale : Resource::Fish;
      if (r == Resource::Whale) ++whalesCount_;
    } else {
      std::vector<Resource> choice{Resource::Fruits, Resource::Animals, Resource::Crop};
      // Weighted, the list has 10 entries: favoured fruits fill 8 of them and springs cannot come
      // up, while favoured springs fill 7. Unweighted, the four kinds are equally likely.
      choice.insert(choice.end(), weighted ? WeightResoucesFactor : 1, weighted ? favoured : Resource::Spring);
      r = choice[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(choice.size())))];
    }
    // The environment feature is replaced together with the resource, drawn from those the
    // resource allows, so the two always match.
    const auto env = ResourceExtensions::GetAllowedEnviromentResource(r);
    cell.EnviromentResourceType = env[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(env.size())))];
    cell.ResourceType = r;
    Take(ring1, both, t);
  }
}

// Land resources go to a random empty ground candidate, or yield Tile::None, which makes the
// caller skip the entry. Water resources take the first empty water candidate in set order and
// otherwise convert a tile, so they never return None. The candidates must not be empty, which the
// caller checks.
ConsumableResourcesGenerator::Tile ConsumableResourcesGenerator::SelectAndPrepareTileForResource(
    Resource r, const TileSet& candidates, const TileSet& all) {
  auto empty = [&](const Tile& t) { return ctx_.CellAt(t).ResourceType == Resource::None; };
  auto water = [&](const Tile& t) { return GenerationContext::IsWater(ctx_.TerrainAt(t)); };
  if (!ResourceExtensions::IsWater(r)) {
    std::vector<Tile> ground;
    for (const Tile& t : candidates) {
      if (!water(t) && empty(t)) ground.push_back(t);
    }
    if (ground.empty()) return Tile::None;
    return ground[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(ground.size())))];
  }
  for (const Tile& t : candidates) {
    if (water(t) && empty(t)) return t;
  }
  // No open water near the city: make some, next to existing water when possible.
  Tile reference = Tile::None;
  // Water that already carries a resource is preferred as the reference, so that new water extends
  // a used patch; failing that, any water tile of the area will do.
  for (const Tile& t : all) {
    if (water(t) && !empty(t)) {
      reference = t;
      break;
    }
  }
  if (reference == Tile::None) {
    for (const Tile& t : all) {
      if (water(t)) {
        reference = t;
        break;
      }
    }
  }
  Tile chosen = Tile::None;
  if (reference != Tile::None) {
    // Only the four side neighbours count, and only if they are candidates, so a tile outside the
    // city's remaining set is never flooded.
    for (const Tile& n : {Tile(reference.X - 1, reference.Y), Tile(reference.X + 1, reference.Y),
                          Tile(reference.X, reference.Y - 1), Tile(reference.X, reference.Y + 1)}) {
      if (candidates.Contains(n)) {
        chosen = n;
        break;
      }
    }
  }
  if (chosen == Tile::None) chosen = PlaceUtils::GetRandomTileFromSet(candidates);
  auto& cell = ctx_.CellAt(chosen);
  cell.TerrainTypeCell = TerrainTypeEnum::ShallowWater;
  // A land feature cannot stand in the water it now is.
  if (cell.EnviromentResourceType != CommonsEntity::Map::EnviromentResourceTypeEnum::Reefs) {
    cell.EnviromentResourceType = CommonsEntity::Map::EnviromentResourceTypeEnum::None;
  }
  return chosen;
}

bool ConsumableResourcesGenerator::IsAllowedTileForResource(const Tile& t, Resource r) const {
  const auto& cell = ctx_.CellAt(t);
  return cell.ResourceType == Resource::None &&
         CommonsEntity::Map::ResourceExtensions::IsWater(r) ==
             CommonsEntity::Map::TerrainExtensions::IsWater(cell.TerrainTypeCell);
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
