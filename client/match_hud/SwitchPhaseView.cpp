/*
 * Reacts to each change of the match's play state with a coloured flash of the overlay and, for
 * most phases, a turn of the wheel. Turns go through a queue, so phases that change faster than
 * the wheel moves are still shown in order: SetAnimation adds a name, RunQueueAnimation turns to
 * the front one, and EndAnimation removes it and starts the next. The front entry must stay in
 * place until its turn ends, since its presence marks the wheel as busy.
 */
#include "match_hud/SwitchPhaseView.h"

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

namespace Tw = Platform::Tweening;
using PhaseViewsHelpers::KillTween;
using PhaseViewsHelpers::TweensFor;

namespace {
// The wheel's name of the phase a switch animation leads to.
std::int32_t PhaseNameKey(std::string_view animation) {
  // These spellings are also compared in RunQueueAnimation and EndAnimation, so a name has to
  // change in all of these places together.
  if (animation == "SwichToMove") return Core::StringHelper::Hash("TXT_PHASBAR_MOVE");
  if (animation == "SwichToRange") return Core::StringHelper::Hash("TXT_VIEW_PHASE_RANGE");
  if (animation == "SwichToCombat") return Core::StringHelper::Hash("TXT_VIEW_PHASE_COMBAT");
  // Every name other than the three above gives the plan phase's text, SwichToPlan included.
  return Core::StringHelper::Hash("TXT_VIEW_PHASE_PLAN");
}

}  // namespace

void SwitchPhaseView::MissingReferences(std::vector<std::string>& out) const { MissingLinks(out); }

void SwitchPhaseView::OnBind() {
  if (!Live()) return;
  queueAnimations_.clear();
  if (namePhase != nullptr) namePhase->SetText(Text(PhaseNameKey("")));
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChange(s); });
  if (hightLight != nullptr) {
    hightLight->SetAlpha(0);
    hightLight->GetTransform().SetLocalScale({0, 0, 1});
  }
  if (threeStepsLeft != nullptr) {
    threeStepsLeft->GetTransform().SetLocalScale({0, 0, 1});
    threeStepsLeft->SetActive(false);
  }
}

void SwitchPhaseView::OnUnbind() {
  KillTween(highLightSequence_);
  KillTween(threeStepsLeftSequence_);
  KillTween(wheelSequence_);
  // Emptied along with the tweens, so no waiting turn is carried into the next binding.
  queueAnimations_.clear();
}

void SwitchPhaseView::OnStateChange(CorePlayState state) {
  const Platform::Color* colour = nullptr;
  const auto& game = *Play().GameState;
  switch (state) {
    case CorePlayState::PlaningPhase:
      colour = &planPhaseHighlightColor;
      // True on one turn only, three before the maximum: with a MaxCountStep of 30 it is turn 27,
      // as 30 - (27 + 3) is 0.
      if (game.GameInfo->MaxCountStep - (game.TurnInfo->TurnNumber + 3) == 0) ShowLeftThreeStepsAnimation();
      if (game.TurnInfo->TurnNumber == 0) {
        // On the first turn no wheel turn is queued, and any still waiting are dropped.
        queueAnimations_.clear();
      } else {
        SetAnimation("SwichToPlan");
      }
      break;
    case CorePlayState::MovePhase:
      colour = &movingPhaseHighlightColor;
      SetAnimation("SwichToMove");
      break;
    case CorePlayState::GapPhase:
      colour = &shootPhaseHighlightColor;
      SetAnimation("SwichToRange");
      break;
    case CorePlayState::RangePhase:
      // Only the flash is repeated here, because the wheel's turn to range is queued at the gap
      // phase.
      colour = &shootPhaseHighlightColor;
      break;
    case CorePlayState::MeleePhase:
      colour = &fightingPhaseHighlightColor;
      SetAnimation("SwichToCombat");
      break;
    default:
      break;
  }
  // States without a colour leave the overlay and any running flash as they are.
  if (colour == nullptr || hightLight == nullptr) return;
  KillTween(highLightSequence_);
  auto& t = hightLight->GetTransform();
  // The flash starts from zero alpha in the new colour, at the full scale that OnBind had shrunk
  // to nothing. It lasts 0.25 + 0.5 + 0.4 = 1.15 seconds.
  hightLight->SetColor({colour->r, colour->g, colour->b, 0});
  t.SetLocalScale({1, 1, 1});
  auto seq = TweensFor(*this).NewSequence();
  seq->Append(Tw::Tweens::FadeTo(*hightLight, colour->a, 0.25f));
  seq->AppendInterval(0.5f);
  seq->Append(Tw::Tweens::FadeTo(*hightLight, 0, 0.4f));
  highLightSequence_ = seq;
}

