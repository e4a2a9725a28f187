#pragma once
#include "match_hud/PhaseViews.h"

namespace Torvane::Quarn::Game::Ui {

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

}  // namespace Torvane::Quarn::Game::Ui
