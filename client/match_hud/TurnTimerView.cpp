/*
 * Works out how far the current phase has run and draws it as a dial, a seconds label and a bonus
 * marker. For a timed match OnBind starts Tick, which refreshes the view and schedules its own
 * next run. UpdateTimerState fills the public time fields first, because UpdateTimeIndication and
 * UpdateBonusIndicator read them. Both ask WindowOpen, which depends on those same fields, whether
 * the bonus parts are due.
 */
#include "match_hud/TurnTimerView.h"

#include "match_hud/PhaseViews.h"
#include "match_hud/PhaseViewsHelpers.h"
#include "app/LangIds.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/combat/RangeAttackRules.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {
using CommonsEntity::CoreGame::PhaseBattleEnum;
using PhaseViewsHelpers::KillTween;
using PhaseViewsHelpers::Now;
using PhaseViewsHelpers::SetShown;
using PhaseViewsHelpers::TweensFor;

void TurnTimerView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TurnTimerView::OnBind() {
  if (!Live()) return;
  isInfinityTurnTime_ = EndingPhaseTimeConfig::IsInfinityTime(Play());
  // A match whose phases have no time limit (single-player) has no time to show: the dial's
  // back and face go too, else an empty grey disc stands where the time would be.
  for (auto* child : GetTransform().Children()) child->Object().SetActive(!isInfinityTurnTime_);
  SetShown(timeValueLabel, !isInfinityTurnTime_);
  if (!isInfinityTurnTime_) {
    // Tick is not started for an unlimited match, so nothing later brings back the zones hidden in
    // the other branch.
    Tick();  // at once, then every second while bound
  } else {
    for (auto* zone : {bonusColoredZone, warningColoredZone, activeColoredZone, standByColoredZone}) SetShown(zone, false);
    SetShown(bonusIndicator, false);
    SetShown(endBonusTimeMarker, false);
  }
}

void TurnTimerView::Tick() {
  UpdateTimerState();
  // The delayed call may come due after the view is destroyed or unbound. The reference and the
  // IsBound check end the chain there, since a run that skips Tick schedules no successor.
  Platform::ObjectRef<TurnTimerView> self(this);
  countingTask_ = TweensFor(*this).DelayedCall(
      1,
      [self] {
        if (auto* v = self.Get(); v != nullptr && v->IsBound()) v->Tick();
      },
      &Object());
}

void TurnTimerView::OnUnbind() { KillTween(countingTask_); }

void TurnTimerView::UpdateTimerState() {
  const auto& game = *Play().GameState;
  const auto& phase = *game.PhaseData;
  const auto now = Now(Play());
  phaseDurationInSeconds = static_cast<float>((phase.TimeEndPhase - phase.TimeStartPhase).TotalSeconds());
  phaseElapsedInSeconds = static_cast<float>((now - phase.TimeStartPhase).TotalSeconds());
  phaseRemainingInSeconds = phaseDurationInSeconds - phaseElapsedInSeconds;
  const auto bonus = Play().Settings().Core->TurnBonuses->GetBonusForRound(game.TurnInfo->TurnNumber);
  float b = 0;
  // Other phases leave b at 0, which keeps the bonus window shut for them.
  if (phase.Phase == PhaseBattleEnum::Planning) b = bonus->PlanningTime;
  if (phase.Phase == PhaseBattleEnum::Gap) b = bonus->ShootingTimer;
  catchBonusDurationInSeconds = b;
  // With a 15 second window and 6 seconds gone, catchBonusElapsedInSeconds becomes 9 and
  // catchRemainingBonusInSeconds 6. From second 15 on both are 0, and WindowOpen turns false.
  if (b > 0 && phaseElapsedInSeconds < b) {
    catchBonusElapsedInSeconds = b - phaseElapsedInSeconds;
    catchRemainingBonusInSeconds = phaseElapsedInSeconds;
  } else {
    catchBonusElapsedInSeconds = catchRemainingBonusInSeconds = 0;
  }
  if (timeValueLabel != nullptr) {
    // Rounds to the nearest second, so 59.6 shows 60 and 0.4 shows 0. An overrun phase shows 0
    // rather than a negative number.
    timeValueLabel->SetText(phaseRemainingInSeconds > 0
                                ? std::to_string(static_cast<long long>(std::nearbyint(phaseRemainingInSeconds)))
                                : std::string("0"));
  }
  UpdateTimeIndication();
  UpdateBonusIndicator();
}

