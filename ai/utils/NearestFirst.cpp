#include "ai/utils/NearestFirst.h"

#include <algorithm>
#include <numeric>

namespace Torvane::CoreGameLogic::AILogic::Utils {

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
