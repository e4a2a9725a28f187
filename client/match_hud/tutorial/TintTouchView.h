#pragma once
// The menu tutorial's tint's touch filter.
#include "match_hud/tutorial/TutorialMenuViews.h"

namespace Torvane::Quarn::View::Toast {

// With a list of rectangles (in the tint's own coordinates, lower-left origin) the tint catches
// a touch only outside all of them; without one it catches every touch.
class TintTouchView final : public Platform::Component, public Platform::UI::RaycastFilter {
 public:
  TintTouchView();
  ~TintTouchView() override;
  std::shared_ptr<std::vector<Platform::Rect>> rects;

  void SetAvailableTouchZone(std::vector<Platform::Rect> zone);
  bool IsRaycastLocationValid(Platform::Vector2 screenPoint) const override;
};

}  // namespace Torvane::Quarn::View::Toast
