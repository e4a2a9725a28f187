/*
 * Decides whether the tint catches a touch or lets it through the rectangles last set.
 */
#include "match_hud/tutorial/TintTouchView.h"

#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Toast {

// An empty zone still creates a list, but one without holes, so the tint then catches touches as
// if no list were set.
void TintTouchView::SetAvailableTouchZone(std::vector<Platform::Rect> zone) {
  rects = std::make_shared<std::vector<Platform::Rect>>(std::move(zone));
}

bool TintTouchView::IsRaycastLocationValid(Platform::Vector2 screenPoint) const {
  const auto* rect = Object().GetComponent<Platform::UI::RectTransform>();
  Platform::Vector2 local;
  if (rect == nullptr || !rect->ScreenPointToLocalPoint(screenPoint, nullptr, local)) return false;
  if (!rects) return true;
  // The rectangles' origin is the tint's lower-left corner.
  const auto r = rect->GetRect();
  // With r.x at -100, a local x of -80 becomes px 20.
  const float px = local.x - r.x, py = local.y - r.y;
  for (const auto& hole : *rects) {
    // The left and lower edges belong to the hole, the right and upper ones do not: x 10 with
    // width 20 lets px 10 through but not 30.
    if (hole.x <= px && px < hole.x + hole.width && hole.y <= py && py < hole.y + hole.height) return false;
  }
  return true;
}

TintTouchView::TintTouchView() = default;
TintTouchView::~TintTouchView() = default;

}  // namespace Torvane::Quarn::View::Toast
