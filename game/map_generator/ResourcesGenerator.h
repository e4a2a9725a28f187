#pragma once
// What the consumable and the environment resource generators share: the map they write, the
// tiles already claimed by a city (a tile belongs to the first city that reaches it) and the
// count shared by all cities when the same-count option is on.
#include <cstdint>

#include "map_generator/GenerationContext.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class ResourcesGenerator {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;

  explicit ResourcesGenerator(const GenerationContext& ctx) : ctx_(ctx) {}

 protected:
  // Draws the shared count once when `same` is set.
  void Prepare(bool same, std::int32_t min, std::int32_t max);
  // The shared count, or a new draw in [min, max].
  std::int32_t CityCount(bool same, std::int32_t min, std::int32_t max) const;
  TileSet GetUnFilledTiles(const TileSet& tiles) const;
  // Removes `t` from both candidate sets.
  static void Take(TileSet& a, TileSet& b, const Tile& t) {
    a.Remove(t);
    b.Remove(t);
  }

  GenerationContext ctx_;
  TileSet filledTiles_;
  std::int32_t commonResourceCount_ = 0;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
