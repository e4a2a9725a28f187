/*
 * Registers enabled elements for pointer ray casts and decides whether a screen point hits one.
 * The hit test goes from the rectangle to the masks and then to the filters, and the first refusal
 * ends it.
 */
#include "platform_ui/Graphic.h"

#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/RaycastFilter.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

void Graphic::OnEnable() { Host().System<EventSystem>().Register(*this); }
void Graphic::OnDisable() { Host().System<EventSystem>().Unregister(*this); }

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::AlphaAt(Object()); }

Canvas* Graphic::GetCanvas() const { return Object().GetComponentInParent<Canvas>(); }

RectTransform* Graphic::Rect() const { return Object().GetComponent<RectTransform>(); }

namespace {
// Positive when p lies left of the line from a to b with y pointing up, negative on the right,
// zero on the line.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

bool Graphic::HitTest(Vector2 screenPoint) const {
  const RectTransform* rt = Rect();
  if (rt == nullptr || GetCanvas() == nullptr) return false;
  // The rectangle's corners on the screen; the point must lie inside that quadrilateral, so a
  // rotated element is hit where it is drawn.
  std::array<Vector2, 4> q;
  if (!rt->ScreenCorners(q)) return false;
  bool anyPositive = false, anyNegative = false;
  for (std::size_t i = 0; i < 4; ++i) {
    // For corners (0,0), (0,2), (2,2), (2,0), the point (1,1) gives -2 on each edge, while (3,1)
    // gives -6 on the first and 2 on the third.
    const float c = Cross(q[i], q[(i + 1) % 4], screenPoint);
    anyPositive = anyPositive || c > 0;
    anyNegative = anyNegative || c < 0;
  }
  // Only mixed signs mean outside, so either winding of the corners works and a point on an edge
  // counts as a hit.
  if (anyPositive && anyNegative) return false;
  if (!RectMask::PassesAt(Object(), screenPoint)) return false;
  for (const auto& c : Object().Components()) {
    const auto* filter = dynamic_cast<const RaycastFilter*>(c.get());
    if (filter != nullptr && c->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint)) return false;
  }
  return true;
}

}  // namespace Torvane::Platform::UI
