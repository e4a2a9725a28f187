/*
 * Adjusts how drags reach the base scroll view. The sensitive view notes the pointer position at
 * the press and uses it when the drag begins to shift the starting point. The nested view picks a
 * receiver at the beginning of a drag, itself or its parent, and keeps to that choice until the
 * end, so the events must arrive in the order press, begin, drag, end.
 */
#include "ui_toolkit/scroll/ScrollRects.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/EventHandlers.h"
#include "platform_ui/EventSystem.h"

namespace Common::Quarn::View::Scroll {

using Torvane::Platform::UI::PointerEventData;

void ScrollRectSensitive::OnEnable() {
  ScrollRect::OnEnable();
  // Read on enabling, so a later change of the event system's threshold takes effect at the next
  // enable.
  _threshold = static_cast<int>(Host().System<Torvane::Platform::UI::EventSystem>().DragThreshold);
}

void ScrollRectSensitive::OnInitializePotentialDrag(PointerEventData& data) {
  ScrollRect::OnInitializePotentialDrag(data);
  _initialPos = data.Position;
}

void ScrollRectSensitive::OnBeginDrag(PointerEventData& data) {
  const auto position = data.Position, press = data.PressPosition;
  const float t = static_cast<float>(_threshold);
  // With a press at x 100, a threshold of 10 and a drag to the right, the start is x 110.
  const Torvane::Platform::Vector2 start{_initialPos.x + (data.Delta.x > 0 ? t : -t),
                                         _initialPos.y + (data.Delta.y > 0 ? t : -t)};
  data.Position = start;
  data.PressPosition = start;
  ScrollRect::OnBeginDrag(data);
  // The base class needed the shifted values just for its own start; the event data belongs to the
  // caller and gets its real positions back.
  data.Position = position;
  data.PressPosition = press;
}

void ScrollRectNested::OnInitializePotentialDrag(PointerEventData& data) {
  // The direction is not known at the press, so the parent is prepared too in case it receives the
  // drag.
  if (ParentScroll != nullptr) ParentScroll->OnInitializePotentialDrag(data);
  ScrollRectSensitive::OnInitializePotentialDrag(data);
}

void ScrollRectNested::OnBeginDrag(PointerEventData& data) {
  namespace E = Torvane::Platform::UI::ExecuteEvents;
  const float dx = std::fabs(data.Delta.x), dy = std::fabs(data.Delta.y);
  // In a vertical list a delta of (8, 3) is routed to the parent, while (3, 8) or (5, 5) stays
  // here.
  const bool otherAxis = (!Horizontal && dx > dy) || (!Vertical && dx < dy);
  _routeToParent = otherAxis && ParentScroll != nullptr;
  if (_routeToParent) {
    E::Execute<Torvane::Platform::UI::IBeginDragHandler>(&ParentScroll->Object(),
                                                         [&data](auto& h) { h.OnBeginDrag(data); });
    return;
  }
  ScrollRectSensitive::OnBeginDrag(data);
}

void ScrollRectNested::OnDrag(PointerEventData& data) {
  namespace E = Torvane::Platform::UI::ExecuteEvents;
  if (_routeToParent) {
    E::Execute<Torvane::Platform::UI::IDragHandler>(&ParentScroll->Object(), [&data](auto& h) { h.OnDrag(data); });
    return;
  }
  ScrollRectSensitive::OnDrag(data);
}

void ScrollRectNested::OnEndDrag(PointerEventData& data) {
  namespace E = Torvane::Platform::UI::ExecuteEvents;
  if (_routeToParent) {
    E::Execute<Torvane::Platform::UI::IEndDragHandler>(&ParentScroll->Object(), [&data](auto& h) { h.OnEndDrag(data); });
  } else {
    ScrollRectSensitive::OnEndDrag(data);
  }
  // Cleared after the end event is delivered, since the branch above still needs the choice.
  _routeToParent = false;
}

}  // namespace Common::Quarn::View::Scroll
