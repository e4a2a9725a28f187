#pragma once
// Scalar helpers shared by the transform, camera, layout and tween code.
#include <algorithm>
#include <cmath>

namespace Torvane::Platform::Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// t in [0, length): the remainder that is never negative.
inline float Repeat(float t, float length) {
  const float r = std::fmod(t, length);
  return r < 0 ? r + length : r;
}
// An angle in degrees brought into [0, 360).
inline float NormalizeAngle(float degrees) {
  float a = Repeat(degrees, 360.0f);
  if (a >= 360.0f) a = 0.0f;
  return a;
}
// The shortest signed difference from `from` to `to`, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  float d = Repeat(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }

}  // namespace Torvane::Platform::Mathf