void TurnTimerView::UpdateTimeIndication() {
  // The share of the phase left: 15 of 60 seconds gone gives 0.75. A phase without duration counts
  // as 0, which avoids the division and ends in the stand-by zone.
  const float part = phaseDurationInSeconds > 0 ? 1 - phaseElapsedInSeconds / phaseDurationInSeconds : 0;
  // Clearing the four zones first lets each branch below turn on just the ones it needs.
  for (auto* zone : {bonusColoredZone, warningColoredZone, activeColoredZone, standByColoredZone}) SetShown(zone, false);
  if (part > partOfValueForBeginTransferZones) {
    ShowActiveColoredZone(part);
    if (activeColoredZone != nullptr) activeColoredZone->SetAlpha(1);
  } else if (part > partOfValueForEndTransferZones) {
    ShowActiveColoredZone(part);
    if (activeColoredZone != nullptr) {
      // Replaces the fill ShowActiveColoredZone has just set. At a share of 0.4 the active zone is
      // filled to 0.4 and faded to alpha 0.4, while the warning zone shows with the same fill.
      activeColoredZone->SetFillAmount(part);
      activeColoredZone->SetAlpha(part);
    }
    SetShown(warningColoredZone, true);
    if (warningColoredZone != nullptr) warningColoredZone->SetFillAmount(part);
  } else if (part > 0 && part <= partOfValueForShowingWarningZone) {
    SetShown(warningColoredZone, true);
    if (warningColoredZone != nullptr) warningColoredZone->SetFillAmount(part);
  } else {
    SetShown(standByColoredZone, true);
  }
}

// While the window is open, the bonus zone follows the time left and the active zone stays at the
// share that remains once the window closes. With a 15 second window in a 60 second phase, 6
// seconds in, the bonus zone is at 0.9 and the active zone at 0.75.
void TurnTimerView::ShowActiveColoredZone(float part) {
  SetShown(activeColoredZone, true);
  SetShown(bonusColoredZone, WindowOpen());
  if (!WindowOpen()) {
    if (activeColoredZone != nullptr) activeColoredZone->SetFillAmount(part);
    if (bonusColoredZone != nullptr) bonusColoredZone->SetFillAmount(1);
  } else {
    if (bonusColoredZone != nullptr) bonusColoredZone->SetFillAmount(part);
    if (activeColoredZone != nullptr && phaseDurationInSeconds > 0) {
      activeColoredZone->SetFillAmount(1 - catchBonusDurationInSeconds / phaseDurationInSeconds);
    }
  }
}

void TurnTimerView::UpdateBonusIndicator() {
  const auto bonus = Play().Settings().Core->TurnBonuses->GetBonusForRound(Play().GameState->TurnInfo->TurnNumber);
  if (WindowOpen() && bonus->SpeedBonus > 0) {
    SetShown(bonusIndicator, true);
    if (bonusValueLabel != nullptr) bonusValueLabel->SetText(currencyIcon + std::to_string(bonus->SpeedBonus));
    // The marker's angle is set once per window; the flag is cleared when the window closes, so
    // the next one places it anew.
    if (!isBonusTimeMarkerPositionInstalled_ && endBonusTimeMarker != nullptr) {
      auto& t = endBonusTimeMarker->GetTransform();
      const auto e = t.LocalEulerAngles();
      const float share = phaseDurationInSeconds > 0 ? catchBonusDurationInSeconds / phaseDurationInSeconds : 0;
      // A 15 second window in a 60 second phase is a quarter of the dial, so z becomes -90. The x
      // and y angles are kept.
      t.SetLocalEulerAngles({e.x, e.y, -share * 360});
      SetShown(endBonusTimeMarker, true);
      isBonusTimeMarkerPositionInstalled_ = true;
    }
  } else {
    SetShown(bonusIndicator, false);
    SetShown(endBonusTimeMarker, false);
    isBonusTimeMarkerPositionInstalled_ = false;
  }
}
TurnTimerView::TurnTimerView() = default;
TurnTimerView::~TurnTimerView() = default;

}  // namespace Torvane::Quarn::Game::Ui
