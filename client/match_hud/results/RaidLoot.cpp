/*
 * Turns a number of sacks into one fill level per icon, either over icons that already exist
 * (Fill) or as a new list (Result).
 */
#include "match_hud/results/RaidLoot.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Quarn::Game::Ui {

bool RaidSacks::Fill(std::vector<float>& fullness, float value) {
  std::fill(fullness.begin(), fullness.end(), 0.0f);
  const float whole = std::trunc(value);
  const auto count = static_cast<float>(fullness.size());
  if (whole < count) {
    const auto n = static_cast<std::size_t>(std::max(whole, 0.0f));
    for (std::size_t i = 0; i < n; ++i) fullness[i] = 1;
    // The whole part is below the icon count here, so index n exists. On four icons 2.5 gives 1,
    // 1, 0.5, 0, while 2 writes a plain 0 to the third.
    if (value > 0) fullness[n] = value - whole;
    return true;
  }
  std::fill(fullness.begin(), fullness.end(), 1.0f);
  // Exactly as many sacks as icons is a full panel, not an overflow.
  return value <= count;
}

std::vector<float> RaidSacks::Result(std::int32_t received, std::int32_t max) {
  std::vector<float> sacks(static_cast<std::size_t>(std::max(received, 0)), 1.0f);
  // Received 2 of 5 gives 1, 1, 0, 0, 0; received 5 of 3 keeps all five full ones, as the list is
  // not cut to the maximum.
  if (max > received) sacks.resize(static_cast<std::size_t>(max), 0.0f);
  return sacks;
}

}  // namespace Torvane::Quarn::Game::Ui
