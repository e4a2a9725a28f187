/*
 * Picks and turns the loading splash and steps the caption's dots while the view is bound. Binding
 * sets the picture by game mode, then lets the screen orientation replace or turn it, and makes
 * the first dot step; Update adds the later steps from unscaled frame time until unbinding stops
 * them.
 */
#include "match_hud/LoadingScreen.h"

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "ui_toolkit/generic/LoadingDots.h"

namespace Torvane::Quarn::Game::Ui {

using Quarn::View::GameModeEnum;

void LoadingView::OnBind() {
  SetSplash();
  SetupSplashByScreenOrientation();
  // A second bind without an unbind between them leaves the running clock alone, so no extra dot
  // appears.
  if (!ticking_) {
    ticking_ = true;
    sinceTick_ = 0;
    OnTick();  // the first step at once
  }
}

void LoadingView::OnUnbind() { CancelTask(); }

void LoadingView::CancelTask() { ticking_ = false; }

void LoadingView::OnTick() {
  // With a maximum of 3, "..." is cleared before the new dot is added, so the next step shows "."
  // and the caption is never without a dot.
  if (currentDots_.empty() || static_cast<int>(currentDots_.size()) >= maxDotCount) currentDots_.clear();
  currentDots_ += '.';
  if (loadingText != nullptr) loadingText->SetText(Common::Quarn::Generic::WithLoadingDots(loadingText->Text(), currentDots_));
}

void LoadingView::Update() {
  // A delay of 0 or less stops the stepping after the first dot; without this test the loop below
  // would not end at a delay of 0.
  if (!ticking_ || delayDots <= 0) return;
  sinceTick_ += Host().UnscaledDeltaTime();
  // A step's worth of frames adds up to a hair under the delay in floats.
  while (sinceTick_ >= delayDots - 1e-4f) {
    // The delay is subtracted, not reset to 0, so leftover time counts: at a delay of 1, a frame
    // of 2.5 seconds makes two steps and keeps 0.5.
    sinceTick_ -= delayDots;
    OnTick();
  }
}

void LoadingView::SetSplash() {
  if (splash == nullptr) return;
  const Core::View::MenuGameMode& m = menu != nullptr ? *menu : Core::View::MenuGameMode::Current();
  switch (m.GameModeHolder.Get()) {
    case GameModeEnum::PvP: splash->SetSprite(pvpBack); break;
    case GameModeEnum::Conquest: splash->SetSprite(conquestBack); break;
    case GameModeEnum::Raid: splash->SetSprite(raidBack); break;
    case GameModeEnum::Journey: splash->SetSprite(journeyBack); break;
    default: splash->SetSprite(defaultBack); break;
  }
}

// Unlisted orientations fall to the default and are treated as upright portrait.
void LoadingView::SetupSplashByScreenOrientation() {
  switch (Host().GetScreen().Orientation) {
    case Platform::ScreenOrientation::PortraitUpsideDown: SetSplashOrientation(true, true); break;
    case Platform::ScreenOrientation::LandscapeLeft: SetSplashOrientation(false, false); break;
    case Platform::ScreenOrientation::LandscapeRight: SetSplashOrientation(false, true); break;
    default: SetSplashOrientation(true, false); break;
  }
}

void LoadingView::SetSplashOrientation(bool isPortrait, bool isRotated) {
  if (splash == nullptr) return;
  // Landscape overwrites the game mode's picture and portrait puts nothing back, so SetSplash has
  // to run before this when the screen returns to portrait.
  if (!isPortrait) splash->SetSprite(backgroundSpriteHorizontal);
  auto& t = splash->GetTransform();
  if (!restTaken_) {
    restTaken_ = true;
    restRotation_ = t.LocalEulerAngles();
  }
  t.SetLocalEulerAngles({restRotation_.x, restRotation_.y, restRotation_.z + (isRotated ? 180.0f : 0.0f)});
}

void LoadingView::SetupBackgroundImage() {
  SetSplash();
  SetupSplashByScreenOrientation();
}

Core::View::ViewModel LoadingView::SampleModel() const {
  // The screen draws without a facade; one stands in when there is none.
  static Core::View::Views stand_in;
  return Core::View::Views::Current() != nullptr ? Core::View::Views::Current()->SelfModel() : stand_in.SelfModel();
}

}  // namespace Torvane::Quarn::Game::Ui
