#pragma once
// Helpers over bound views and scroll views.
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class RectTransform;
class ScrollRect;
}  // namespace Torvane::Platform::UI

namespace Common::Quarn::Utils {

class MonoHelper {
 public:
  MonoHelper() = delete;
  // Enables or disables every canvas the view reports.
  static void EnableCanvas(Bind::BindableMono<>& view, bool enable);
  // Moves the scroll view's content so that the child's centre sits at the viewport's centre
  // along the scroll axis (horizontal first), as far as the content still covers the viewport.
  static void CenterOnChild(Torvane::Platform::UI::ScrollRect& scroll, const Torvane::Platform::UI::RectTransform& child);
};

}  // namespace Common::Quarn::Utils
