/*
 * Declares the countdown view for the end of planning, with its timings in seconds and the flags
 * that make each effect start once.
 */
#pragma once
#include "match_hud/PhaseViews.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_ENDING_PHASE_ANIMATION_VIEW_LINKS(L) \
  L(Platform::UI::Image, overlayImage)               \
  L(Platform::UI::Label, countDownLabel)             \
  L(Platform::UI::Label, endingLabel)
class EndingPhaseAnimationView final : public HudView {
 public:
  EndingPhaseAnimationView();
  ~EndingPhaseAnimationView() override;
  // Compared with whole seconds left, and also used as the length of the overlay's fade in.
  float animationStartBeforeEndPhase = 3;
  EndingPhaseTimeConfig endingPhaseTimeConfig;
  TORVANE_VIEW_LINKS(TORVANE_ENDING_PHASE_ANIMATION_VIEW_LINKS)
  float scaleUpInSec = 0.5f;
  float scaleDownInSec = 0.5f;
  float delayBeforeEndLabelAppear = 0.5f;

  void Update() override;
  // Times the end-of-planning sequence has started (once per planning phase).
  int EndSequencesStarted() const { return endSequences_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnStateChange(CorePlayState state);
  void HideLabels();
  void ShowLabelAnimation(Platform::UI::Label& label);
  void ShowEndLabel();

  Common::DateTime endingTime_;
  // The second last written to the label; a different one triggers the next number.
  std::int64_t lastShowSecond_ = 0;
  // Set on entering planning; while true, Update does nothing, so selection is never blocked.
  bool infiniteTime_ = false;
  bool startedOverlayAnimation_ = false;
  bool playingSound_ = false;
  // Separates the one-time end message from the selection block, which repeats on each frame.
  bool timeUpShown_ = false;
  int endSequences_ = 0;
  // The pending switch to the ending label, held so that a state change or unbind can cancel it.
  Platform::Tweening::TweenPtr endSequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
