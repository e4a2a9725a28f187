/*
 * Drives the button that ends a phase or takes that back, together with its countdown and waiting
 * texts. Two sources feed it: the match's State, which resets the whole button, and
 * PhaseController's FinishedTurn, which refreshes colours, waiting line and clickability. A click
 * goes through OnPhaseButtonClick, which may ask first, to EndPhase, which sends the request and
 * starts or stops the spinning sign. Update redraws the countdown from endTime_ and infinityTime_,
 * which OnStateChange works out anew for each state.
 */
#include "match_hud/PhaseButtonView.h"

#include "match_hud/PhaseViews.h"
#include "match_hud/PhaseViewsHelpers.h"
#include <algorithm>
#include <cmath>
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
using CommonsEntity::CoreGame::PhaseBattleEnum;
using MatchClient::CorePlayStateExtension;
using PhaseViewsHelpers::KillTween;
using PhaseViewsHelpers::Now;
using PhaseViewsHelpers::SetShown;
using PhaseViewsHelpers::TweensFor;

void PhaseButtonView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void PhaseButtonView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChange(s); });
  // UpdateForInfinityTime
  infinityTime_ = EndingPhaseTimeConfig::IsInfinityTime(Play());
  // A match without a time limit has no countdown: the text is cleared and hidden, and Update
  // returns early.
  if (infinityTime_ && timer != nullptr) timer->SetText("");
  SetShown(timer, !infinityTime_);
  BindHolderEventNotify(&Play().PhaseController->FinishedTurn,
                        [this](auto&, const bool&, const bool&) { UpdateButtonState(); });
  BindClick(phaseButton, [this] { OnPhaseButtonClick(); });
}

void PhaseButtonView::OnUnbind() { KillTween(playSignSequence_); }

void PhaseButtonView::OnStateChange(CorePlayState state) {
  endTime_ = endingPhaseTimeConfig.GetTimeEndPhase(Play());
  infinityTime_ = EndingPhaseTimeConfig::IsInfinityTime(Play());
  StopPlaySignAnimationAndReturnToDefault();
  bool playFace = false, waiting = false, timerShown = true;
  // Planning and gap are the phases a click can end, so they show the play face; the move phase
  // hides the timer. A state without a case here shows the waiting text.
  switch (state) {
    case CorePlayState::PlaningPhase:
    case CorePlayState::GapPhase:
      playFace = true;
      break;
    case CorePlayState::MovePhase:
      timerShown = false;
      break;
    case CorePlayState::RangePhase:
    case CorePlayState::MeleePhase:
    case CorePlayState::Upkeep:
      break;
    default:
      waiting = true;
      break;
  }
  ShowFace(playFace);
  SetShown(waitingText, waiting);
  SetShown(timer, timerShown && !infinityTime_);
  if (!waiting && fillImage != nullptr) fillImage->SetFillAmount(1);
  UpdateButtonColor();
  UpdateButtonState();
}

void PhaseButtonView::UpdateButtonState() {
  UpdateButtonColor();
  UpdateButtonElements();
  // Depends on the state alone and not on FinishedTurn, so a player who has finished can still
  // click to take it back.
  if (phaseButton != nullptr) phaseButton->Interactable = CorePlayStateExtension::AllowEndPhase(Play().State.Get());
}

void PhaseButtonView::UpdateButtonColor() {
  const bool finished = Play().PhaseController->FinishedTurn.Get();
  const bool allow = CorePlayStateExtension::AllowEndPhase(Play().State.Get());
  // Not allowed wins over finished: a finished turn in a state that can't be ended is still shown
  // as disabled.
  const Platform::Color bg = !allow ? phaseButtonDisabledBackgroundColor
                             : finished ? phaseButtonCanBackBackgroundColor
                                        : phaseButtonDefaultBackgroundColor;
  if (background != nullptr) background->SetColor(bg);
  if (fillImage != nullptr) fillImage->SetColor(allow && finished ? fillingCanBackColor : fillingDefaultColor);
  SetShown(grayscalingImage, !allow);
}

void PhaseButtonView::UpdateButtonElements() {
  const bool finished = Play().PhaseController->FinishedTurn.Get();
  const bool allow = CorePlayStateExtension::AllowEndPhase(Play().State.Get());
  // Only a multiplayer match has other players to wait for: against bots the step's end, or a
  // phase the button cannot end, shows no waiting line.
  const bool others = Play().GameState->GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer;
  // In multiplayer the line shows once the turn is finished, or in a state whose end isn't
  // allowed; in other game types it stays hidden.
  const bool shown = others && (finished || !allow);
  if (shown && phaseEndText != nullptr) phaseEndText->SetText(Text(Core::LangIds::TXT_WAITINGPLAYERS));
  SetShown(phaseEndText, shown);
}

