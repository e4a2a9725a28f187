#pragma once
#include "match_hud/Rails.h"

namespace Torvane::Quarn::Game::RailsBar {

// Skips the remaining units of the planning or gap phase (and so ends the player's step); it
// slides out of view to the right while it has nothing to skip.
class RailsSkipUnitButton final : public Common::Quarn::Bind::BindableMono<MatchClient::RailsChains*> {
 public:
  RailsSkipUnitButton();
  ~RailsSkipUnitButton() override;
  Platform::UI::Button* mainButton = nullptr;
  Platform::Transform* animationTarget = nullptr;
  // Shown for a moment after a tap.
  Platform::UI::Image* fadeImage = nullptr;
  float TransitionDistance = 200;
  float TransitionTime = 1;
  // The tap's spin: half a turn about Y while growing, and back.
  float halfRotateCycleDuration = 0.3f;
  float scaleValue = 1.4f;
  float scaleDuration = 0.3f;
  float disableFadeInterval = 0.3f;
  ElementSlide slide;
  CorePlay* corePlay = nullptr;
  // Completes a running tap spin (show slide, hide slide) at once.
  void CompleteAfterInteractionAnimation();
  void CompleteShowingAnimation() { slide.CompleteShowing(); }
  void CompleteHidingAnimation() { slide.CompleteHiding(); }
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel::Value(Ui::HudView::IdleMatch().RailsChains.get());
  }
  void MissingReferences(std::vector<std::string>& out) const override { Require(mainButton, "mainButton", out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnStateChange(CorePlayState state);
  void OnTap();
  void PlayTapFeedback();
  float restX_ = 0;
  Platform::Tweening::TweenPtr afterInteraction_, fadeHide_;
};

}  // namespace Torvane::Quarn::Game::RailsBar
