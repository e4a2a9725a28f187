/*
 * Plays the opening and closing of one playback phase's icon in the rails bar and answers each
 * request with AnimationRailsBarPhaseEndEvent. A show widens the icon, slides its label in and
 * starts the dots; a hide reverses the slide and stops the dots when it ends. Both use sequence_,
 * and starting either kills the one before, which makes that one answer first. The Upkeep icon
 * does not slide: its show is a plain wait and its hide answers at once.
 */
#include "match_hud/RailsPhaseIconView.h"

#include "match_hud/Rails.h"
#include "match_hud/RailsHelpers.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/WaitingView.h"
#include "app/LangIds.h"
#include "data_keepers/ToText.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/city/City.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/enums/UnitEventType.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"
#include "match_client/CameraCinematic.h"
#include "match_client/MatchServices.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {

namespace Tw = Platform::Tweening;
using MatchClient::RailsAnimationStateEnum;
using RailsAnimation = AnimationsRailsStateEventType;
using RailsHelpers::RailsTweens;
using RailsHelpers::SetLocalX;
using RailsHelpers::SetRailsState;
using RailsHelpers::SetWidth;

void RailsPhaseIconView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

// Makes one of three dots larger, chosen by index. With size 150, index 1 gives a normal dot, one
// at 150% and a normal dot; an index other than 0 or 1 enlarges the last.
std::string RailsPhaseIconView::DotPattern(int index, int size) {
  const std::string big = "<size=" + std::to_string(size) + "%>.</size>";
  if (index == 0) return big + "..";
  if (index == 1) return "." + big + ".";
  return ".." + big;
}

void RailsPhaseIconView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState&, const CorePlayState&) { Recolour(); });
  // 0 stands for no text: a state without a case below gets an empty label.
  std::int32_t key = 0;
  switch (state) {
    case CorePlayState::MovePhase: key = Core::LangIds::TXT_PHASBAR_MOVE; break;
    case CorePlayState::RangePhase: key = Core::LangIds::TXT_PHASBAR_RANGED; break;
    case CorePlayState::MeleePhase: key = Core::LangIds::TXT_PHASBAR_MELEE; break;
    case CorePlayState::Upkeep: key = Core::LangIds::TXT_PHASBAR_UPKEEP; break;
    default: break;
  }
  if (labelText != nullptr) labelText->SetText(key != 0 ? Text(key) : std::string());
  Reset();
}

// Clears isActive_ first so that the dots do not schedule another step. Killing the sequence last
// still answers a show or hide that was under way.
void RailsPhaseIconView::OnUnbind() {
  isActive_ = false;
  if (dots_) dots_->Kill();
  dots_.reset();
  StopSequence();
}

void RailsPhaseIconView::StopSequence() {
  // Killing runs the finish hook of a sequence that has not answered yet.
  if (auto s = std::move(sequence_)) s->Kill();
}

void RailsPhaseIconView::Recolour() {
  const auto& colour = Play().State.Get() == state ? activeColor : notActiveColor;
  if (image != nullptr) image->SetColor(colour);
  // The background copies the icon's colour, and falls back to the chosen one when there is no
  // icon image.
  if (bgImage != nullptr) bgImage->SetColor(image != nullptr ? image->GetColor() : colour);
}

// Puts the icon in its closed state: normal width, label moved left and transparent, first dot
// large. A show calls it after StopSequence, so an old slide cannot write over these values.
void RailsPhaseIconView::Reset() {
  if (mainViewRect != nullptr) SetWidth(*mainViewRect, normalStateWidth);
  if (labelGroup != nullptr) {
    SetLocalX(labelGroup->GetTransform(), -phaseStateWidth);
    labelGroup->Alpha = 0;
  }
  currentIndexDot_ = 0;
  if (dotText != nullptr) dotText->SetText(DotPattern(0, dotSize));
  SetRailsState(Play(), RailsAnimationStateEnum::RebuildMain);
}

