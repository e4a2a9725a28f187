/*
 * Measures the straight-line distance between tiles and formats a tile as text.
 */
#include "model/state/Tile.h"

#include <cmath>

namespace Torvane::CommonsEntity::CoreGame {

std::int32_t Tile::Distance(const Tile& dest) const {
  // Doubles keep the differences from overflowing; the root is truncated, so (0,0) to (1,1) gives
  // 1.
  const double dx = static_cast<double>(dest.X) - static_cast<double>(X);
  const double dy = static_cast<double>(dest.Y) - static_cast<double>(Y);
  return static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy));
}

std::string Tile::ToString() const { return "Tile " + std::to_string(X) + "," + std::to_string(Y); }

}  // namespace Torvane::CommonsEntity::CoreGame
