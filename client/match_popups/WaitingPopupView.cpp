#include "match_popups/WaitingPopupView.h"

#include "platform/SceneObject.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Image.h"

namespace Torvane::Quarn::View::Popups {

void WaitingPopupView::OnBind() {
  if (loadingIcon == nullptr) return;
  namespace Tw = Platform::Tweening;
  auto& t = loadingIcon->GetTransform();
  t.SetLocalRotation({});
  auto spin = Tw::Tweens::LocalRotateTo(t, {0, 0, -360}, rotationAnimationTime, Tw::Tweens::RotateMode::FastBeyond360);
  spin->SetEase(Tw::Ease::Linear);
  spin->SetLoops(-1, Tw::LoopType::Restart);
  spin->SetLink(loadingIcon->Object());
  spin_ = std::move(spin);
}

void WaitingPopupView::OnUnbind() {
  // The spin stops with the popup (a pooled icon would otherwise turn on while parked).
  if (spin_) {
    auto spin = std::move(spin_);
    spin_.reset();
    spin->Kill(false);
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
WaitingPopupView::WaitingPopupView() = default;
WaitingPopupView::~WaitingPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
