#pragma once
// A complete map from a seed: parameters from a size row and a named preset, the base map, one
// tribe per player (Persians, Europeans, Japanese, Tribal in turn) and the finished map, every
// draw from a stream seeded with `seed`. The map printer, the benchmark and the tests use it.
#include <cstdint>
#include <memory>
#include <string>

#include "map_generator/MapGenerator.h"
#include "model/enums/FractalMapUiType.h"
#include "model/settings/MapSettings.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

struct SeededMap {
  CommonsEntity::Map::MapGeneratorParameters Params;
  std::unique_ptr<MapGenerator> Generator;
  std::shared_ptr<CommonsEntity::Map::MapData> Map;

  // A size or preset missing from the settings fails with std::out_of_range. A side above 0 fixes
  // the map's side instead of drawing it in the size row's range (MapPresetConverter::SetSide).
  static SeededMap Make(const CommonsEntity::GameSettings::Map::MapSettings& settings, std::int32_t seed,
                        CommonsEntity::GameSettings::Map::MapSizeEnum size, const std::string& preset,
                        CommonsEntity::Map::FractalMapUiType ui, std::int32_t players, std::int32_t side = 0);
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
