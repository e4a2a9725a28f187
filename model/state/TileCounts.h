#pragma once
// A count per tile in one flat table (open addressing, linear probing, at most half full): the
// membership index of TileSet. Building it for a map-sized set is one allocation, and looking a
// tile up touches one or two neighbouring slots. A removal shifts the following slots of its run
// back, so no slot is ever a tombstone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class TileCounts {
 public:
  // Forgets every tile and releases the table.
  void Clear();
  // Room for `tiles` distinct tiles without growing.
  void Reserve(std::size_t tiles);
  // One more occurrence of the tile.
  void Add(const Tile& tile);
  // One occurrence fewer; the tile leaves at zero. Nothing happens for an absent tile.
  void Remove(const Tile& tile);
  bool Contains(const Tile& tile) const;
  // The number of distinct tiles.
  std::size_t Size() const { return size_; }

 private:
  struct Slot {
    Tile tile;
    std::uint32_t count = 0;  // 0: free
  };
  std::size_t Home(const Tile& tile) const;
  // The slot holding the tile, or the free slot ending its run.
  std::size_t Find(const Tile& tile) const;
  void Grow(std::size_t capacity);

  std::vector<Slot> slots_;  // a power of two long, or empty
  std::size_t size_ = 0;
};

}  // namespace Torvane::CommonsEntity::CoreGame
