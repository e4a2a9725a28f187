#pragma once
// Environment features (forests, great trees, hills, mountains, reefs) around each city from its
// tribe's start properties, then one random land feature on every other land tile of the land
// masses, clear of cities. Neither a city step nor the fill puts a mountain or a great tree on
// a path tile, so the roads between cities stay passable.
#include <cstdint>

#include "map_generator/ResourcesGenerator.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/TribesEnum.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class EnvResourcesGenerator : public ResourcesGenerator {
 public:
  using Feature = CommonsEntity::Map::EnviromentResourceTypeEnum;
  using Tribe = CommonsEntity::CoreGame::TribesEnum;

  static constexpr std::int32_t ReefProbabilty = 7;
  static constexpr std::int32_t WeightedResourcePersent = 50;
  static constexpr std::int32_t WeightResoucesFactor = 3;

  using ResourcesGenerator::ResourcesGenerator;

  void Prepare();
  void AddResourcesToCapital(std::int32_t capitalIndex, Tribe tribe);
  // Every neutral city, capital by capital, then the fill of the rest of the land.
  void CompleteResourceGeneration();
  void AddResourcesToCity(const Tile& city, Tribe tribe);
  // The tile holds no feature yet, the feature lives in water exactly when the tile is water, and
  // the tile's resource (if any) allows the feature beside it.
  bool IsAllowedTileForResource(const Tile& t, Feature f) const;
  void FillMap();

  // Hill or forest, or also mountain or great tree off path tiles; half of the draws favour one
  // of them.
  static Feature GetNextResourcesTile(bool isPathTile);

 private:
  void PlaceEnvResources(std::int32_t n, TileSet& small, TileSet& large, Feature feature);
  std::int32_t placedResourceCount_ = 0;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