void SwitchPhaseView::ShowLeftThreeStepsAnimation() {
  if (threeStepsLeft == nullptr) return;
  KillTween(threeStepsLeftSequence_);
  auto& t = threeStepsLeft->GetTransform();
  auto seq = TweensFor(*this).NewSequence();
  // Between its showings the warning is switched off as well as shrunk to nothing.
  Platform::ObjectRef<Platform::SceneObject> warning(threeStepsLeft);
  auto show = [warning](bool on) {
    return [warning, on] {
      if (auto* o = warning.Get()) o->SetActive(on);
    };
  };
  // Three showings with a pause between them but none after the last. With the default times each
  // takes 0.3 + 0.6 + 0.3 = 1.2 seconds, so the whole warning lasts 3 * 1.2 + 2 * 0.6 = 4.8.
  for (int i = 0; i < 3; ++i) {
    seq->AppendCallback(show(true));
    seq->Append(Tw::Tweens::ScaleTo(t, {1, 1, 1}, showingTime));
    seq->AppendInterval(idleTiming);
    seq->Append(Tw::Tweens::ScaleTo(t, {0, 0, 1}, showingTime));
    seq->AppendCallback(show(false));
    if (i < 2) seq->AppendInterval(idleTiming);
  }
  threeStepsLeftSequence_ = seq;
}

void SwitchPhaseView::SetAnimation(const std::string& name) {
  if (namePhase != nullptr) {
    // The name changes at once, even while the wheel is still working through earlier turns.
    namePhase->SetText(Text(PhaseNameKey(name)));
  }
  queueAnimations_.push_back(name);
  // A size of one means the queue was empty and the wheel idle; otherwise EndAnimation will reach
  // this entry later.
  if (queueAnimations_.size() == 1) RunQueueAnimation();
}

void SwitchPhaseView::RunQueueAnimation() {
  if (queueAnimations_.empty()) return;
  // The entry is read but not removed here; EndAnimation pops it when the turn is over.
  const std::string& name = queueAnimations_.front();
  // The wheel's quarter of each phase, clockwise from the top: plan, move, range, combat.
  const float angle = name == "SwichToMove" ? -90.0f : name == "SwichToRange" ? -180.0f : name == "SwichToCombat" ? -270.0f : 0.0f;
  Platform::ObjectRef<SwitchPhaseView> self(this);
  auto finish = [self] {
    if (auto* v = self.Get()) v->EndAnimation();
  };
  if (wheel == nullptr) {
    // No wheel in the template: every turn still ends its wheel, on the next frame.
    wheelSequence_ = TweensFor(*this).DelayedCall(0, finish, &Object());
    return;
  }
  auto seq = TweensFor(*this).NewSequence();
  seq->Append(Tw::Tweens::LocalRotateTo(*wheel, {0, 0, angle}, wheelTurnTime));
  seq->OnComplete(finish);
  seq->SetLink(Object());
  wheelSequence_ = seq;
}

void SwitchPhaseView::EndAnimation() {
  // The queue may already be empty, since the first planning turn clears it without stopping a
  // turn in progress.
  if (!queueAnimations_.empty()) {
    // Copied because pop_front destroys the string that is still compared below.
    const std::string removed = queueAnimations_.front();
    queueAnimations_.pop_front();
    // Fired only when the plan turn was the last one waiting. If a move turn is already queued
    // behind it, the wheel goes on and nothing is fired.
    if (queueAnimations_.empty() && removed == "SwichToPlan") {
      Play().ActionPhaseEvent.Fire(MatchClient::ActionPhaseEventType::WheelAnimationEnded);
    }
  }
  RunQueueAnimation();
}
SwitchPhaseView::SwitchPhaseView() = default;
SwitchPhaseView::~SwitchPhaseView() = default;

}  // namespace Torvane::Quarn::Game::Ui
