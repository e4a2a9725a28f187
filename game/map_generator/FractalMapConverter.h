#pragma once
// Balanced maps: one half (two players) or one quarter (three or four players) of the freshly
// made map, the part with the most capitals, is copied onto the other parts by reflection or
// rotation, with its cities and its single capital. Land-mass records are not changed.
#include <cstdint>
#include <vector>

#include "map_generator/GenerationContext.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class FractalMapConverter {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;

  explicit FractalMapConverter(const GenerationContext& ctx) : ctx_(ctx) {}

  // Checks the parameters (std::runtime_error with the reason) and converts; Irregular does
  // nothing. A quarter map for three players ends with three capitals: the last copy of the
  // capital stays as a neutral city, so every capital has a player.
  void Convert();

  // The destinations of a source tile for a fractal type on a W x H map (one for halves, three
  // for quarters); any other type fails with std::runtime_error.
  static std::vector<Tile> GetDestTiles(CommonsEntity::Map::FractalMapType type, const Tile& t, std::int32_t w,
                                        std::int32_t h);

 private:
  void ConvertParts(bool quarters);

  GenerationContext ctx_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
