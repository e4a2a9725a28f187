#pragma once
#include <cmath>
#include <optional>

#include "platform/Ray.h"

namespace Torvane::Platform {

// The plane of points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;

  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& point) : normal(inNormal.Normalized()) {
    distance = -Vector3::Dot(normal, point);
  }
  // The distance along the ray to the plane, when the ray meets it in front of its origin.
  std::optional<float> Raycast(const Ray& ray) const {
    const float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-8f) return std::nullopt;
    const float t = -(Vector3::Dot(ray.origin, normal) + distance) / denom;
    if (t < 0) return std::nullopt;
    return t;
  }
};

}  // namespace Torvane::Platform
