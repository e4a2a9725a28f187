/*
 * Places ruins by using up a grid of candidate tiles. PrepareFreeTileList has to run first, once
 * capitals and cities are on the map, and PlaceRuins then draws from what it left free.
 */
#include "map_generator/RuinsGenerator.h"

#include "app_base/RandomGenerator.h"
#include "map_generator/PlaceUtils.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;
using Core::RandomGenerator;

void RuinsGenerator::PrepareFreeTileList() {
  const auto& map = ctx_.Map;
  // Starts with no tile free; the loop below opens the allowed ones.
  freeTiles_.Prepare(map.Width, map.Height, false);
  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) {
      const TerrainTypeEnum t = ctx_.TerrainAt(Tile(x, y));
      if (t != TerrainTypeEnum::Void && t != TerrainTypeEnum::ShallowWater) freeTiles_.SetValue(Tile(x, y), true);
    }
  }
  // The square includes the city's own tile; a distance of 2 puts the nearest candidate 3 tiles
  // away.
  auto block = [&](const Tile& c) {
    freeTiles_.SetBlockForList(
        PlaceUtils::GetSurroundTiles(c, map.Width, map.Height, ctx_.Params.MinDistanceBetweenCitiesAndRuins, true));
  };
  for (const Tile& c : map.CapitalPositions) block(c);
  for (const Tile& c : map.CityPositions) block(c);
}

void RuinsGenerator::PlaceRuins() {
  const auto& map = ctx_.Map;
  // Ends because each pass blocks at least the drawn site. That needs a distance of 0 or more: a
  // negative one gives an empty square and blocks nothing.
  for (;;) {
    const auto free = freeTiles_.GetFreeTileList(0);
    if (free.empty()) return;
    const Tile site = free[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(free.size())))];
    if (RandomGenerator::GotChance(ctx_.Params.RuinsProbability)) ctx_.CellAt(site).ResourceType = ResourceTypeEnum::Ruins;
    // Blocks the surroundings even when the chance failed, so a lower probability leaves gaps and
    // doesn't pack ruins closer.
    freeTiles_.SetBlockForList(
        PlaceUtils::GetSurroundTiles(site, map.Width, map.Height, ctx_.Params.MinDistanceBetweenRuins, true));
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
