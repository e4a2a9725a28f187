/*
 * Declares the button that ends a phase, with its timer label, fill image and two-faced sign, and
 * keeps the button's tunable colours and times beside its links. The view holds its own phase
 * clock, the end time it works with and the handle of the sign's spin. That handle joins the
 * parts: Spinning reads it, and the end of the footer's flip goes through OnAnimationEnds to the
 * method that stops the spin.
 */
#pragma once
#include "match_hud/PhaseViews.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// playIcon, backToPlayIcon: the two faces of the sign, the play triangle and the take-back arrow.
#define TORVANE_PHASE_BUTTON_VIEW_LINKS(L)                                  \
  L(Platform::UI::Button, phaseButton)                                      \
  L(Platform::Templates::Optional<Platform::UI::Image>, background)         \
  L(Platform::UI::Label, timer)                                             \
  L(Platform::UI::Image, playSign)                                          \
  L(Platform::Templates::Optional<Platform::SceneObject>, playIcon)         \
  L(Platform::Templates::Optional<Platform::SceneObject>, backToPlayIcon)   \
  L(Platform::UI::Image, fillImage)                                         \
  L(Platform::Templates::Optional<Platform::UI::Label>, waitingText)        \
  L(Platform::Templates::Optional<Platform::UI::Label>, phaseEndText)       \
  L(Platform::Templates::Optional<Platform::SceneObject>, grayscalingImage)
class PhaseButtonView final : public HudView {
 public:
  // Constructor and destructor are only declared here, so a source that merely creates the view
  // does not compile the setup of its members.
  PhaseButtonView();
  ~PhaseButtonView() override;
  // Held by value, so a change to its planning buffer affects this button alone and no other
  // view's clock.
  EndingPhaseTimeConfig endingPhaseTimeConfig;
  // The links in the list above become members. Those wrapped in Optional may be left unset, so
  // code that uses them has to test for null first.
  TORVANE_VIEW_LINKS(TORVANE_PHASE_BUTTON_VIEW_LINKS)
  Platform::Color phaseButtonDefaultBackgroundColor{0.85f, 0.6f, 0.15f, 1};
  Platform::Color phaseButtonCanBackBackgroundColor{0.3f, 0.55f, 0.8f, 1};
  Platform::Color phaseButtonDisabledBackgroundColor{0.35f, 0.37f, 0.42f, 1};
  Platform::Color fillingDefaultColor{0.98f, 0.85f, 0.4f, 1};
  Platform::Color fillingCanBackColor{0.6f, 0.85f, 1, 1};
  float redTimeThreshold = 5000;
  Platform::Color defaultTimerColor{1, 1, 1, 1};
  Platform::Color redTimerColor{1, 0.3f, 0.25f, 1};
  float playSignRotateTime = 1.1f;

  void Update() override;
  void OnPhaseButtonClick();
  void EndPhase();
  // The footer's flip of the button has ended: the sign stops spinning.
  void OnAnimationEnds() { StopPlaySignAnimationAndReturnToDefault(); }
  // Both tests are needed: the handle is empty until a sequence is stored, and a stored sequence
  // may already have ended.
  bool Spinning() const { return playSignSequence_ != nullptr && playSignSequence_->IsActive(); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnStateChange(CorePlayState state);
  void UpdateButtonState();
  void UpdateButtonColor();
  void UpdateButtonElements();
  void ShowFace(bool play);
  void ShowPlaySignAnimation();
  void StopPlaySignAnimationAndReturnToDefault();

  Common::DateTime endTime_;
  bool infinityTime_ = false;
  Platform::Tweening::TweenPtr playSignSequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
