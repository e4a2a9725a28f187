#pragma once
// Decoration objects with a random quarter-turn rotation on about half of the land tiles that
// carry no environment resource.
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

struct DecorGenerator {
  static constexpr std::int32_t ChanceDecorOnAllowedTile = 50;
  static constexpr std::int32_t StartDecorId = 1;
  static constexpr std::int32_t LastDecorId = 7;

  static void Generate(CommonsEntity::Map::MapData& map);
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
