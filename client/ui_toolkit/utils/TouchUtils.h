#pragma once
// The world point under the player's finger (the pointer) on a plane, through the main camera.
#include "platform/Plane.h"
#include "platform/Vector3.h"

namespace Torvane::Platform {
class Engine;
}

namespace Torvane::Core::Utils {

class TouchUtils {
 public:
  TouchUtils() = delete;
  // (0, 0, 0) when the pointer is off the screen or there is no main camera; the ray's origin
  // when the ray runs along the plane. The point may lie behind the camera.
  static Platform::Vector3 GetTouchWorldPosition(Platform::Engine& engine, const Platform::Plane& plane);
};

}  // namespace Torvane::Core::Utils
