/*
 * Maps linear progress to eased progress with one closed formula per ease. Apart from rounding,
 * each curve gives 0 at t = 0 and 1 at t = 1, and t is not clamped here.
 */
#include "platform_tween/Ease.h"

#include <cmath>

#include "platform/Mathf.h"

namespace Torvane::Platform::Tweening {

float Evaluate(Ease ease, float t) {
  constexpr float c1 = 1.70158f;
  constexpr float c2 = c1 * 1.525f;
  // One more than c1, so that InBack ends at c3 - c1 = 1. At t = 0.5 it gives about -0.088, the
  // dip below the start.
  constexpr float c3 = c1 + 1;
  const float pi = Mathf::Pi;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 =
      // 0.875.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InBack:
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
  }
  // Reached only by a value that matches no case, which is then treated as linear.
  return t;
}

}  // namespace Torvane::Platform::Tweening
