#pragma once
// Scroll views of the toolkit's own:
// - ScrollRectSensitive starts scrolling from the press position moved by the drag threshold
//   toward the drag, so the content does not jump by the threshold when a drag begins.
// - ScrollRectNested, a scroll view inside another one: a drag mostly along an axis it does not
//   scroll goes, begin to end, to the parent scroll view's object (a vertical list inside a
//   horizontal pager pages the pager); a drag with equal components stays with this view.
#include "platform_ui/ScrollRect.h"

namespace Common::Quarn::View::Scroll {

class ScrollRectSensitive : public Torvane::Platform::UI::ScrollRect {
 public:
  void OnEnable() override;
  void OnInitializePotentialDrag(Torvane::Platform::UI::PointerEventData& data) override;
  void OnBeginDrag(Torvane::Platform::UI::PointerEventData& data) override;
  int Threshold() const { return _threshold; }

 protected:
  Torvane::Platform::Vector2 _initialPos;
  int _threshold = 10;
};

class ScrollRectNested : public ScrollRectSensitive {
 public:
  Torvane::Platform::UI::ScrollRect* ParentScroll = nullptr;

  void OnInitializePotentialDrag(Torvane::Platform::UI::PointerEventData& data) override;
  void OnBeginDrag(Torvane::Platform::UI::PointerEventData& data) override;
  void OnDrag(Torvane::Platform::UI::PointerEventData& data) override;
  void OnEndDrag(Torvane::Platform::UI::PointerEventData& data) override;
  bool RoutesToParent() const { return _routeToParent; }

 private:
  bool _routeToParent = false;
};

}  // namespace Common::Quarn::View::Scroll
