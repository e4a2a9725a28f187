/*
 * Reduces the screen and the reference resolution to two per-axis ratios and picks or blends one
 * scale factor from them.
 */
#include "platform_ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Platform::UI {

float CanvasScaler::ScaleFactor(const Screen& screen) const {
  // Keeps zero out of the divisions and the logarithms below; the scale is then neutral.
  if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || screen.Width <= 0 || screen.Height <= 0) return 1;
  const float w = static_cast<float>(screen.Width) / ReferenceResolution.x;
  const float h = static_cast<float>(screen.Height) / ReferenceResolution.y;
  switch (MatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
      // With w = 2, h = 0.5 and match 0.5 the logs 1 and -1 blend to 0, a factor of 1; a plain
      // average would give 1.25.
      const float log = std::log2(w) + (std::log2(h) - std::log2(w)) * match;
      return std::exp2(log);
    }
  }
}

}  // namespace Torvane::Platform::UI
