#include "ai/utils/NearestTiles.h"

#include <algorithm>
#include <iterator>

namespace Torvane::CoreGameLogic::AILogic::Utils {

void NearestTiles::Build(const std::vector<Tile>& tiles, const MapGrid& grid) {
  tiles_ = tiles;
  grid_ = grid;
  blocks_ = MapGrid((grid.Width() + kSide - 1) / kSide, (grid.Height() + kSide - 1) / kSide);
  const std::size_t blocks = blocks_.Cells();
  const auto blockOf = [this](const Tile& t) { return blocks_.Cell(t.X / kSide, t.Y / kSide); };
  starts_.assign(blocks + 1, 0);
  outside_.clear();
  for (const Tile& t : tiles_) {
    if (grid_.Contains(t)) ++starts_[blockOf(t) + 1];
  }
  for (std::size_t b = 1; b <= blocks; ++b) starts_[b] += starts_[b - 1];
  entries_.resize(starts_[blocks]);
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const auto at = static_cast<std::uint32_t>(i);
    if (grid_.Contains(tiles_[i])) {
      entries_[next[blockOf(tiles_[i])]++] = at;
    } else {
      outside_.push_back(at);
    }
  }
}

void NearestTiles::Consider(std::uint32_t at, const Tile& from, std::size_t count) {
  const std::pair<std::int32_t, std::uint32_t> entry{tiles_[at].Distance(from), at};
  if (nearest_.size() == count && !(entry < nearest_.back())) return;
  nearest_.insert(std::upper_bound(nearest_.begin(), nearest_.end(), entry), entry);
  if (nearest_.size() > count) nearest_.pop_back();
}

// A tile of a block r rings away (r >= 1) lies at least (r - 1) * kSide + 1 tiles away along one
// axis, so its truncated distance is at least that much: once `count` are kept and the last of
// them is nearer, no tile of that ring or beyond can enter, not even a tie (equal distance).
void NearestTiles::First(const Tile& from, std::size_t count, std::vector<Tile>& first) {
  first.clear();
  nearest_.clear();
  if (count == 0) return;
  if (!grid_.Contains(from)) {
    for (std::size_t i = 0; i < tiles_.size(); ++i) Consider(static_cast<std::uint32_t>(i), from, count);
  } else {
    for (const std::uint32_t at : outside_) Consider(at, from, count);
    const std::int32_t bx = from.X / kSide, by = from.Y / kSide;
    const std::int32_t rings = std::max({bx, blocks_.Width() - 1 - bx, by, blocks_.Height() - 1 - by});
    const auto visitBlock = [&](std::int32_t x, std::int32_t y) {
      if (!blocks_.Contains(x, y)) return;
      const std::size_t block = blocks_.Cell(x, y);
      for (std::uint32_t e = starts_[block]; e < starts_[block + 1]; ++e) {
        const std::uint32_t at = entries_[e];
        if (nearest_.size() == count) {
          // Squares of in-map offsets are exact: at or beyond (last + 1)^2 the distance is above the last.
          const std::int64_t dx = tiles_[at].X - from.X, dy = tiles_[at].Y - from.Y;
          const std::int64_t above = std::int64_t{nearest_.back().first} + 1;
          if (dx * dx + dy * dy >= above * above) continue;
        }
        Consider(at, from, count);
      }
    };
    for (std::int32_t r = 0; r <= rings; ++r) {
      if (r >= 1 && nearest_.size() == count && nearest_.back().first < (r - 1) * kSide + 1) break;
      for (std::int32_t x = bx - r; x <= bx + r; ++x) {
        if (x == bx - r || x == bx + r) {
          for (std::int32_t y = by - r; y <= by + r; ++y) visitBlock(x, y);
        } else {
          visitBlock(x, by - r);
          if (r > 0) visitBlock(x, by + r);
        }
      }
    }
  }
  for (const auto& [distance, at] : nearest_) first.push_back(tiles_[at]);
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
