/*
 * Runs an endless scale tween on its object while it is both focused and enabled. The wish for
 * focus is kept apart from the running tween, so focus set while disabled takes effect at the next
 * enable.
 */
#include "menus/JourneyFocusAnimator.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::View::Menu::Journey {

namespace Tw = Platform::Tweening;

bool JourneyFocusAnimator::IsPulsing() const { return pulse_ != nullptr && pulse_->IsActive(); }

void JourneyFocusAnimator::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!IsActiveAndEnabled()) return;
  if (focused_) {
    StartPulse();
  } else {
    StopPulse();
  }
}

void JourneyFocusAnimator::OnEnable() {
  if (focused_) StartPulse();
}

void JourneyFocusAnimator::OnDisable() { StopPulse(); }

void JourneyFocusAnimator::StartPulse() {
  // A second start would read a half-grown size as the resting one.
  if (IsPulsing()) return;
  auto& transform = GetTransform();
  restScale_ = transform.LocalScale();
  // The tween covers one way only, so it takes half the period: with 0.9, 0.45 seconds up to 1.15
  // times the size and 0.45 back.
  pulse_ = Tw::Tweens::ScaleTo(transform, restScale_ * scale, period / 2);
  pulse_->SetLoops(-1, Tw::LoopType::Yoyo).SetEase(Tw::Ease::InOutSine);
}

// Back to the size it had before the pulse, so a later pulse grows from there again.
void JourneyFocusAnimator::StopPulse() {
  if (pulse_ == nullptr) return;
  if (pulse_->IsActive()) pulse_->Kill();
  pulse_.reset();
  GetTransform().SetLocalScale(restScale_);
}

JourneyFocusAnimator::JourneyFocusAnimator() = default;
JourneyFocusAnimator::~JourneyFocusAnimator() = default;

}  // namespace Torvane::Quarn::View::Menu::Journey
