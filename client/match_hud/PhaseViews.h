#pragma once
// The phase widgets of the match screen: the phase clock (EndingPhaseTimeConfig), the end-phase
// button with its timer and fill, the last-seconds countdown of the planning phase, the turn
// timer's dial, and the phase colouring with the last-turns warning and the phase wheel.
#include <deque>
#include <memory>
#include <string>

#include "data_keepers/serialize/DateTime.h"
#include "match_hud/HudView.h"
#include "platform/Color.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

// The client's reading of the current phase's time window.
class EndingPhaseTimeConfig {
 public:
  // How much earlier than the match state's end the planning phase ends on this client.
  float bufferTimeInPlaningPhase = 2;

  // The end of the phase; in a timed planning phase `bufferTimeInPlaningPhase` earlier.
  Common::DateTime GetTimeEndPhase(const CorePlay& play) const;
  static bool IsInfinityTime(const CorePlay& play);
  static Common::DateTime GetTimeStartPhase(const CorePlay& play);
  // Whole seconds from now to the end, at least 0.
  std::int64_t GetTimeToEndPhaseInSeconds(const CorePlay& play) const;
  // The share of a phase left: left / total, 0 for a phase of no length (its end is its start).
  static float ShareLeft(double totalMilliseconds, double leftMilliseconds);
};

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

class EndingPhaseAnimationView final : public HudView {
 public:
  EndingPhaseAnimationView();
  ~EndingPhaseAnimationView() override;
  float animationStartBeforeEndPhase = 3;
  EndingPhaseTimeConfig endingPhaseTimeConfig;
  Platform::UI::Image* overlayImage = nullptr;
  Platform::UI::Label* countDownLabel = nullptr;
  Platform::UI::Label* endingLabel = nullptr;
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
  std::int64_t lastShowSecond_ = 0;
  bool infiniteTime_ = false;
  bool startedOverlayAnimation_ = false;
  bool playingSound_ = false;
  bool timeUpShown_ = false;
  int endSequences_ = 0;
  Platform::Tweening::TweenPtr endSequence_;
};

// The turn timer's dial: four zones filled by the share of the phase left, the bonus window of
// a fast turn and its coin bonus, refreshed once a second.
class TurnTimerView final : public HudView {
 public:
  TurnTimerView();
  ~TurnTimerView() override;
  EndingPhaseTimeConfig endingPhaseTimeConfig;
  Platform::UI::Image* bonusColoredZone = nullptr;
  Platform::UI::Image* warningColoredZone = nullptr;
  Platform::UI::Image* activeColoredZone = nullptr;
  Platform::UI::Image* standByColoredZone = nullptr;
  Platform::UI::Label* timeValueLabel = nullptr;
  Platform::SceneObject* bonusIndicator = nullptr;
  Platform::UI::Label* bonusValueLabel = nullptr;
  Platform::SceneObject* endBonusTimeMarker = nullptr;
  float partOfValueForBeginTransferZones = 0.5f;
  float partOfValueForEndTransferZones = 0.25f;
  float partOfValueForShowingWarningZone = 0.25f;
  std::string currencyIcon = "<sprite name=\"coin\">";

  // One refresh (the once-a-second task runs it).
  void UpdateTimerState();
  float phaseDurationInSeconds = 0, phaseElapsedInSeconds = 0, phaseRemainingInSeconds = 0;
  float catchBonusDurationInSeconds = 0, catchBonusElapsedInSeconds = 0, catchRemainingBonusInSeconds = 0;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void UpdateTimeIndication();
  void ShowActiveColoredZone(float part);
  void UpdateBonusIndicator();
  bool WindowOpen() const { return catchRemainingBonusInSeconds > 0; }

  void Tick();
  Platform::Tweening::TweenPtr countingTask_;
  bool isInfinityTurnTime_ = false;
  bool isBonusTimeMarkerPositionInstalled_ = false;
};

// The phase colouring of the screen's overlay, the last-turns warning, and the phase wheel
// (which follows CorePlay.State and tells the match when the turn's wheel has come round to
// the planning phase).
class SwitchPhaseView final : public HudView {
 public:
  SwitchPhaseView();
  ~SwitchPhaseView() override;
  Platform::UI::Image* hightLight = nullptr;
  Platform::SceneObject* threeStepsLeft = nullptr;
  Platform::Color planPhaseHighlightColor{0.3f, 0.75f, 0.4f, 0.35f};
  Platform::Color movingPhaseHighlightColor{0.3f, 0.55f, 0.9f, 0.35f};
  Platform::Color shootPhaseHighlightColor{0.9f, 0.6f, 0.2f, 0.35f};
  Platform::Color fightingPhaseHighlightColor{0.9f, 0.3f, 0.25f, 0.35f};
  float showingTime = 0.3f;
  float idleTiming = 0.6f;
  // The wheel: it turns to the phase's quarter and shows the phase's name.
  Platform::Transform* wheel = nullptr;
  Platform::UI::Label* namePhase = nullptr;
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