void PhaseButtonView::OnPhaseButtonClick() {
  const auto& game = *Play().GameState;
  const PhaseBattleEnum phase = game.PhaseData->Phase;
  if (phase != PhaseBattleEnum::Planning && phase != PhaseBattleEnum::Gap) return;
  // The question is asked only in single player, in the gap phase, and when the click would end
  // the step rather than take it back. One unit with a tile to attack is enough, so the search
  // stops at the first.
  if (game.GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer && phase == PhaseBattleEnum::Gap &&
      !Play().PhaseController->FinishedTurn.Get()) {
    bool canShoot = false;
    for (const auto& [id, unit] : Play().UserPlayer().Units) {
      if (CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules::GetAvailableAttackTiles(game, *unit).Count() > 0) {
        canShoot = true;
        break;
      }
    }
    if (canShoot) {
      // The answer comes later, when this view may be gone or unbound, so it is looked up again
      // and tested before EndPhase runs. The click itself ends here.
      Platform::ObjectRef<PhaseButtonView> self(this);
      Play().Services().Views->ShowInfoPopup("", Text(Core::LangIds::TXT_ACTIVEGAP_NOTICE),
                                             Text(Core::LangIds::TXT_LET_ME_SHOOT), nullptr,
                                             Text(Core::LangIds::TXT_YES_CONTINUE),
                                             [self] {
                                               if (auto* v = self.Get(); v != nullptr && v->IsBound()) v->EndPhase();
                                             },
                                             nullptr, true);
      return;
    }
  }
  EndPhase();
}

void PhaseButtonView::EndPhase() {
  if (auto* sounds = Play().Services().Sounds) sounds->PlaySound(Core::Audio::SoundType::ReadyBtn);
  // Switched off before the request goes out: done switches it on again, and if done ran at once,
  // a later switch-off would leave the button dead.
  if (phaseButton != nullptr) phaseButton->Interactable = false;
  // Read before the request, which may change it. The new face shows what the next click does:
  // after ending, the way back; after taking back, play.
  const bool finished = Play().PhaseController->FinishedTurn.Get();
  ShowFace(finished);
  Platform::ObjectRef<PhaseButtonView> self(this);
  auto done = [self] {
    if (auto* v = self.Get(); v != nullptr && v->phaseButton != nullptr) v->phaseButton->Interactable = true;
  };
  if (finished) {
    Play().PhaseController->CancelFinishStep(done);
    StopPlaySignAnimationAndReturnToDefault();
  } else {
    Play().PhaseController->FinishStep(done);
    ShowPlaySignAnimation();
  }
}

void PhaseButtonView::ShowFace(bool play) {
  SetShown(playIcon, play);
  SetShown(backToPlayIcon, !play);
}

void PhaseButtonView::ShowPlaySignAnimation() {
  if (playSign == nullptr) return;
  KillTween(playSignSequence_);
  auto seq = TweensFor(*this).NewSequence();
  // A turn of -360 degrees ends where it began, so FastBeyond360 is needed to make the sign go
  // round. The loop has no end of its own and runs until KillTween.
  seq->Append(Tw::Tweens::LocalRotateTo(playSign->GetTransform(), {0, 0, -360}, playSignRotateTime,
                                        Tw::Tweens::RotateMode::FastBeyond360)
                  ->SetEase(Tw::Ease::InOutBack)
                  .shared_from_this());
  seq->SetLoops(-1);
  playSignSequence_ = seq;
}

void PhaseButtonView::StopPlaySignAnimationAndReturnToDefault() {
  KillTween(playSignSequence_);
  if (playSign != nullptr) playSign->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void PhaseButtonView::Update() {
  if (!IsBound() || !Live() || Play().Finished.Get() || infinityTime_ || !Play().GameState) return;
  const auto now = Now(Play());
  const double toEnd = (endTime_ - now).TotalMilliseconds();
  // Whole seconds, cut and not rounded: 2500 ms shows 2, 900 ms shows 0, and a passed end stays at
  // 0.
  const std::int64_t seconds = std::max<std::int64_t>(0, static_cast<std::int64_t>(toEnd / 1000.0));
  if (timer != nullptr) {
    std::string text = std::to_string(seconds);
    if (timer->Text() != text) timer->SetText(std::move(text));
  }
  const double total = std::floor((endTime_ - EndingPhaseTimeConfig::GetTimeStartPhase(Play())).TotalMilliseconds());
  // Kept between 0 and the phase's length in milliseconds: with a length of 30000, 31200 left
  // counts as 30000 and -200 as 0. The red threshold is compared in milliseconds too.
  double left = std::max(0.0, std::floor(toEnd));
  left = std::min(left, total);
  if (timer != nullptr) timer->SetColor(redTimeThreshold >= left ? redTimerColor : defaultTimerColor);
  if (fillImage != nullptr) fillImage->SetFillAmount(EndingPhaseTimeConfig::ShareLeft(total, left));
}
PhaseButtonView::PhaseButtonView() = default;
PhaseButtonView::~PhaseButtonView() = default;

}  // namespace Torvane::Quarn::Game::Ui
