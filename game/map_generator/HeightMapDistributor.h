#pragma once
// Terraced heights over each continent: 0 at the shore and by lakes, 1 inland, 2 in the
// interior, 3 on a few peaks, plus 0 or 1 of noise on every ground tile.
#include "map_generator/GenerationContext.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class HeightMapDistributor {
 public:
  static constexpr std::int32_t MaxTopPerContinent = 3;

  explicit HeightMapDistributor(const GenerationContext& ctx) : ctx_(ctx) {}
  void Create();

 private:
  void SetHeightsOnContinent(const Continent& c);
  // The tiles of `set` all of whose in-map neighbours are in `set`.
  CommonsEntity::CoreGame::TileSet GetInnerInternalTiles(const CommonsEntity::CoreGame::TileSet& set) const;

  GenerationContext ctx_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
