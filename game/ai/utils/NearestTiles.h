#pragma once
// A list of tiles indexed by square blocks of the map, for many "which are nearest to here"
// questions about one list: First answers exactly what NearestFirst::First gives for the list
// (nearest by Tile::Distance, ties in list order), but looks only at the blocks around the
// asking tile, widening ring by ring until no farther block can hold a tile that would enter.
// Tiles outside the map are always looked at.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/state/Tile.h"
#include "model/state/map/MapGrid.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

class NearestTiles {
 public:
  using MapGrid = CommonsEntity::Map::MapGrid;
  using Tile = CommonsEntity::CoreGame::Tile;

  // Indexes `tiles` (kept as given) on a map of the grid's shape.
  void Build(const std::vector<Tile>& tiles, const MapGrid& grid);
  // The first `count` tiles (all when fewer) of the list ordered nearest first from `from`,
  // ties in list order, into `first`.
  void First(const Tile& from, std::size_t count, std::vector<Tile>& first);

 private:
  static constexpr std::int32_t kSide = 8;  // tiles on a block's side

  // Takes the tile at list position `at` into nearest_ when it belongs among the first `count`.
  void Consider(std::uint32_t at, const Tile& from, std::size_t count);

  std::vector<Tile> tiles_;
  MapGrid grid_;
  MapGrid blocks_;  // the map's blocks, in the same layout as its tiles
  // The list positions of each block's tiles, in list order: block b holds
  // entries_[starts_[b] .. starts_[b + 1]).
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> entries_;
  std::vector<std::uint32_t> outside_;  // positions of the tiles off the map
  // The nearest so far: (distance, list position), ascending.
  std::vector<std::pair<std::int32_t, std::uint32_t>> nearest_;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
