#pragma once
// A set of tween settings applied at once (Tween::SetAs). Applying it sets the ease too, so
// whichever of SetEase and SetAs came last decides the ease.
#include <functional>

#include "platform_tween/Ease.h"

namespace Torvane::Platform::Tweening {

enum class LoopType { Restart, Yoyo };

struct TweenParams {
  Ease EaseType = Ease::Unset;
  int Loops = 1;
  LoopType Loop = LoopType::Restart;
  float Delay = 0;
  std::function<void()> OnStart;
  std::function<void()> OnComplete;
  std::function<void()> OnKill;
};

}  // namespace Torvane::Platform::Tweening
