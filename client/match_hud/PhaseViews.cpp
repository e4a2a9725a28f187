#include "match_hud/PhaseViews.h"

#include <algorithm>
#include <cmath>

#include "app/LangIds.h"
#include "match_client/ICorePlayController.h"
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

namespace {
Tw::TweenManager& TweensFor(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }
void SetShown(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void SetShown(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void KillTween(Tw::TweenPtr& tween) {
  if (tween) tween->Kill();
  tween.reset();
}
Common::DateTime Now(const CorePlay& play) { return play.CoreController->GetTimeNow(); }
}  // namespace

// ---- EndingPhaseTimeConfig ----

Common::DateTime EndingPhaseTimeConfig::GetTimeEndPhase(const CorePlay& play) const {
  const auto& phase = *play.GameState->PhaseData;
  if (play.State.Get() == CorePlayState::PlaningPhase && !phase.IsInfinity) {
    return phase.TimeEndPhase - Common::TimeSpan::FromSeconds(bufferTimeInPlaningPhase);
  }
  return phase.TimeEndPhase;
}

bool EndingPhaseTimeConfig::IsInfinityTime(const CorePlay& play) { return play.GameState->PhaseData->IsInfinity; }

Common::DateTime EndingPhaseTimeConfig::GetTimeStartPhase(const CorePlay& play) {
  return play.GameState->PhaseData->TimeStartPhase;
}

std::int64_t EndingPhaseTimeConfig::GetTimeToEndPhaseInSeconds(const CorePlay& play) const {
  const double seconds = (GetTimeEndPhase(play) - Now(play)).TotalSeconds();
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds));
}

float EndingPhaseTimeConfig::ShareLeft(double totalMilliseconds, double leftMilliseconds) {
  if (totalMilliseconds <= 0) return 0;
  return static_cast<float>(std::clamp(leftMilliseconds, 0.0, totalMilliseconds) / totalMilliseconds);
}

// ---- PhaseButtonView ----

void PhaseButtonView::MissingReferences(std::vector<std::string>& out) const {
  Require(phaseButton, "phaseButton", out);
  Require(timer, "timer", out);
  Require(playSign, "playSign", out);
  Require(fillImage, "fillImage", out);
}

void PhaseButtonView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChange(s); });
  // UpdateForInfinityTime
  infinityTime_ = EndingPhaseTimeConfig::IsInfinityTime(Play());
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
  if (phaseButton != nullptr) phaseButton->Interactable = CorePlayStateExtension::AllowEndPhase(Play().State.Get());
}

void PhaseButtonView::UpdateButtonColor() {
  const bool finished = Play().PhaseController->FinishedTurn.Get();
  const bool allow = CorePlayStateExtension::AllowEndPhase(Play().State.Get());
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
  const bool shown = finished || !allow;
  if (shown && phaseEndText != nullptr) phaseEndText->SetText(Text(Core::LangIds::TXT_WAITINGPLAYERS));
  SetShown(phaseEndText, shown);
}

void PhaseButtonView::OnPhaseButtonClick() {
  const auto& game = *Play().GameState;
  const PhaseBattleEnum phase = game.PhaseData->Phase;
  if (phase != PhaseBattleEnum::Planning && phase != PhaseBattleEnum::Gap) return;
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
  if (phaseButton != nullptr) phaseButton->Interactable = false;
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
  const std::int64_t seconds = std::max<std::int64_t>(0, static_cast<std::int64_t>(toEnd / 1000.0));
  if (timer != nullptr) {
    std::string text = std::to_string(seconds);
    if (timer->Text() != text) timer->SetText(std::move(text));
  }
  const double total = std::floor((endTime_ - EndingPhaseTimeConfig::GetTimeStartPhase(Play())).TotalMilliseconds());
  double left = std::max(0.0, std::floor(toEnd));
  left = std::min(left, total);
  if (timer != nullptr) timer->SetColor(redTimeThreshold >= left ? redTimerColor : defaultTimerColor);
  if (fillImage != nullptr) fillImage->SetFillAmount(EndingPhaseTimeConfig::ShareLeft(total, left));
}

