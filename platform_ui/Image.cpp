#include "platform_ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Platform::UI {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

float Image::PreferredSize(Axis axis) const {
  if (sprite_ == nullptr) return 0;
  return axis == Axis::Horizontal ? sprite_->Size.x : sprite_->Size.y;
}

}  // namespace Torvane::Platform::UI
