#pragma once
// Gatherable resources (fruits, animals, fish, whales, crops, springs, mines) in the two rings
// around each city, from its tribe's start properties: the tribe's main and second resources
// first (fewer for neutral cities), then random ones up to the city's count.
#include <cstdint>
#include <vector>

#include "map_generator/ResourcesGenerator.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TribesEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
struct StartProperties;
}

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class ConsumableResourcesGenerator : public ResourcesGenerator {
 public:
  using Resource = CommonsEntity::Map::ResourceTypeEnum;
  using Tribe = CommonsEntity::CoreGame::TribesEnum;

  static constexpr std::int32_t ConsumableWeightedPersent = 60;
  static constexpr std::int32_t WeightResoucesFactor = 7;
  static constexpr std::int32_t NeutralCityShift = 3;

  using ResourcesGenerator::ResourcesGenerator;

  void Prepare();
  void AddResourcesToCapital(std::int32_t capitalIndex, Tribe tribe);
  // Every neutral city, capital by capital, with the tribe of its capital.
  void CompleteResourceGeneration();
  void AddResourcesToCity(const Tile& city, Tribe tribe, std::int32_t shift);
  // The tile holds no resource yet, and the resource lives in water exactly when the tile is water.
  bool IsAllowedTileForResource(const Tile& t, Resource r) const;

  // max(a - shift, 0) main then max(b - shift, 0) second resources, a and b drawn in the tribe's
  // ranges, cut at random to `count` entries.
  static std::vector<Resource> PrepareResourceListMustBePlaced(std::int32_t count,
                                                               const CommonsEntity::CoreGame::StartProperties& props,
                                                               std::int32_t shift);

 private:
  Tile SelectAndPrepareTileForResource(Resource r, const TileSet& candidates, const TileSet& all);
  std::int32_t whalesCount_ = 0;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
