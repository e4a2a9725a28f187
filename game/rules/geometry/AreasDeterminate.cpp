#include "rules/geometry/AreasDeterminate.h"

#include <algorithm>
#include <array>
#include <bit>

#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::CoreGame::CellExtention;
using CommonsEntity::Map::Cell;

namespace {
// The answer of a fill: the instance's sets, copied out.
void HandOut(const std::vector<AreasDeterminate::Tile>& from, AreasDeterminate::TileSet& to) {
  to = AreasDeterminate::TileSet();
  to.Base::Add(from);  // each tile is marked once, so no repeats
}
}  // namespace

AreasDeterminate::AreasDeterminate(const CommonsEntity::CoreGame::GameState& gameState)
    : gameState_(&gameState),
      width_(gameState.Map->Width > 0 && gameState.Map->Height > 0 ? gameState.Map->Width : 0),
      height_(width_ > 0 ? gameState.Map->Height : 0) {
  // A frame of marked tiles around the map, so a ring never needs a bounds test.
  const std::size_t paddedHeight = static_cast<std::size_t>(height_) + 2;
  marked_.assign((static_cast<std::size_t>(width_) + 2) * paddedHeight, 1);
  for (std::int32_t x = 0; x < width_; ++x) {
    std::uint8_t* column = &marked_[(static_cast<std::size_t>(x) + 1) * paddedHeight + 1];
    std::fill(column, column + height_, std::uint8_t{0});
  }
}

// Depth first over the ring of each tile in ring order: an unmarked neighbour is marked; a body
// tile is filled from before it is added (post-order), a border tile is added when first seen.
// Each stack frame is a tile whose ring is being walked and the ring position reached; on each
// return to a frame the unmarked places of its ring are read at once, as bits in ring order.
template <class IsBody>
void AreasDeterminate::Fill(const Tile& start, IsBody isBody, std::vector<Tile>& body, std::vector<Tile>& border) {
  // A waiting frame: its tile and the ring position to go on from (0..8, 4 is the tile itself).
  // Kept small: a map-sized body stacks about one frame per tile.
  struct Frame {
    Tile centre;
    std::int32_t next;
  };
  const std::ptrdiff_t paddedHeight = static_cast<std::ptrdiff_t>(height_) + 2;
  const std::uint8_t* marks = marked_.data();
  const auto inMap = [this](std::int32_t x, std::int32_t y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
  const auto indexOf = [&](std::int32_t x, std::int32_t y) { return (x + 1) * paddedHeight + y + 1; };
  // The unmarked in-map places of a tile's ring from position `from` on, as bits in ring order.
  // Only a start outside the map (whose ring may still reach into it) needs bounds tests.
  const auto openRing = [&](std::int32_t cx, std::int32_t cy, std::ptrdiff_t at, std::int32_t from) {
    std::uint32_t open = 0;
    if (inMap(cx, cy)) {
      const std::uint8_t* left = marks + at - paddedHeight;
      const std::uint8_t* centre = marks + at;
      const std::uint8_t* right = marks + at + paddedHeight;
      const auto free = [](std::uint8_t mark, std::uint32_t k) { return static_cast<std::uint32_t>(mark == 0) << k; };
      open = free(left[-1], 0) | free(left[0], 1) | free(left[1], 2) | free(centre[-1], 3) | free(centre[1], 5) |
             free(right[-1], 6) | free(right[0], 7) | free(right[1], 8);
    } else {
      for (std::int32_t k = 0; k < 9; ++k) {
        const std::int32_t x = cx + k / 3 - 1, y = cy + k % 3 - 1;
        if (inMap(x, y) && marks[indexOf(x, y)] == 0) open |= 1u << k;
      }
    }
    return open & ~((1u << 4) | ((1u << from) - 1u));
  };
  // The frame being walked lives in locals; the stack holds the frames waiting for it.
  std::int32_t cx = start.X, cy = start.Y, next = 0;
  std::ptrdiff_t at = inMap(cx, cy) ? indexOf(cx, cy) : 0;
  std::vector<Frame> waiting;
  while (true) {
    const std::uint32_t open = openRing(cx, cy, at, next);
    if (open == 0) {
      if (waiting.empty()) break;  // the start is not a body tile of its own fill
      body.emplace_back(cx, cy);
      const Frame& parent = waiting.back();
      cx = parent.centre.X;
      cy = parent.centre.Y;
      at = inMap(cx, cy) ? indexOf(cx, cy) : 0;
      next = parent.next;
      waiting.pop_back();
      continue;
    }
    const auto k = static_cast<std::int32_t>(std::countr_zero(open));
    const std::int32_t tx = cx + k / 3 - 1, ty = cy + k % 3 - 1;
    const std::ptrdiff_t tat = indexOf(tx, ty);
    marked_[static_cast<std::size_t>(tat)] = 1;
    if (isBody(tx, ty)) {
      waiting.push_back({Tile(cx, cy), k + 1});
      cx = tx;
      cy = ty;
      at = tat;
      next = 0;
    } else {
      next = k + 1;
      border.emplace_back(tx, ty);
    }
  }
}

void AreasDeterminate::SplitWaterArea(const Tile& start, TileSet& water, TileSet& coast) {
  const auto& cells = gameState_->Map->MapCells;
  Fill(start, [&](std::int32_t x, std::int32_t y) { return CellExtention::IsWater(*cells.Get(x, y)); }, waterTiles_,
       coastTiles_);
  HandOut(waterTiles_, water);
  HandOut(coastTiles_, coast);
}

// A land body is mostly large, and the fill visits its cells out of their order in memory, so
// whether a cell is land is read for the whole map at once, in that order.
void AreasDeterminate::FillLand(const Tile& start) {
  if (land_.empty() && width_ > 0) {
    const auto& cells = gameState_->Map->MapCells;
    land_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    std::size_t at = 0;
    for (std::int32_t x = 0; x < width_; ++x) {
      for (std::int32_t y = 0; y < height_; ++y) land_[at++] = CellExtention::IsLand(*cells.Get(x, y)) ? 1 : 0;
    }
  }
  const auto height = static_cast<std::size_t>(height_);
  Fill(start, [&](std::int32_t x, std::int32_t y) { return land_[static_cast<std::size_t>(x) * height + static_cast<std::size_t>(y)] != 0; },
       landTiles_, waterTiles_);
}

void AreasDeterminate::SplitLandArea(const Tile& start, TileSet& land, TileSet& coastWater) {
  FillLand(start);
  HandOut(landTiles_, land);
  HandOut(waterTiles_, coastWater);
}

void AreasDeterminate::SplitLandArea(const Tile& start, std::vector<Tile>& land, std::vector<Tile>& coastWater) {
  FillLand(start);
  land = landTiles_;
  coastWater = waterTiles_;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
