/*
 * Gives land tiles without an environment feature an even chance of a decoration, in a single pass
 * over the map. It reads terrain and features, so both should be final before it runs; tiles it
 * skips keep their decoration fields.
 */
#include "map_generator/DecorGenerator.h"

#include "app_base/RandomGenerator.h"
#include "model/state/map/MapQueries.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::TerrainExtensions;
using Core::RandomGenerator;

void DecorGenerator::Generate(CommonsEntity::Map::MapData& map) {
  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) {
      auto& cell = *map.MapCells.Get(x, y);
      if (cell.EnviromentResourceType != EnviromentResourceTypeEnum::None || TerrainExtensions::IsWater(cell.TerrainTypeCell)) {
        continue;
      }
      if (!RandomGenerator::GotChance(ChanceDecorOnAllowedTile)) continue;
      cell.DecorationId = RandomGenerator::GetRandomFromInterval(StartDecorId, LastDecorId);
      // The draw of 0 to 3 gives 0, 90, 180 or 270 degrees.
      cell.DecorationAngle = RandomGenerator::GetRandom(4) * 90;
    }
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
