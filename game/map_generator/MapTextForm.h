#pragma once
// A generated map as plain text, three characters per tile (terrain, environment feature,
// resource; cities replace them), one row per line, with a legend below, so that a person can
// read it and a test can compare it with a stored map.
#include <string>

#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

struct MapTextForm {
  static std::string Grid(const CommonsEntity::Map::MapData& map);
  static std::string Legend();
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
