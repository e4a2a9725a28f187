#pragma once
// The shape of a map as a flat grid of cells, one per tile, cell x * height + y (columns one
// after the other). The rules and the bots keep map-sized tables (units by tile, territory
// owners, marks of a search) in this layout. A map with a side of zero or less has no cells and
// contains no tile.
#include <cstddef>
#include <cstdint>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Map {

class MapGrid {
 public:
  using Tile = CoreGame::Tile;

  constexpr MapGrid() = default;
  constexpr MapGrid(std::int32_t width, std::int32_t height)
      : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0) {}

  constexpr std::int32_t Width() const { return width_; }
  constexpr std::int32_t Height() const { return height_; }
  // How many cells a map-sized table needs.
  constexpr std::size_t Cells() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

  constexpr bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  constexpr bool Contains(const Tile& tile) const { return Contains(tile.X, tile.Y); }

  // The cell of a tile on the map; only for tiles the grid contains.
  constexpr std::size_t Cell(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
  }
  constexpr std::size_t Cell(const Tile& tile) const { return Cell(tile.X, tile.Y); }

  constexpr bool operator==(const MapGrid& other) const { return width_ == other.width_ && height_ == other.height_; }
  constexpr bool operator!=(const MapGrid& other) const { return !(*this == other); }

 private:
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

}  // namespace Torvane::CommonsEntity::Map
