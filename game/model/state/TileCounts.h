#pragma once
// A count per tile: the membership index of TileSet. Tiles are counted in one flat table (open
// addressing, linear probing, at most half full): building it for a set is one allocation, and
// looking a tile up touches one or two neighbouring slots. A removal shifts the following slots of
// its run back, so no slot is ever a tombstone.
//
// A map-sized set (from DirectFrom tiles on) counts the tiles of the square [0, DirectSide)^2,
// which holds every tile of a map, in a grid of its own, cell x * DirectSide + y, and only the
// others in the table: a look-up there reads one cell, and neighbouring tiles share cache lines
// (a territory is looked up and filled tile by tile around its units and cities).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class TileCounts {
 public:
  static constexpr std::int32_t DirectSide = 128;
  static constexpr std::size_t DirectFrom = 1024;

  // Forgets every tile and releases the table.
  void Clear();
  // Forgets every tile but keeps the table's room, for a set about to be filled again.
  void Empty();
  // Room for `tiles` distinct tiles without growing.
  void Reserve(std::size_t tiles);
  // One more occurrence of the tile.
  void Add(const Tile& tile);
  // One occurrence fewer; the tile leaves at zero. Nothing happens for an absent tile.
  void Remove(const Tile& tile);
  bool Contains(const Tile& tile) const;
  // The number of distinct tiles.
  std::size_t Size() const { return size_; }
  // How many distinct tiles fit before the table grows (the grid's tiles not counted).
  std::size_t Room() const { return direct_.empty() ? slots_.size() / 2 : DirectFrom; }

 private:
  struct Slot {
    Tile tile;
    std::uint32_t count = 0;  // 0: free
  };
  std::size_t Home(const Tile& tile) const;
  // The slot holding the tile, or the free slot ending its run.
  std::size_t Find(const Tile& tile) const;
  void Grow(std::size_t capacity);
  // The grid cell of the tile when the grid is in use and holds it, else -1.
  std::ptrdiff_t DirectCell(const Tile& tile) const {
    if (direct_.empty() || static_cast<std::uint32_t>(tile.X) >= static_cast<std::uint32_t>(DirectSide) ||
        static_cast<std::uint32_t>(tile.Y) >= static_cast<std::uint32_t>(DirectSide)) {
      return -1;
    }
    return static_cast<std::ptrdiff_t>(tile.X) * DirectSide + tile.Y;
  }
  // Moves the table's tiles of the square into a new grid.
  void UseGrid();

  std::vector<Slot> slots_;  // a power of two long, or empty
  std::size_t hashed_ = 0;   // distinct tiles in slots_
  std::vector<std::uint32_t> direct_;  // DirectSide^2 counts, or empty
  std::size_t size_ = 0;
};

}  // namespace Torvane::CommonsEntity::CoreGame
