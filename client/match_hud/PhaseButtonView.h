#pragma once
#include "match_hud/PhaseViews.h"

namespace Torvane::Quarn::Game::Ui {

class PhaseButtonView final : public HudView {
 public:
  PhaseButtonView();
  ~PhaseButtonView() override;
  EndingPhaseTimeConfig endingPhaseTimeConfig;
  Platform::UI::Button* phaseButton = nullptr;
  Platform::UI::Image* background = nullptr;
  Platform::UI::Label* timer = nullptr;
  Platform::UI::Image* playSign = nullptr;
  // The two faces of the sign: the play triangle and the take-back arrow.
  Platform::SceneObject* playIcon = nullptr;
  Platform::SceneObject* backToPlayIcon = nullptr;
  Platform::UI::Image* fillImage = nullptr;
  Platform::UI::Label* waitingText = nullptr;
  Platform::UI::Label* phaseEndText = nullptr;
  Platform::SceneObject* grayscalingImage = nullptr;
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
