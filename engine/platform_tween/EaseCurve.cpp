/*
 * Sorts the keys by time once, then blends the two keys around t on each call; a curve without
 * keys returns t itself.
 */
#include "platform_tween/EaseCurve.h"

#include <algorithm>

namespace Torvane::Platform::Tweening {

EaseCurve::EaseCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys that share a time keep their given order and form a step.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.Time < b.Time; });
}

float EaseCurve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().Time) return keys_.front().Value;
  if (t >= keys_.back().Time) return keys_.back().Value;
  // The range checks above leave a key on both sides of t, so next - 1 is valid.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const CurveKey& k) { return v < k.Time; });
  const CurveKey& k1 = *next;
  const CurveKey& k0 = *(next - 1);
  const float dt = k1.Time - k0.Time;
  if (dt <= 0) return k1.Value;
  const float s = (t - k0.Time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time; dt scales them to s, which runs from 0 to 1.
  return (2 * s3 - 3 * s2 + 1) * k0.Value + (s3 - 2 * s2 + s) * dt * k0.OutTangent + (-2 * s3 + 3 * s2) * k1.Value +
         (s3 - s2) * dt * k1.InTangent;
}

}  // namespace Torvane::Platform::Tweening
