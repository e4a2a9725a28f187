/*
 * Runs a loading transition as two passes of a pair of clouds, each closing and then opening
 * again. OnBind starts the first pass, which shows the splash at its middle and calls the model's
 * continuation at its end. A CloseLoadingView event starts the second, which hides the splash at
 * its middle and the whole screen at its end. Update advances the time and fires both marks, while
 * isNowClosingCloud_ tells the handlers which pass they belong to.
 */
#include "ui_toolkit/generic/LoadingTransitionView.h"

#include "ui_toolkit/generic/GenericViews.h"
#include <algorithm>
#include <utility>
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform_ui/Image.h"
#include "platform/Routine.h"
#include "ui_toolkit/generic/LoadingDots.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Common::Quarn::Generic {
using Torvane::Core::View::Views;
using Torvane::Core::View::ViewType;

void LoadingTransitionView::OnBind() {
  if (Views* views = Views::Current()) {
    BindEnumEvent(views->Events, [this](const Torvane::Core::View::ViewsEventType& kind, const ViewType&) {
      if (kind == Torvane::Core::View::ViewsEventType::CloseLoadingView) PlayOpenCloud(true);
    });
  }
  SetupBackgroundImage();
  if (transitionView != nullptr) {
    transitionView->actionOnCloudClosing = [this] { OnCloudClosing(); };
    transitionView->actionEndAnimationCloudOpening = [this] { OnEndAnimationCloudOpening(); };
  }
  isNowClosingCloud_ = false;
  continued_ = false;
  if (Splash != nullptr) Splash->Object().SetActive(false);
  currentDots_.clear();
  dotsTime_ = 0;
  TickDots();  // the first step at once
  // The first pass starts with the screen.
  passing_ = true;
  covered_ = false;
  passTime_ = 0;
  // With passTime_ at 0 this puts both clouds a full width out before the first Update.
  PlaceClouds();
}

void LoadingTransitionView::SetupBackgroundImage() {
  if (Splash == nullptr) return;
  using Mode = Torvane::Quarn::View::GameModeEnum;
  Torvane::Platform::UI::SpriteRef picture = defaultBack;
  switch (Torvane::Core::View::MenuGameMode::Current().GameModeHolder.Get()) {
    case Mode::PvP: picture = pvpBack; break;
    case Mode::Conquest: picture = conquestBack; break;
    case Mode::Raid: picture = raidBack; break;
    case Mode::Journey: picture = journeyBack; break;
    default: break;
  }
  using Orientation = Torvane::Platform::ScreenOrientation;
  const Orientation o = Host().GetScreen().Orientation;
  const bool landscape = o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
  const bool rotated = o == Orientation::PortraitUpsideDown || o == Orientation::LandscapeRight;
  // Landscape overrides the picture chosen by game mode.
  if (landscape) picture = backgroundSpriteHorizontal;
  if (SplashPicture != nullptr) SplashPicture->SetSprite(picture);
  // The turn is taken from the splash's rotation at its first showing: the screen is pooled, and
  // turning it again on every showing would undo the turn of the one before.
  auto& t = Splash->GetTransform();
  if (!splashRest_) splashRest_ = t.LocalRotation();
  t.SetLocalRotation(rotated ? *splashRest_ * Torvane::Platform::Quaternion::Euler(0, 0, 180) : *splashRest_);
}

// Asking again for the pass already set returns early, so a repeated close event doesn't restart
// the clouds.
void LoadingTransitionView::PlayOpenCloud(bool isClose) {
  if (!Object().ActiveInHierarchy() || isClose == isNowClosingCloud_) return;
  // A close before the first pass has ended would lose the caller's continuation with that
  // pass's end: it runs now, before the second pass starts.
  const bool firstPassCut = isClose && !isNowClosingCloud_ && !continued_;
  isNowClosingCloud_ = isClose;
  passing_ = true;
  covered_ = false;
  passTime_ = 0;
  PlaceClouds();
  if (firstPassCut) Continue();
}

