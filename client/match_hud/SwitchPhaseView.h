#pragma once
#include "match_hud/PhaseViews.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// wheel: it turns to the phase's quarter; namePhase shows the phase's name.
#define TORVANE_SWITCH_PHASE_VIEW_LINKS(L)                                \
  L(Platform::UI::Image, hightLight)                                      \
  L(Platform::Templates::Optional<Platform::SceneObject>, threeStepsLeft) \
  L(Platform::Templates::Optional<Platform::Transform>, wheel)            \
  L(Platform::Templates::Optional<Platform::UI::Label>, namePhase)
// The phase colouring of the screen's overlay, the last-turns warning, and the phase wheel
// (which follows CorePlay.State and tells the match when the turn's wheel has come round to
// the planning phase).
class SwitchPhaseView final : public HudView {
 public:
  SwitchPhaseView();
  ~SwitchPhaseView() override;
  TORVANE_VIEW_LINKS(TORVANE_SWITCH_PHASE_VIEW_LINKS)
  Platform::Color planPhaseHighlightColor{0.3f, 0.75f, 0.4f, 0.35f};
  Platform::Color movingPhaseHighlightColor{0.3f, 0.55f, 0.9f, 0.35f};
  Platform::Color shootPhaseHighlightColor{0.9f, 0.6f, 0.2f, 0.35f};
  Platform::Color fightingPhaseHighlightColor{0.9f, 0.3f, 0.25f, 0.35f};
  float showingTime = 0.3f;
  float idleTiming = 0.6f;
  float wheelTurnTime = 0.6f;

  const std::deque<std::string>& WheelQueue() const { return queueAnimations_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnStateChange(CorePlayState state);
  void ShowLeftThreeStepsAnimation();
  void SetAnimation(const std::string& name);
  void RunQueueAnimation();
  void EndAnimation();

  std::deque<std::string> queueAnimations_;
  Platform::Tweening::TweenPtr highLightSequence_, threeStepsLeftSequence_, wheelSequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
