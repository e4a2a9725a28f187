/*
 * Builds, blends and reads back rotations stored as four floats. The formulas rely on unit length,
 * which Normalized restores after a blend that loses it. Callers pass and receive degrees, while
 * the trigonometry inside works in radians.
 */
#include "platform/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"

namespace Torvane::Platform {

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 n = axis.Normalized();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(const Vector3& d) {
  const Quaternion qx = AngleAxis(d.x, Vector3::Right());
  const Quaternion qy = AngleAxis(d.y, Vector3::Up());
  const Quaternion qz = AngleAxis(d.z, Vector3::Forward());
  // The rightmost factor acts on a vector first, which gives the Z, X, Y order; EulerAngles takes
  // apart exactly this product, so change both together.
  return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const float m02 = 2 * (x * z + w * y);
  const float m22 = 1 - 2 * (x * x + y * y);
  const float m12 = 2 * (y * z - w * x);
  const float m10 = 2 * (x * y + w * z);
  const float m11 = 1 - 2 * (x * x + z * z);
  const float m00 = 1 - 2 * (y * y + z * z);
  const float m20 = 2 * (x * z - w * y);
  // Rounding can push the entry just past 1, where asin gives NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey = 0, ez = 0;
  if (std::fabs(sx) < 0.9999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Y and Z turn about the same line here, so just their combination can be recovered: Euler(90,
    // 30, 10) reads back as about (90, 20, 0).
    ey = std::atan2(-m20, m00);  // gimbal lock: all of the turn about Y
  }
  return {Mathf::NormalizeAngle(ex * Mathf::Rad2Deg), Mathf::NormalizeAngle(ey * Mathf::Rad2Deg),
          Mathf::NormalizeAngle(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float dot = std::min(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
  return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = bIn;
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b picks the shorter way round.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // Nearly equal inputs bring sin(theta) close to zero, and the divisions below would lose
  // precision. A straight blend is close enough but shortens the result, hence Normalized.
  if (dot > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  const float theta = std::acos(dot);
  const float s = std::sin(theta);
  const float wa = std::sin((1 - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

}  // namespace Torvane::Platform