Tw::TweenPtr RailsPhaseIconView::RunShowAnimationPhase(RailsAnimation kind) {
  StopSequence();
  Reset();
  auto seq = RailsTweens(*this).NewSequence();
  // The sequence is handed back paused and nothing here resumes it; playing it is up to the
  // caller.
  seq->Pause();
  CorePlay* play = Model();
  // Shared between copies of the hook, so the request is answered once however often the hook is
  // run or copied.
  auto answered = std::make_shared<bool>(false);
  // Answering on kill rather than on completion covers an interrupted show too.
  seq->OnKill([play, kind, answered] {
    if (*answered) return;
    *answered = true;
    play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
  });
  if (state == CorePlayState::Upkeep) {
    seq->AppendInterval(0.9f);
    sequence_ = seq;
    return seq;
  }
  // Set after StopSequence, since killing a running hide clears this flag and the dots would then
  // stop at their first step.
  isActive_ = true;
  if (mainViewRect != nullptr) seq->Append(Tw::Tweens::WidthTo(*mainViewRect, phaseStateWidth, contentTimeMoveDeltaX));
  if (labelGroup != nullptr) {
    seq->Append(Tw::Tweens::LocalMoveXTo(labelGroup->GetTransform(), moveXPosEnd, labelTimeMoveX));
    seq->Join(Tw::Tweens::FadeTo(*labelGroup, 1, labelTimeFadeIn));
  }
  seq->AppendInterval(delayBeforeHide);
  seq->OnStart([play] { SetRailsState(*play, RailsAnimationStateEnum::StartMoveSpace); });
  seq->OnComplete([play] { SetRailsState(*play, RailsAnimationStateEnum::StopMoveSpace); });
  sequence_ = seq;
  StepDots();
  return seq;
}

// Unlike the show, this sequence is not paused or returned. The dots go on until it ends, because
// isActive_ is cleared in its kill hook.
void RailsPhaseIconView::RunHideAnimationPhase(RailsAnimation kind) {
  if (state == CorePlayState::Upkeep) {
    Play().AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
    return;
  }
  StopSequence();
  auto seq = RailsTweens(*this).NewSequence();
  CorePlay* play = Model();
  // The view may be gone when the hook runs; the answer is still sent through the match.
  Platform::ObjectRef<RailsPhaseIconView> self(this);
  auto answered = std::make_shared<bool>(false);
  seq->OnKill([play, kind, answered, self] {
    if (*answered) return;
    *answered = true;
    if (auto* v = self.Get()) v->isActive_ = false;
    play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
  });
  if (mainViewRect != nullptr) seq->Join(Tw::Tweens::WidthTo(*mainViewRect, normalStateWidth, contentTimeMoveDeltaX));
  if (labelGroup != nullptr) {
    seq->Join(Tw::Tweens::LocalMoveXTo(labelGroup->GetTransform(), -200, labelTimeMoveX));
    seq->Join(Tw::Tweens::FadeTo(*labelGroup, 0, labelTimeFadeOut));
  }
  seq->OnStart([play] { SetRailsState(*play, RailsAnimationStateEnum::StartMoveSpace); });
  seq->OnComplete([play] { SetRailsState(*play, RailsAnimationStateEnum::StopMoveSpace); });
  sequence_ = seq;
}

// Draws the current pattern and schedules the next step, so the index runs 0, 1, 2, 0 every
// dotReplaceTime. The chain ends at the first step that finds isActive_ false.
void RailsPhaseIconView::StepDots() {
  if (!isActive_) {
    dots_.reset();
    return;
  }
  if (dotText != nullptr) dotText->SetText(DotPattern(currentIndexDot_, dotSize));
  Platform::ObjectRef<RailsPhaseIconView> self(this);
  dots_ = RailsTweens(*this).DelayedCall(
      dotReplaceTime,
      [self] {
        auto* v = self.Get();
        if (v == nullptr) return;
        v->currentIndexDot_ = (v->currentIndexDot_ + 1) % 3;
        v->StepDots();
      },
      &Object());
}
RailsPhaseIconView::RailsPhaseIconView() = default;
RailsPhaseIconView::~RailsPhaseIconView() = default;

}  // namespace Torvane::Quarn::Game::RailsBar