// ---- EndingPhaseAnimationView ----

void EndingPhaseAnimationView::MissingReferences(std::vector<std::string>& out) const {
  Require(overlayImage, "overlayImage", out);
  Require(countDownLabel, "countDownLabel", out);
  Require(endingLabel, "endingLabel", out);
}

void EndingPhaseAnimationView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChange(s); });
  HideLabels();
}

void EndingPhaseAnimationView::OnUnbind() { KillTween(endSequence_); }

void EndingPhaseAnimationView::OnStateChange(CorePlayState state) {
  if (state == CorePlayState::PlaningPhase) {
    endingTime_ = endingPhaseTimeConfig.GetTimeEndPhase(Play());
    lastShowSecond_ = 0;
    startedOverlayAnimation_ = false;
    timeUpShown_ = false;
    infiniteTime_ = EndingPhaseTimeConfig::IsInfinityTime(Play());
    return;
  }
  if (Play().Selection) Play().Selection->UnblockSelection();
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
  t.SetLocalScale({1, 1, 1});
  auto seq = TweensFor(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, 2, scaleUpInSec));
  seq->Append(Tw::Tweens::ScaleTo(t, 1, scaleDownInSec));
}

void EndingPhaseAnimationView::ShowEndLabel() {
  SetShown(countDownLabel, false);
  SetShown(endingLabel, true);
  if (endingLabel != nullptr) ShowLabelAnimation(*endingLabel);
  playingSound_ = false;
}

void EndingPhaseAnimationView::Update() {
  if (!IsBound() || !Live() || Play().State.Get() != CorePlayState::PlaningPhase || infiniteTime_) return;
  const auto now = Now(Play());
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
      countDownLabel->SetText(Text(Core::LangIds::TXT_TIME_IS_UP));
      ShowLabelAnimation(*countDownLabel);
    }
    KillTween(endSequence_);
    Platform::ObjectRef<EndingPhaseAnimationView> self(this);
    endSequence_ = TweensFor(*this).DelayedCall(
        delayBeforeEndLabelAppear,
        [self] {
          if (auto* v = self.Get()) v->ShowEndLabel();
        },
        &Object());
  }
}

// ---- TurnTimerView ----

void TurnTimerView::MissingReferences(std::vector<std::string>& out) const {
  Require(activeColoredZone, "activeColoredZone", out);
  Require(warningColoredZone, "warningColoredZone", out);
  Require(standByColoredZone, "standByColoredZone", out);
  Require(bonusColoredZone, "bonusColoredZone", out);
  Require(timeValueLabel, "timeValueLabel", out);
}

void TurnTimerView::OnBind() {
  if (!Live()) return;
  isInfinityTurnTime_ = EndingPhaseTimeConfig::IsInfinityTime(Play());
  SetShown(timeValueLabel, !isInfinityTurnTime_);
  if (!isInfinityTurnTime_) {
    Tick();  // at once, then every second while bound
  } else {
    for (auto* zone : {bonusColoredZone, warningColoredZone, activeColoredZone}) SetShown(zone, false);
    SetShown(standByColoredZone, true);
    SetShown(bonusIndicator, false);
    SetShown(endBonusTimeMarker, false);
  }
}

void TurnTimerView::Tick() {
  UpdateTimerState();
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
  if (phase.Phase == PhaseBattleEnum::Planning) b = bonus->PlanningTime;
  if (phase.Phase == PhaseBattleEnum::Gap) b = bonus->ShootingTimer;
  catchBonusDurationInSeconds = b;
  if (b > 0 && phaseElapsedInSeconds < b) {
    catchBonusElapsedInSeconds = b - phaseElapsedInSeconds;
    catchRemainingBonusInSeconds = phaseElapsedInSeconds;
  } else {
    catchBonusElapsedInSeconds = catchRemainingBonusInSeconds = 0;
  }
  if (timeValueLabel != nullptr) {
    timeValueLabel->SetText(phaseRemainingInSeconds > 0
                                ? std::to_string(static_cast<long long>(std::nearbyint(phaseRemainingInSeconds)))
                                : std::string("0"));
  }
  UpdateTimeIndication();
  UpdateBonusIndicator();
}

