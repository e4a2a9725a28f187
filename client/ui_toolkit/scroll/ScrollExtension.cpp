/*
 * Works out the normalised scroll position that brings a point into view and moves the scroll view
 * there, in one step or frame by frame. An item is first reduced to its centre in content units,
 * then takes the same path as a point. The per-axis arithmetic and the easing curve come from
 * SnapMath. A scroll view without content, or whose content has no parent with a RectTransform, is
 * rejected by the checks before any position is set.
 */
#include "ui_toolkit/scroll/ScrollExtension.h"

#include "data_keepers/ValidateCondition.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/scroll/SnapMath.h"
#include "ui_toolkit/utils/RoutineAttributes.h"

namespace Torvane::Quarn::View::CommonElements {

using Common::Quarn::View::Scroll::SnapMath;
using Platform::Vector2;

Vector2 ScrollExtension::CalculateFocusedScrollPosition(const ScrollRect& scroll, Vector2 focusPoint) {
  const RectTransform* content = scroll.Content;
  Common::Utils::ValidateCondition::ThrowExceptionIfNull(content, "Something went wrong");
  const auto* parent = content->GetTransform().Parent();
  const RectTransform* view = parent != nullptr ? parent->Object().GetComponent<RectTransform>() : nullptr;
  Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(view == nullptr, "Specified cast is not valid.");
  const Vector2 size = content->Size(), viewSize = view->Size();
  const auto scale = content->GetTransform().LocalScale();
  // Starts from the current position so that an axis skipped below keeps its value.
  Vector2 at = scroll.NormalizedPosition();
  if (scroll.Horizontal) at.x = SnapMath::FocusAxis(focusPoint.x, size.x, scale.x, viewSize.x, at.x);
  if (scroll.Vertical) at.y = SnapMath::FocusAxis(focusPoint.y, size.y, scale.y, viewSize.y, at.y);
  return at;
}

Vector2 ScrollExtension::CalculateFocusedScrollPosition(const ScrollRect& scroll, const RectTransform& item) {
  const auto corners = item.WorldCorners();
  // Corners 0 and 2 are taken as diagonally opposite, so their average is the item's centre
  // whatever its pivot.
  const Platform::Vector3 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                 (corners[0].z + corners[2].z) / 2};
  const RectTransform* content = scroll.Content;
  Common::Utils::ValidateCondition::ThrowExceptionIfNull(content, "Something went wrong");
  const auto local = content->GetTransform().InverseTransformPoint(centre);
  const Vector2 size = content->Size(), pivot = content->Pivot();
  // The local point is measured from the content's pivot; adding size times pivot moves the origin
  // to the lower-left corner. With width 400, pivot 0.5 and local x -50 the result is 150.
  return CalculateFocusedScrollPosition(scroll, Vector2{local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

void ScrollExtension::FocusAtPoint(ScrollRect& scroll, Vector2 focusPoint) {
  scroll.SetNormalizedPosition(CalculateFocusedScrollPosition(scroll, focusPoint));
}

void ScrollExtension::FocusOnItem(ScrollRect& scroll, const RectTransform& item) {
  scroll.SetNormalizedPosition(CalculateFocusedScrollPosition(scroll, item));
}

// The scroll view is held by reference across frames, so it must outlive the routine. The speed
// must be above 0, or t never reaches 1 and the loop does not end.
TORVANE_ROUTINE Platform::Routine ScrollExtension::LerpToScrollPositionOverTime(ScrollRect& scroll, Vector2 target, float speed) {
  const Vector2 start = scroll.NormalizedPosition();
  float t = 0;
  scroll.SetNormalizedPosition(start);
  co_await Platform::NextFrame{};
  for (;;) {
    t += speed * scroll.Host().UnscaledDeltaTime();
    if (t >= 1) {
      // The last step writes the target itself, so a long frame cannot overshoot and rounding
      // leaves no remainder.
      scroll.SetNormalizedPosition(target);
      co_return;
    }
    scroll.SetNormalizedPosition({SnapMath::EaseOut(start.x, target.x, t), SnapMath::EaseOut(start.y, target.y, t)});
    co_await Platform::NextFrame{};
  }
}

Platform::Routine ScrollExtension::FocusAtPointOverTime(ScrollRect& scroll, Vector2 focusPoint, float speed) {
  // The target is computed once, at the call; content that changes size during the movement does
  // not shift it.
  return LerpToScrollPositionOverTime(scroll, CalculateFocusedScrollPosition(scroll, focusPoint), speed);
}

Platform::Routine ScrollExtension::FocusOnItemOverTime(ScrollRect& scroll, const RectTransform& item, float speed) {
  return LerpToScrollPositionOverTime(scroll, CalculateFocusedScrollPosition(scroll, item), speed);
}

}  // namespace Torvane::Quarn::View::CommonElements
