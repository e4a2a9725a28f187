/*
 * Climbs from an object through its ancestors and rejects a screen point at the first enabled mask
 * that excludes it.
 */
#include "platform_ui/RectMask.h"

#include <algorithm>
#include <array>

#include "platform/SceneObject.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

bool RectMask::PassesAt(const SceneObject& object, Vector2 screen) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const auto* mask = t->Object().GetComponent<RectMask>();
    if (mask == nullptr || !mask->IsActiveAndEnabled()) continue;
    const auto* rt = t->Object().GetComponent<RectTransform>();
    std::array<Vector2, 4> q;
    // A mask whose rectangle is absent or cannot be projected lets no point through.
    if (rt == nullptr || !rt->ScreenCorners(q)) return false;
    const auto [minX, maxX] = std::minmax({q[0].x, q[1].x, q[2].x, q[3].x});
    const auto [minY, maxY] = std::minmax({q[0].y, q[1].y, q[2].y, q[3].y});
    // Points exactly on the edge of the box still pass.
    if (screen.x < minX || screen.x > maxX || screen.y < minY || screen.y > maxY) return false;
  }
  return true;
}

}  // namespace Torvane::Platform::UI
