/*
 * Holds the picture's fill amount and cross-fade state; Update advances a running fade by the
 * host's frame time and drops the old sprite at its end.
 */
#include "platform_ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace Torvane::Platform::UI {

// NaN is tested first because clamp would let it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::CrossFadeSprite(SpriteRef sprite, float duration) {
  if (duration > 0 && sprite_ != nullptr) {
    fadeFrom_ = sprite_;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
  } else {
    // Also ends a fade still running, so the new sprite stands alone at once.
    fadeFrom_.reset();
  }
  sprite_ = std::move(sprite);
}

void Image::Update() {
  if (fadeFrom_ == nullptr) return;
  fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + Host().DeltaTime());
  if (fadeElapsed_ >= fadeDuration_ - 1e-4f) fadeFrom_.reset();
}

float Image::PreferredSize(Axis axis) const {
  if (sprite_ == nullptr) return 0;
  return axis == Axis::Horizontal ? sprite_->Size.x : sprite_->Size.y;
}

}  // namespace Torvane::Platform::UI
