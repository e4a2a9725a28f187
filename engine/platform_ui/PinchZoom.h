#pragma once
// Pinch-zoom of a scroll area's content: two fingers moving apart or together scale the
// content by the ratio of their distances, the wheel by WheelSensitivity per notch; the zoom
// stays within [MinZoom, MaxZoom].
#include "platform/Component.h"
#include "platform_ui/UiEvent.h"

namespace Torvane::Platform::UI {

class RectTransform;

class PinchZoom : public Component {
 public:
  RectTransform* Content = nullptr;
  float MinZoom = 0.5f;
  float MaxZoom = 2.0f;
  float WheelSensitivity = 0.1f;
  UiEvent<float> OnZoomChanged;

  float Zoom() const { return zoom_; }
  void SetZoom(float zoom);
  bool IsPinching() const { return pinching_; }

  void Update() override;

 private:
  float zoom_ = 1;
  float lastDistance_ = 0;
  bool pinching_ = false;
};

}  // namespace Torvane::Platform::UI
