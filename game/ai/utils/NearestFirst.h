#pragma once
// Reorders candidates nearest first by Tile::Distance to one tile, ties keeping their present
// order: exactly what std::stable_sort with the comparison of the two distances gives, but each
// distance is computed once per candidate, and the truncated distances (a few hundred values on
// a map) are counted into place instead of compared. One instance keeps its buffers for the many
// orders of a planning call.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

class NearestFirst {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;

  // `positionOf(item)` gives the item's tile.
  template <class T, class PositionOf>
  void Sort(std::vector<T>& items, const Tile& from, PositionOf&& positionOf) {
    keys_.clear();
    for (const T& item : items) keys_.push_back(positionOf(item).Distance(from));
    const std::vector<std::uint32_t>& order = Order();
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::uint32_t at : order) sorted.push_back(std::move(items[at]));
    items = std::move(sorted);
  }

  // Tiles are reordered through a buffer the instance keeps.
  void Sort(std::vector<Tile>& tiles, const Tile& from);
  // The first `count` tiles (all when fewer) of the order Sort would give, into `first`;
  // `tiles` is left as it is.
  void First(const std::vector<Tile>& tiles, const Tile& from, std::size_t count, std::vector<Tile>& first);

 private:
  // The positions of keys_ in ascending key order, equal keys in their order.
  const std::vector<std::uint32_t>& Order();

  std::vector<std::int32_t> keys_;
  std::vector<std::uint32_t> counts_;
  std::vector<std::uint32_t> order_;
  std::vector<Tile> tiles_;
  // First's nearest so far: (distance, position), ascending.
  std::vector<std::pair<std::int32_t, std::uint32_t>> nearest_;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
