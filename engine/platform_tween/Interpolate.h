/*
 * Overloads that blend a into b by t, chosen by the value's type. The componentwise ones do not
 * clamp t, so an overshooting ease carries on past b: from 0 to 10, t = 1.1 gives 11.
 */
#pragma once
// Values a tween can interpolate.
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Torvane::Platform::Tweening {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
// Alpha is blended like the other channels.
inline Color Interpolate(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The shortest way round.
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); }

}  // namespace Torvane::Platform::Tweening
