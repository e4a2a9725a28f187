#include "match_popups/RewardedAdPopupView.h"

#include <algorithm>
#include <cmath>

#include "match_popups/PopupHelpers.h"
#include "platform/SceneObject.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

Core::View::ViewModel RewardedAdPopupView::SampleModel() const {
  auto model = std::make_shared<Api::RewardedAdModel>();
  model->PlacementId = "Test_Placement";
  model->CountdownSeconds = 15;
  return model;
}

double RewardedAdPopupView::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened_).count();
}

void RewardedAdPopupView::OnBind() {
  opened_ = std::chrono::steady_clock::now();
  BindClick(closeButton, [this] {
    if (auto model = Model()) model->Close(Elapsed());
  });
  Tick();
}

void RewardedAdPopupView::Tick() {
  const auto model = Model();
  const int left = model ? std::max(0, static_cast<int>(std::ceil(model->CountdownSeconds - Elapsed()))) : 0;
  SetText(countdownText, std::to_string(left));
  if (left <= 0) return;
  tick_ = Host().System<Platform::Tweening::TweenManager>().DelayedCall(1.0f, [this] { Tick(); }, &Object());
}

void RewardedAdPopupView::OnUnbind() {
  // The countdown stops with the view (a pooled view would otherwise tick on while parked).
  if (tick_) {
    auto tick = std::move(tick_);
    tick_.reset();
    tick->Kill(false);
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
RewardedAdPopupView::RewardedAdPopupView() = default;
RewardedAdPopupView::~RewardedAdPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
