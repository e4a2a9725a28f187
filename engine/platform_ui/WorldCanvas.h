#pragma once
// Keeps a world-space canvas (a unit or city indicator, a damage number, a bubble) turned to
// its camera and sized for its distance, once per frame after the late updates of the objects
// made before it. One canvas unit is `Scale` world units at `ReferenceDistance` in front of the
// camera; at a depth d it is Scale * (d / ReferenceDistance)^DistanceFactor, clamped to
// [MinScale, MaxScale]: a factor of 0 keeps the world size (the canvas shrinks with distance
// like the board), 1 keeps the size on the screen, values between shrink it less than the board.
// Orthographic cameras show every depth at one size, so there the scale is `Scale`.
#include <limits>

#include "platform/Component.h"

namespace Torvane::Platform::UI {

class WorldCanvas : public Component {
 public:
  bool FaceCamera = true;
  float Scale = 0.01f;
  float ReferenceDistance = 10;
  float DistanceFactor = 0;
  float MinScale = 0;
  float MaxScale = std::numeric_limits<float>::max();

  void LateUpdate() override;
  // The scale for a canvas `depth` units in front of a perspective camera.
  float ScaleAt(float depth) const;
};

}  // namespace Torvane::Platform::UI
