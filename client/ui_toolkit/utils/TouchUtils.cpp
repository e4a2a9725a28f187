/*
 * Turns the pointer's screen position into a ray from the main camera and intersects that ray with
 * a plane.
 */
#include "ui_toolkit/utils/TouchUtils.h"

#include <cmath>
#include <limits>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace Torvane::Core::Utils {

Platform::Vector3 TouchUtils::GetTouchWorldPosition(Platform::Engine& engine, const Platform::Plane& plane) {
  const Platform::Vector2 pointer = engine.GetInput().PointerPosition();
  const auto& screen = engine.GetScreen();
  Platform::Camera* camera = engine.MainCamera();
  // The upper bounds are exclusive: on a screen 1080 wide, x = 1080 is already outside.
  if (pointer.x < 0 || pointer.y < 0 || pointer.x >= static_cast<float>(screen.Width) ||
      pointer.y >= static_cast<float>(screen.Height) || camera == nullptr) {
    return {0, 0, 0};
  }
  const Platform::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
  const float along = Platform::Vector3::Dot(ray.direction, plane.normal);
  if (std::fabs(along) < 8 * std::numeric_limits<float>::denorm_min()) return ray.origin;
  // Solves dot(origin + t * direction, normal) + distance = 0 for t. Origin (0, 0, -10), direction
  // and normal (0, 0, 1) and distance 0 give t = 10, the point (0, 0, 0).
  const float t = (-Platform::Vector3::Dot(ray.origin, plane.normal) - plane.distance) / along;
  return ray.origin + ray.direction * t;
}

}  // namespace Torvane::Core::Utils
