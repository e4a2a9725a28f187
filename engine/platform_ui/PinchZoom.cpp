/*
 * Turns finger distance and wheel movement into one clamped zoom factor and applies it as the
 * content's local scale.
 */
#include "platform_ui/PinchZoom.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

void PinchZoom::SetZoom(float zoom) {
  if (std::isnan(zoom)) return;
  zoom = std::clamp(zoom, MinZoom, MaxZoom);
  // Written even when the zoom is unchanged, so that newly assigned Content also takes the scale.
  if (Content != nullptr) Content->GetTransform().SetLocalScale({zoom, zoom, 1});
  if (zoom == zoom_) return;
  zoom_ = zoom;
  OnZoomChanged.Invoke(zoom_);
}

void PinchZoom::Update() {
  const Input& in = Host().GetInput();
  if (in.TouchCount() >= 2) {
    const float d = Vector2::Distance(in.GetTouch(0).position, in.GetTouch(1).position);
    // The first two-finger update only records the distance; afterwards 200 growing to 300 turns
    // zoom 1 into 1.5.
    if (pinching_ && lastDistance_ > 0 && d > 0) SetZoom(zoom_ * d / lastDistance_);
    lastDistance_ = d;
    pinching_ = true;
  } else {
    pinching_ = false;
  }
  if (in.WheelDelta().y != 0) SetZoom(zoom_ * (1 + in.WheelDelta().y * WheelSensitivity));
}

}  // namespace Torvane::Platform::UI
