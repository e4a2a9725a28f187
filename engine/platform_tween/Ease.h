#pragma once
// Easing functions: progress in [0, 1] to eased progress (Back eases overshoot).
namespace Torvane::Platform::Tweening {

enum class Ease {
  Unset,  // a tween takes the manager's default ease, a sequence none (linear)
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  InBack,
  OutBack,
  InOutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace Torvane::Platform::Tweening
