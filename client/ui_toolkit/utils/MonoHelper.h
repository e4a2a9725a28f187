#pragma once
// Helpers over bound views and scroll views.
#include "ui_toolkit/bind/BindableMono.h"

#include "platform_ui/EventTrigger.h"

namespace Torvane::Platform::UI {
class RectTransform;
class ScrollRect;
}  // namespace Torvane::Platform::UI

namespace Common::Quarn::Utils {

class MonoHelper {
 public:
  MonoHelper() = delete;
  // The first entry of that kind on the trigger gets `listener` (after the callbacks it has);
  // without one a new entry of that kind is appended with it. The entry is returned (valid
  // until the trigger's list next grows).
  static Torvane::Platform::UI::EventTrigger::Entry& GetOrCreateEntry(
      Torvane::Platform::UI::EventTrigger& trigger, Torvane::Platform::UI::EventTriggerType kind,
      std::function<void(Torvane::Platform::UI::PointerEventData&)> listener);
  // Enables or disables every canvas the view reports.
  static void EnableCanvas(Bind::BindableMono<>& view, bool enable);
  // Moves the scroll view's content so that the child's centre sits at the viewport's centre
  // along the scroll axis (horizontal first), as far as the content still covers the viewport.
  static void CenterOnChild(Torvane::Platform::UI::ScrollRect& scroll, const Torvane::Platform::UI::RectTransform& child);
};

}  // namespace Common::Quarn::Utils