void LoadingTransitionView::Continue() {
  if (continued_) return;
  // Set before the call, so a continuation that leads back here can't run twice; OnBind clears it
  // for the next showing.
  continued_ = true;
  if (const auto& done = Model()->FinishCloudCLosing) done();
}

// Share of cover, 0 open to 1 closed. With PassSeconds 1.2, a passTime_ of 0.15 gives c = 0.25 and
// an eased 0.156; 0.6 gives 1, and 0.9 is back at 0.5.
float LoadingTransitionView::Closed() const {
  if (!passing_ || PassSeconds <= 0) return 0;
  const float half = PassSeconds / 2;
  const float c = passTime_ < half ? passTime_ / half : 1 - (passTime_ - half) / half;
  const float x = std::clamp(c, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);  // eased in and out
}

void LoadingTransitionView::PlaceClouds() {
  const float closed = Closed();
  for (auto [cloud, side] : {std::pair{CloudLeft, -1.0f}, std::pair{CloudRight, 1.0f}}) {
    if (cloud == nullptr) continue;
    auto at = cloud->AnchoredPosition();
    // At closed 0.25, clouds 400 wide sit at -300 and +300; at 1 both are at 0.
    at.x = side * (1 - closed) * cloud->Size().x;
    cloud->SetAnchoredPosition(at);
  }
}

void LoadingTransitionView::TickDots() {
  // With MaxDotCount 3 the dots run 1, 2, 3, 1; a maximum of 1 or less stays at one dot.
  if (currentDots_.empty() || static_cast<int>(currentDots_.size()) >= MaxDotCount) currentDots_.clear();
  currentDots_ += '.';
  if (LoadingText != nullptr) LoadingText->SetText(WithLoadingDots(LoadingText->Text(), currentDots_));
}

void LoadingTransitionView::OnCloudClosing() {
  if (Splash != nullptr) Splash->Object().SetActive(!isNowClosingCloud_);
}

void LoadingTransitionView::OnEndAnimationCloudOpening() {
  if (isNowClosingCloud_) {
    Views* views = Views::Current();
    if (views != nullptr && views->IsShown(ViewType::Menu_LoadingTransitionScreen)) {
      views->Hide(ViewType::Menu_LoadingTransitionScreen, GetModelRaw());
    }
    return;
  }
  Continue();
}

void LoadingTransitionView::Update() {
  if (!IsBound()) return;
  const float dt = Host().UnscaledDeltaTime();
  dotsTime_ += dt;
  if (DelayDots > 0) {
    // A long frame catches up: 2.5 seconds at a DelayDots of 1 makes two steps and carries 0.5
    // over. The check above keeps a zero delay from looping forever.
    while (dotsTime_ >= DelayDots) {
      dotsTime_ -= DelayDots;
      TickDots();
    }
  }
  if (!passing_) return;
  passTime_ += dt;
  // The animation's two marks go through the companion when there is one.
  if (!covered_ && passTime_ >= PassSeconds / 2) {
    covered_ = true;
    if (transitionView != nullptr) {
      transitionView->OnCloudClosing();
    } else {
      OnCloudClosing();
    }
  }
  if (passTime_ >= PassSeconds) {
    // Cleared before the end mark, because the continuation may start the second pass, which sets
    // passing_ again; clearing it afterwards would stop that pass.
    passing_ = false;
    PlaceClouds();
    // May hide this view.
    if (transitionView != nullptr) {
      transitionView->OnEndAnimationCloudOpening();
    } else {
      OnEndAnimationCloudOpening();
    }
    return;
  }
  PlaceClouds();
}

ViewModel LoadingTransitionView::SampleModel() const { return ViewModel(std::make_shared<Torvane::Core::View::LoadingScreenData>()); }

}  // namespace Common::Quarn::Generic
