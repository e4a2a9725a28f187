/*
 * Renders a found path as one debugging line from its two ends and the tile count.
 */
#include "model/results/FoundPath.h"

namespace Torvane::CommonsEntity::PathFinder {

std::string FoundPath::DebugText() const {
  return StartPoint.ToString() + " -> " + EndPoint.ToString() + " (" + std::to_string(Path.size()) + ")";
}

}  // namespace Torvane::CommonsEntity::PathFinder
