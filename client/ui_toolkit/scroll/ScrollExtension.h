#pragma once
// Bringing a point or an item of a scroll view into view, at once or eased over unscaled time.
// The viewport is the content's parent; points are in content units from the content's
// lower-left corner. An axis that does not scroll, or whose content fits, keeps its position.
#include "platform/Routine.h"
#include "platform/Vector2.h"

namespace Torvane::Platform::UI {
class RectTransform;
class ScrollRect;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::CommonElements {

class ScrollExtension {
 public:
  ScrollExtension() = delete;
  using ScrollRect = Torvane::Platform::UI::ScrollRect;
  using RectTransform = Torvane::Platform::UI::RectTransform;

  static Platform::Vector2 CalculateFocusedScrollPosition(const ScrollRect& scroll, Platform::Vector2 focusPoint);
  static Platform::Vector2 CalculateFocusedScrollPosition(const ScrollRect& scroll, const RectTransform& item);
  static void FocusAtPoint(ScrollRect& scroll, Platform::Vector2 focusPoint);
  static void FocusOnItem(ScrollRect& scroll, const RectTransform& item);
  // Frame-stepped routines for a component to run: an ease-out from the current normalised
  // position to the target, `speed` per second of unscaled time (speed 2: half a second).
  static Platform::Routine LerpToScrollPositionOverTime(ScrollRect& scroll, Platform::Vector2 target, float speed);
  static Platform::Routine FocusAtPointOverTime(ScrollRect& scroll, Platform::Vector2 focusPoint, float speed);
  static Platform::Routine FocusOnItemOverTime(ScrollRect& scroll, const RectTransform& item, float speed);
};

}  // namespace Torvane::Quarn::View::CommonElements
