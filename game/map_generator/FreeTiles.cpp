/*
 * Keeps one byte per map position in a single column-after-column array, which callers mark by
 * tile, set or list and then ask what is still free. Prepare must run first, because lookups index
 * the grid without a bounds check.
 */
#include "map_generator/FreeTiles.h"

#include <algorithm>

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::TileSet;

void FreeTiles::Prepare(std::int32_t width, std::int32_t height, bool value) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  grid_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), value ? 1 : 0);
}

void FreeTiles::SetAllTileValue(bool value) { std::fill(grid_.begin(), grid_.end(), value ? 1 : 0); }

void FreeTiles::SetTilesValue(const TileSet& set, bool value) {
  for (const Tile& t : set) SetValue(t, value);
}

void FreeTiles::SetBlockForList(const std::vector<Tile>& list) {
  for (const Tile& t : list) SetBlocked(t);
}

// With e = 1 on a 5 x 4 grid, x runs 1 to 3 and y 1 to 2, giving at most six tiles.
std::vector<FreeTiles::Tile> FreeTiles::GetFreeTileList(std::int32_t e) const {
  std::vector<Tile> out;
  for (std::int32_t x = e; x < width_ - e; ++x) {
    for (std::int32_t y = e; y < height_ - e; ++y) {
      if (IsFree(Tile(x, y))) out.emplace_back(x, y);
    }
  }
  return out;
}

TileSet FreeTiles::GetFreeTiles(std::int32_t e) const { return TileSet::FromList(GetFreeTileList(e)); }

bool FreeTiles::AnyFree() const { return std::find(grid_.begin(), grid_.end(), 1) != grid_.end(); }

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