void TurnTimerView::UpdateTimeIndication() {
  const float part = phaseDurationInSeconds > 0 ? 1 - phaseElapsedInSeconds / phaseDurationInSeconds : 0;
  for (auto* zone : {bonusColoredZone, warningColoredZone, activeColoredZone, standByColoredZone}) SetShown(zone, false);
  if (part > partOfValueForBeginTransferZones) {
    ShowActiveColoredZone(part);
    if (activeColoredZone != nullptr) activeColoredZone->SetAlpha(1);
  } else if (part > partOfValueForEndTransferZones) {
    ShowActiveColoredZone(part);
    if (activeColoredZone != nullptr) {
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
    if (!isBonusTimeMarkerPositionInstalled_ && endBonusTimeMarker != nullptr) {
      auto& t = endBonusTimeMarker->GetTransform();
      const auto e = t.LocalEulerAngles();
      const float share = phaseDurationInSeconds > 0 ? catchBonusDurationInSeconds / phaseDurationInSeconds : 0;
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

// ---- SwitchPhaseView ----

namespace {
// The wheel's name of the phase a switch animation leads to.
std::int32_t PhaseNameKey(std::string_view animation) {
  if (animation == "SwichToMove") return Core::StringHelper::Hash("TXT_PHASBAR_MOVE");
  if (animation == "SwichToRange") return Core::StringHelper::Hash("TXT_VIEW_PHASE_RANGE");
  if (animation == "SwichToCombat") return Core::StringHelper::Hash("TXT_VIEW_PHASE_COMBAT");
  return Core::StringHelper::Hash("TXT_VIEW_PHASE_PLAN");
}
}  // namespace

void SwitchPhaseView::MissingReferences(std::vector<std::string>& out) const { Require(hightLight, "hightLight", out); }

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
  queueAnimations_.clear();
}

void SwitchPhaseView::OnStateChange(CorePlayState state) {
  const Platform::Color* colour = nullptr;
  const auto& game = *Play().GameState;
  switch (state) {
    case CorePlayState::PlaningPhase:
      colour = &planPhaseHighlightColor;
      if (game.GameInfo->MaxCountStep - (game.TurnInfo->TurnNumber + 3) == 0) ShowLeftThreeStepsAnimation();
      if (game.TurnInfo->TurnNumber == 0) {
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
      colour = &shootPhaseHighlightColor;
      break;
    case CorePlayState::MeleePhase:
      colour = &fightingPhaseHighlightColor;
      SetAnimation("SwichToCombat");
      break;
    default:
      break;
  }
  if (colour == nullptr || hightLight == nullptr) return;
  KillTween(highLightSequence_);
  auto& t = hightLight->GetTransform();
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
    namePhase->SetText(Text(PhaseNameKey(name)));
  }
  queueAnimations_.push_back(name);
  if (queueAnimations_.size() == 1) RunQueueAnimation();
}

void SwitchPhaseView::RunQueueAnimation() {
  if (queueAnimations_.empty()) return;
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
  if (!queueAnimations_.empty()) {
    const std::string removed = queueAnimations_.front();
    queueAnimations_.pop_front();
    if (queueAnimations_.empty() && removed == "SwichToPlan") {
      Play().ActionPhaseEvent.Fire(MatchClient::ActionPhaseEventType::WheelAnimationEnded);
    }
  }
  RunQueueAnimation();
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
EndingPhaseAnimationView::EndingPhaseAnimationView() = default;
EndingPhaseAnimationView::~EndingPhaseAnimationView() = default;
PhaseButtonView::PhaseButtonView() = default;
PhaseButtonView::~PhaseButtonView() = default;
SwitchPhaseView::SwitchPhaseView() = default;
SwitchPhaseView::~SwitchPhaseView() = default;
TurnTimerView::TurnTimerView() = default;
TurnTimerView::~TurnTimerView() = default;

}  // namespace Torvane::Quarn::Game::Ui
