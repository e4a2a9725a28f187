#pragma once
// What every generation stage works on: the map being made, the fixed parameters and the
// shared scratch structure. Small cell helpers that the stages share live here too.
#include <cstdint>

#include "map_generator/MapStructure.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGeneratorParameters.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

struct GenerationContext {
  CommonsEntity::Map::MapData& Map;
  const CommonsEntity::Map::MapGeneratorParameters& Params;
  MapStructure& Structure;

  CommonsEntity::Map::Cell& CellAt(const CommonsEntity::CoreGame::Tile& t) const {
    return *Map.MapCells.Get(t.X, t.Y);
  }
  CommonsEntity::Map::TerrainTypeEnum TerrainAt(const CommonsEntity::CoreGame::Tile& t) const {
    return CellAt(t).TerrainTypeCell;
  }
  static bool IsWater(CommonsEntity::Map::TerrainTypeEnum t) {
    return t == CommonsEntity::Map::TerrainTypeEnum::ShallowWater || t == CommonsEntity::Map::TerrainTypeEnum::DeepWater;
  }
  // Distance to the nearest map edge.
  std::int32_t DistanceToEdge(const CommonsEntity::CoreGame::Tile& t) const {
    std::int32_t d = t.X < t.Y ? t.X : t.Y;
    const std::int32_t r = Params.MapWidth - 1 - t.X, b = Params.MapHeight - 1 - t.Y;
    if (r < d) d = r;
    if (b < d) d = b;
    return d;
  }
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
