#pragma once
// Size queries of the layout groups: a child's minimum, preferred and flexible size along an
// axis (from the layout sources on its object; 0 without a rectangle), and a canvas's size in
// its reference units.
#include "ui_toolkit/layout/GridLayout.h"

namespace Torvane::Platform::UI {
class Canvas;
class RectTransform;
}  // namespace Torvane::Platform::UI

namespace Common::Quarn::Layout {

class LayoutHelper {
 public:
  LayoutHelper() = delete;

  static float GetMinSize(const Torvane::Platform::UI::RectTransform* rect, int axis);
  // At least the minimum size.
  static float GetPreferredSize(const Torvane::Platform::UI::RectTransform* rect, int axis);
  static float GetFlexibleSize(const Torvane::Platform::UI::RectTransform* rect, int axis);
  // The screen's size divided by the canvas's scale (its scaler's, else 1).
  static Size2 GetCanvasSize(const Torvane::Platform::UI::Canvas& canvas);
};

}  // namespace Common::Quarn::Layout
