#pragma once
// A camera looking along its rotated +Z axis. Orthographic cameras map `PixelsPerUnit` screen
// pixels to one world unit; perspective ones use a vertical field of view. Screen points have
// their origin at the lower-left corner; their z is the distance in front of the camera.
#include "platform/Quaternion.h"
#include "platform/Ray.h"
#include "platform/Vector3.h"

namespace Torvane::Platform {

class Camera {
 public:
  Vector3 Position;
  Quaternion Rotation;
  bool Orthographic = true;
  float PixelsPerUnit = 195.0f;
  float FieldOfView = 60.0f;  // degrees, vertical
  float ScreenWidth = 1080.0f;
  float ScreenHeight = 1920.0f;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Ray ScreenPointToRay(const Vector3& screen) const;
  Vector3 EulerAngles() const { return Rotation.EulerAngles(); }

 private:
  float FocalPixels() const;
};

}  // namespace Torvane::Platform
