/*
 * Converts world points to screen pixels and screen points back to rays, with a branch for each
 * projection. Both directions share the screen centre as offset and FocalPixels as perspective
 * scale, so they must change together.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/Mathf.h"

namespace Torvane::Platform {

// With a height of 1920 and 60 degrees this is 960 / tan(30°), about 1663 pixels.
float Camera::FocalPixels() const { return (ScreenHeight / 2) / std::tan(FieldOfView * Mathf::Deg2Rad / 2); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 p = Rotation.Inverse() * (world - Position);
  if (Orthographic) return {p.x * PixelsPerUnit + ScreenWidth / 2, p.y * PixelsPerUnit + ScreenHeight / 2, p.z};
  const float f = FocalPixels();
  // At almost no depth the division below would blow up, so the screen centre is returned.
  if (std::fabs(p.z) < 1e-6f) return {ScreenWidth / 2, ScreenHeight / 2, p.z};
  return {p.x / p.z * f + ScreenWidth / 2, p.y / p.z * f + ScreenHeight / 2, p.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const float dx = screen.x - ScreenWidth / 2;
  const float dy = screen.y - ScreenHeight / 2;
  if (Orthographic) {
    return {Position + Rotation * Vector3{dx / PixelsPerUnit, dy / PixelsPerUnit, 0}, Rotation * Vector3::Forward()};
  }
  const float f = FocalPixels();
  // Only x and y of the screen point matter; its depth is ignored.
  return {Position, (Rotation * Vector3{dx / f, dy / f, 1}).Normalized()};
}

}  // namespace Torvane::Platform
