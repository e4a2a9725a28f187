/*
 * Declares the turn timer's linked objects, its tunable thresholds and the time fields its refresh
 * fills. UpdateTimerState writes those fields and the private update methods read them, so they
 * hold values from the latest refresh, not live time.
 */
#pragma once
#include "match_hud/PhaseViews.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_TURN_TIMER_VIEW_LINKS(L)                                      \
  L(Platform::UI::Image, bonusColoredZone)                                    \
  L(Platform::UI::Image, warningColoredZone)                                  \
  L(Platform::UI::Image, activeColoredZone)                                   \
  L(Platform::UI::Image, standByColoredZone)                                  \
  L(Platform::UI::Label, timeValueLabel)                                      \
  L(Platform::Templates::Optional<Platform::SceneObject>, bonusIndicator)     \
  L(Platform::Templates::Optional<Platform::UI::Label>, bonusValueLabel)      \
  L(Platform::Templates::Optional<Platform::SceneObject>, endBonusTimeMarker)
// The turn timer's dial: four zones filled by the share of the phase left, the bonus window of
// a fast turn and its coin bonus, refreshed once a second.
class TurnTimerView final : public HudView {
 public:
  TurnTimerView();
  ~TurnTimerView() override;
  EndingPhaseTimeConfig endingPhaseTimeConfig;
  TORVANE_VIEW_LINKS(TORVANE_TURN_TIMER_VIEW_LINKS)
  float partOfValueForBeginTransferZones = 0.5f;
  // Keep this no higher than partOfValueForShowingWarningZone. With 0.25 here and 0.2 there, a
  // share of 0.22 would match no coloured branch and show the stand-by zone.
  float partOfValueForEndTransferZones = 0.25f;
  float partOfValueForShowingWarningZone = 0.25f;
  std::string currencyIcon = "<sprite name=\"coin\">";

  // One refresh (the once-a-second task runs it).
  void UpdateTimerState();
  float phaseDurationInSeconds = 0, phaseElapsedInSeconds = 0, phaseRemainingInSeconds = 0;
  // Length of the bonus window, then the seconds until it closes, then the seconds spent in it;
  // the last two are 0 outside the window.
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
  // The pending one-second call, replaced by each Tick and killed on unbind.
  Platform::Tweening::TweenPtr countingTask_;
  bool isInfinityTurnTime_ = false;
  // True while the end marker already stands at the current window's angle.
  bool isBonusTimeMarkerPositionInstalled_ = false;
};

}  // namespace Torvane::Quarn::Game::Ui
