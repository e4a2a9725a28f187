/*
 * Counts down the last seconds of the planning phase, then announces that time is up and blocks
 * selection. Entering planning stores the deadline and resets the flags of the phase; Update
 * compares the clock with that deadline on each frame and uses the flags to start each effect
 * once. Leaving planning for another state unblocks selection, cancels the pending end label and
 * hides everything again.
 */
#include "match_hud/EndingPhaseAnimationView.h"

#include "match_hud/PhaseViews.h"
#include "match_hud/PhaseViewsHelpers.h"
#include <algorithm>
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

namespace Tw = Platform::Tweening;
using PhaseViewsHelpers::KillTween;
using PhaseViewsHelpers::Now;
using PhaseViewsHelpers::SetShown;
using PhaseViewsHelpers::TweensFor;

void EndingPhaseAnimationView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void EndingPhaseAnimationView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChange(s); });
  HideLabels();
}

void EndingPhaseAnimationView::OnUnbind() { KillTween(endSequence_); }

void EndingPhaseAnimationView::OnStateChange(CorePlayState state) {
  // The deadline is read once per phase, on entry, so Update works from this stored time and does
  // not ask the config again.
  if (state == CorePlayState::PlaningPhase) {
    endingTime_ = endingPhaseTimeConfig.GetTimeEndPhase(Play());
    lastShowSecond_ = 0;
    startedOverlayAnimation_ = false;
    timeUpShown_ = false;
    infiniteTime_ = EndingPhaseTimeConfig::IsInfinityTime(Play());
    return;
  }
  // Undoes the block that Update puts on after the deadline; without it the player could not
  // select anything in the following phases.
  if (Play().Selection) Play().Selection->UnblockSelection();
  // The delayed end label may still be waiting here, and would otherwise pop up over the next
  // phase.
  KillTween(endSequence_);
  HideLabels();
  if (overlayImage != nullptr) overlayImage->Object().SetActive(false);
}

void EndingPhaseAnimationView::HideLabels() {
  SetShown(countDownLabel, false);
  SetShown(endingLabel, false);
}

void EndingPhaseAnimationView::ShowLabelAnimation(Platform::UI::Label& label) {
  auto& t = label.GetTransform();
  // A pulse starts from normal size even if an earlier one was cut short. With the defaults it
  // takes 0.5 seconds up to double size and 0.5 back, so it fits the one second a number stays.
  t.SetLocalScale({1, 1, 1});
  auto seq = TweensFor(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, 2, scaleUpInSec));
  seq->Append(Tw::Tweens::ScaleTo(t, 1, scaleDownInSec));
}

void EndingPhaseAnimationView::ShowEndLabel() {
  SetShown(countDownLabel, false);
  SetShown(endingLabel, true);
  if (endingLabel != nullptr) ShowLabelAnimation(*endingLabel);
  // Clearing the flag lets the next countdown play its ticking sound again.
  playingSound_ = false;
}

void EndingPhaseAnimationView::Update() {
  if (!IsBound() || !Live() || Play().State.Get() != CorePlayState::PlaningPhase || infiniteTime_) return;
  const auto now = Now(Play());
  // Fractions are cut off and negative time becomes 0: 3.9 seconds left gives 3, so with a start
  // limit of 3 the countdown appears just under four seconds before the deadline.
  const std::int64_t s = std::max<std::int64_t>(0, static_cast<std::int64_t>((endingTime_ - now).TotalSeconds()));
  if (s > static_cast<std::int64_t>(animationStartBeforeEndPhase)) return;
  if (!startedOverlayAnimation_) {
    startedOverlayAnimation_ = true;
    if (overlayImage != nullptr) {
      overlayImage->Object().SetActive(true);
      overlayImage->SetAlpha(0);
      Tw::Tweens::FadeTo(*overlayImage, 1, animationStartBeforeEndPhase);
    }
  }
  // Update runs on every frame, so the text and pulse change only when the whole second does: 3.9
  // and 3.1 seconds left both give 3 and start one pulse between them.
  if (s != lastShowSecond_ && !timeUpShown_) {
    SetShown(countDownLabel, true);
    SetShown(endingLabel, false);
    if (countDownLabel != nullptr) {
      countDownLabel->SetText(std::to_string(s));
      ShowLabelAnimation(*countDownLabel);
    }
    lastShowSecond_ = s;
    if (!playingSound_) {
      playingSound_ = true;
      if (auto* sounds = Play().Services().Sounds) sounds->PlaySound(Core::Audio::SoundType::TimerTickingOut);
    }
  }
  // Past the end the selection is blocked on every frame (a tap must not slip through), but the
  // end sequence starts once per phase: repeating it each frame would stack sequences and pop
  // the label again and again.
  if (now > endingTime_) {
    if (Play().Selection) {
      Play().Selection->DeSelectAll();
      Play().Selection->BlockSelection();
    }
    if (timeUpShown_) return;
    timeUpShown_ = true;
    ++endSequences_;
    SetShown(countDownLabel, true);
    if (countDownLabel != nullptr) {
      // The countdown label carries this message first; after the delay ShowEndLabel hides it and
      // shows the ending label in its place.
      countDownLabel->SetText(Text(Core::LangIds::TXT_TIME_IS_UP));
      ShowLabelAnimation(*countDownLabel);
    }
    KillTween(endSequence_);
    // The view may be destroyed during the delay, so the callback checks a reference to it before
    // use.
    Platform::ObjectRef<EndingPhaseAnimationView> self(this);
    endSequence_ = TweensFor(*this).DelayedCall(
        delayBeforeEndLabelAppear,
        [self] {
          if (auto* v = self.Get()) v->ShowEndLabel();
        },
        &Object());
  }
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
EndingPhaseAnimationView::EndingPhaseAnimationView() = default;
EndingPhaseAnimationView::~EndingPhaseAnimationView() = default;

}  // namespace Torvane::Quarn::Game::Ui
