#pragma once
// Map generator parameters from a size row and a named preset of the game settings.
#include <cstdint>
#include <string>

#include "model/enums/FractalMapType.h"
#include "model/enums/FractalMapUiType.h"
#include "model/enums/MapSizeEnum.h"
#include "model/settings/MapSettings.h"
#include "model/state/map/MapGeneratorParameters.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

struct MapPresetConverter {
  // Draws the side length in the row's [Min, Max] (rounded down to even for fractal maps) and
  // the continent count in the preset's range; copies the rest. The preset's own fractal type is
  // not read: the players count and the interface choice decide it.
  static CommonsEntity::Map::MapGeneratorParameters GetParameters(
      const CommonsEntity::GameSettings::Map::MapRangeSettings& size,
      const CommonsEntity::GameSettings::Map::MapPreset& preset, CommonsEntity::Map::FractalMapUiType ui,
      std::int32_t playersCount, CommonsEntity::GameSettings::Map::MapSizeEnum mapSize, const std::string& presetName);

  // A fixed side instead of the row's drawn one: the map is side x side, and the edge windows of
  // cities and capitals are widened to it (half and a third of the side), so a large side still
  // spreads its cities over the whole map. The row's distances are kept.
  static void SetSide(CommonsEntity::Map::MapGeneratorParameters& params, std::int32_t side);

  // Halves for two players, quarters otherwise; Irregular for any other choice.
  static CommonsEntity::Map::FractalMapType GetFractalMapFromUI(std::int32_t playersCount,
                                                                CommonsEntity::Map::FractalMapUiType ui);
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
