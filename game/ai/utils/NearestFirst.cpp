#include "ai/utils/NearestFirst.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace Torvane::CoreGameLogic::AILogic::Utils {

void NearestFirst::Sort(std::vector<Tile>& tiles, const Tile& from) {
  keys_.clear();
  for (const Tile& tile : tiles) keys_.push_back(tile.Distance(from));
  const std::vector<std::uint32_t>& order = Order();
  tiles_.clear();
  for (const std::uint32_t at : order) tiles_.push_back(tiles[at]);
  tiles.swap(tiles_);
}

// A position enters when it comes before the last kept one, after the kept ones of equal distance
// (their positions are smaller), so the kept ones are the first of the stable order. Once `count`
// are kept, a tile whose squared distance reaches the square of the last kept distance k cannot
// enter (its truncated distance is k or more) and takes no square root: below 2^20 on each axis
// the squares are exact in double precision and the root of k^2 - 1 stays far enough below k.
void NearestFirst::First(const std::vector<Tile>& tiles, const Tile& from, std::size_t count, std::vector<Tile>& first) {
  first.clear();
  nearest_.clear();
  if (count == 0) return;
  constexpr std::int64_t kExactAxis = std::int64_t{1} << 20;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (nearest_.size() == count) {
      const std::int64_t dx = static_cast<std::int64_t>(from.X) - tiles[i].X;
      const std::int64_t dy = static_cast<std::int64_t>(from.Y) - tiles[i].Y;
      const std::int64_t last = nearest_.back().first;
      if (dx > -kExactAxis && dx < kExactAxis && dy > -kExactAxis && dy < kExactAxis && dx * dx + dy * dy >= last * last) {
        continue;
      }
    }
    const std::int32_t key = tiles[i].Distance(from);
    if (nearest_.size() == count && key >= nearest_.back().first) continue;
    auto at = nearest_.end();
    while (at != nearest_.begin() && std::prev(at)->first > key) --at;
    nearest_.insert(at, {key, static_cast<std::uint32_t>(i)});
    if (nearest_.size() > count) nearest_.pop_back();
  }
  for (const auto& [key, at] : nearest_) first.push_back(tiles[at]);
}

const std::vector<std::uint32_t>& NearestFirst::Order() {
  const std::size_t n = keys_.size();
  order_.resize(n);
  if (n == 0) return order_;
  const auto [low, high] = std::minmax_element(keys_.begin(), keys_.end());
  // Counting needs a table as long as the largest key; keys far apart (or negative, which no
  // distance is) take the comparison sort of the positions instead.
  if (*low < 0 || static_cast<std::size_t>(*high) > 4 * n + 1024) {
    std::iota(order_.begin(), order_.end(), 0u);
    std::stable_sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) { return keys_[a] < keys_[b]; });
    return order_;
  }
  counts_.assign(static_cast<std::size_t>(*high) + 2, 0);
  for (const std::int32_t key : keys_) ++counts_[static_cast<std::size_t>(key) + 1];
  for (std::size_t k = 1; k < counts_.size(); ++k) counts_[k] += counts_[k - 1];
  for (std::size_t i = 0; i < n; ++i) order_[counts_[static_cast<std::size_t>(keys_[i])]++] = static_cast<std::uint32_t>(i);
  return order_;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
