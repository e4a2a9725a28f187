#pragma once
#include "match_hud/Rails.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {

// fadeImage: shown for a moment after a tap.
#define TORVANE_RAILS_SKIP_UNIT_BUTTON_LINKS(L)                          \
  L(Platform::UI::Button, mainButton)                                    \
  L(Platform::Templates::Optional<Platform::Transform>, animationTarget) \
  L(Platform::Templates::Optional<Platform::UI::Image>, fadeImage)
// Skips the remaining units of the planning or gap phase (and so ends the player's step); it
// slides out of view to the right while it has nothing to skip.
class RailsSkipUnitButton final : public Common::Quarn::Bind::BindableMono<MatchClient::RailsChains*> {
 public:
  RailsSkipUnitButton();
  ~RailsSkipUnitButton() override;
  TORVANE_VIEW_LINKS(TORVANE_RAILS_SKIP_UNIT_BUTTON_LINKS)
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
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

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
