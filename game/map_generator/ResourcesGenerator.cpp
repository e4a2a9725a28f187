/*
 * Keeps the per-city count and the claimed tiles for the resource generators; with the same-count
 * option on, Prepare has to run before CityCount, which otherwise returns the initial 0.
 */
#include "map_generator/ResourcesGenerator.h"

#include "app_base/RandomGenerator.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

void ResourcesGenerator::Prepare(bool same, std::int32_t min, std::int32_t max) {
  // Without the option nothing is drawn here; CityCount then draws on each call.
  if (same) commonResourceCount_ = Core::RandomGenerator::GetRandomFromInterval(min, max);
}

std::int32_t ResourcesGenerator::CityCount(bool same, std::int32_t min, std::int32_t max) const {
  return same ? commonResourceCount_ : Core::RandomGenerator::GetRandomFromInterval(min, max);
}

ResourcesGenerator::TileSet ResourcesGenerator::GetUnFilledTiles(const TileSet& tiles) const {
  return TileSet::Substruct(tiles, filledTiles_);
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
