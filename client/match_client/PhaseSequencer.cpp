/*
 * Turns the phases announced by the authority into what the player sees, one after another. A
 * phase change updates the client's phase data at once, then the phase joins a queue whose head is
 * the one on show. Running a phase sets the animation controller's PhaseState, which either queues
 * rail animations or moves corePlay.State on directly when there is nothing to show. Both queues
 * advance by events: a finished UI draw or upkeep playback ends a phase, and an end event ends an
 * animation. A map rebuild flushes the waiting phases.
 */
#include "match_client/PhaseSequencer.h"

#include <stdexcept>

#include "match_client/ICorePlayController.h"
#include "match_client/IPhaseEventLog.h"
#include "match_client/Selection.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "rules/units/PreparePlayerForTurn.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::PhaseBattleEnum;
using CommonsEntity::CoreGame::PhaseDataEntity;
using RailsAnimation = AnimationsRailsStateEventType;

// Moving and ending a phase are allowed in different states: while waiting for the other player a
// move is allowed but ending is not, and in the gap phase it is the reverse.
bool CorePlayStateExtension::AllowMove(CorePlayState state) {
  return state == CorePlayState::WaitingOtherPlayer || state == CorePlayState::PlaningPhase;
}

bool CorePlayStateExtension::AllowEndPhase(CorePlayState state) {
  return state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase;
}

// Several states share one battle phase, so converting there and back can lose detail: RangePhase
// becomes GapReceiveAndMeleeAndUpkeep, which ToCorePlayState turns into Upkeep.
PhaseBattleEnum CorePlayStateExtension::ToPhaseBattleEnum(CorePlayState state) {
  switch (state) {
    case CorePlayState::Initialize:
    case CorePlayState::LoadingScreen:
    case CorePlayState::WaitingOtherPlayer:
    case CorePlayState::PlaningPhase:
      return PhaseBattleEnum::Planning;
    case CorePlayState::MovePhase:
      return PhaseBattleEnum::MoveAndSync;
    case CorePlayState::GapPhase:
      return PhaseBattleEnum::Gap;
    default:
      return PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep;
  }
}

CorePlayState CorePlayStateExtension::ToCorePlayState(PhaseBattleEnum phase) {
  switch (phase) {
    case PhaseBattleEnum::Planning:
      return CorePlayState::PlaningPhase;
    case PhaseBattleEnum::MoveAndSync:
      return CorePlayState::MovePhase;
    case PhaseBattleEnum::Gap:
      return CorePlayState::GapPhase;
    case PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep:
      return CorePlayState::Upkeep;
  }
  // Reached only by a value outside the four enumerators, such as one cast from an integer.
  throw std::out_of_range("corePlayState");
}

// ---- PhaseController ----

void PhaseController::OnStartGame() {
  queuePhase_.clear();
  draining_ = false;
  subs_.Add(controller().GetPhaseChangeEvent(),
            [this](const CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse& change) {
              UpdatePhase(*change.PhaseData, change.StepNumber, false);
            });
  subs_.Add(corePlay.FinishedDrawUIState, [this](const PhaseBattleEnum& phase) {
    // The last phase of the turn is shown until its playback (range, melee, upkeep) is done,
    // not when it begins: `FinishedUpkeepPlayback` ends it.
    if (phase == PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep) return;
    // A stale end (of a phase a map rebuild already took out) must not end the phase now shown.
    if (!queuePhase_.empty() && queuePhase_.front() == phase) EndPhase();
  });
  subs_.Add(corePlay.MapEvents, [this](const MapEventType& type, const std::any&) {
    if (type == MapEventType::Init) EndAllQueuePhase();
  });
  corePlay.GameState->TurnInfo->StartPhase();
}

// Clearing the queue and the subscriptions together keeps late events from starting phases of a
// match that has ended.
void PhaseController::OnQuitGame() {
  queuePhase_.clear();
  draining_ = false;
  subs_.Clear();
  if (corePlay.Selection) corePlay.Selection->DeSelectAll();
}

// With `reset` the queue is emptied first, so the new phase becomes the head and runs at once. If
// MoveAndSync is on show and Gap arrives, the queue becomes MoveAndSync, Gap without a reset, but
// just Gap with one.
void PhaseController::UpdatePhase(const PhaseDataEntity& phase, std::int32_t stepNumber, bool reset) {
  if (reset) queuePhase_.clear();
  // Kept even when the method returns early below, so ForceSwitchToCorrectPhase can apply the
  // phase once the client has left the loading states.
  ServerPhaseEntity = phase;
  const CorePlayState state = corePlay.State.Get();
  if (corePlay.Finished.Get() || state == CorePlayState::Initialize || state == CorePlayState::LoadingScreen) return;
  // Must precede running the phase, since RunPhase copies this number into TurnInfo when planning
  // begins.
  corePlay.TurnNumber.Set(stepNumber);
  auto& data = *corePlay.GameState->PhaseData;
  data.Phase = phase.Phase;
  data.TimeStartPhase = phase.TimeStartPhase;
  data.TimeEndPhase = phase.TimeEndPhase;
  CheckAndNextRunPhase(phase.Phase);
  if (phase.Phase == PhaseBattleEnum::Planning && corePlay.Services().Sounds) {
    corePlay.Services().Sounds->PlaySound(Core::Audio::SoundType::TurnStart);
  }
  corePlay.GameState->TurnInfo->StartPhase();
}

// The check of the head makes a repeated or late call harmless to whichever phase is then on show.
void PhaseController::FinishedUpkeepPlayback() {
  if (!queuePhase_.empty() && queuePhase_.front() == PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep) EndPhase();
}

// Applies the last announced phase again with the turn number the client already holds. If that
// phase is still queued, it is not queued a second time.
void PhaseController::ForceSwitchToCorrectPhase() { UpdatePhase(ServerPhaseEntity, corePlay.TurnNumber.Get(), false); }

bool PhaseController::IsServerOnFinishPhase() const {
  return ServerPhaseEntity.Phase == PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep;
}

// A phase is in the queue at most once. A size of 1 after the push means nothing was on show, so
// the phase starts now; otherwise EndPhase starts it when its turn comes.
void PhaseController::CheckAndNextRunPhase(PhaseBattleEnum phase) {
  for (const PhaseBattleEnum queued : queuePhase_) {
    if (queued == phase) return;
  }
  queuePhase_.push_back(phase);
  if (queuePhase_.size() == 1) RunPhase(phase);
}

void PhaseController::EndPhase() {
  // During a drain the loop in EndAllQueuePhase owns the queue. The phases it runs fire
  // FinishedDrawUIState, and an end accepted from there would remove a phase that has not run yet.
  if (draining_ || queuePhase_.empty()) return;
  queuePhase_.pop_front();
  if (!queuePhase_.empty()) RunPhase(queuePhase_.front());
}

// With MoveAndSync, Gap and GapReceiveAndMeleeAndUpkeep queued, MoveAndSync is dropped and the
// other two run straight after each other, without waiting for their playback.
void PhaseController::EndAllQueuePhase() {
  // The head is being shown already (it was run when it reached the head); the rebuilt map
  // supersedes its playback. Every phase behind it runs once, in the order received.
  if (queuePhase_.empty()) return;
  queuePhase_.pop_front();
  draining_ = true;
  try {
    while (!queuePhase_.empty()) {
      const PhaseBattleEnum phase = queuePhase_.front();
      queuePhase_.pop_front();
      RunPhase(phase);
    }
  } catch (...) {
    // Left set, the flag would make EndPhase ignore every later end and the queue would stall.
    draining_ = false;
    throw;
  }
  draining_ = false;
}

void PhaseController::SetCityIndicators(bool show) {
  const MapEventType type = show ? MapEventType::ShowIndicator : MapEventType::HideIndicator;
  for (const auto& [id, player] : corePlay.GameState->Players) {
    for (const auto& [cityId, city] : player->Cities) corePlay.MapEvents.Fire(type, std::any(city));
  }
}

void PhaseController::RunPhase(PhaseBattleEnum phase) {
  // The battle log sees the copy as the phase finds it.
  if (IPhaseEventLog* log = corePlay.Services().PhaseEventLog) log->LogState(corePlay.GameState, phase, corePlay.PlayerId);
  auto& state = *corePlay.GameState;
  auto& animation = *corePlay.AnimationController;
  switch (phase) {
    case PhaseBattleEnum::Planning:
      for (const auto& [id, player] : state.Players) CoreGameLogic::CoreRules::PreparePlayerForTurn::PreparePlayer(state, *player);
      FinishedTurn.Set(false);
      // Set before PhaseState, because the animation controller compares this number with
      // RoundOnBeginGame to choose whether to show the new-turn animations.
      state.TurnInfo->TurnNumber = corePlay.TurnNumber.Get();
      animation.PhaseState.Set(CorePlayState::PlaningPhase);
      corePlay.DayPart.Set(DayPart::Day);
      // The handler added in OnStartGame ends the phase on this event, so planning does not hold
      // up the queue behind it.
      corePlay.FinishedDrawUIState.Fire(PhaseBattleEnum::Planning);
      SetCityIndicators(true);
      break;
    // No FinishedDrawUIState is fired here, unlike in the other cases, so the phase stays at the
    // head while its moves are shown.
    case PhaseBattleEnum::MoveAndSync:
      animation.PhaseState.Set(CorePlayState::MovePhase);
      corePlay.Services().Views->HidePopup();
      corePlay.Selection->DeSelectAll();
      SetCityIndicators(false);
      break;
    case PhaseBattleEnum::Gap:
      FinishedTurn.Set(false);
      animation.PhaseState.Set(CorePlayState::GapPhase);
      corePlay.FinishedDrawUIState.Fire(PhaseBattleEnum::Gap);
      SetCityIndicators(true);
      break;
    case PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep:
      SetCityIndicators(true);
      corePlay.Selection->DeSelectAll();
      // One battle phase covers three client states. Range comes first; melee and upkeep need
      // their own PhaseState changes later.
      animation.PhaseState.Set(CorePlayState::RangePhase);
      // Other listeners get this event, but the handler in OnStartGame skips it for this phase,
      // which waits for FinishedUpkeepPlayback.
      corePlay.FinishedDrawUIState.Fire(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);
      break;
  }
}

void PhaseController::FinishStep(Callback done) {
  // Nothing is ordered after the end of the step: what was selected is let go.
  corePlay.Selection->DeSelectAll();
  FinishedTurn.Set(true);
  // Read once before the step is sent, so the Before and After events name the same phase even if
  // the state changes in between. Any state other than PlaningPhase counts as the gap.
  const bool planning = corePlay.State.Get() == CorePlayState::PlaningPhase;
  corePlay.GameTurnEvents.Fire(planning ? GameTurnEventType::BeforeEndPlaningPhase : GameTurnEventType::BeforeEndGapPhase);
  IMainQueue* main = corePlay.Services().Main;
  // The callback holds the queue pointer and `done` but not `this`, so it does not depend on this
  // controller when the reply comes. An empty `done` is skipped.
  controller().EndStep([main, done = std::move(done)] {
    if (done) main->RunInMain(done);
  });
  // Fires as soon as EndStep returns, which is not a sign that `done` has run.
  corePlay.GameTurnEvents.Fire(planning ? GameTurnEventType::AfterEndPlaningPhase : GameTurnEventType::AfterEndGapPhase);
}

// The turn is marked unfinished right away, without waiting for the reply.
void PhaseController::CancelFinishStep(Callback done) {
  FinishedTurn.Set(false);
  IMainQueue* main = corePlay.Services().Main;
  controller().CancelEndStep([main, done = std::move(done)] {
    if (done) main->RunInMain(done);
  });
}

// ---- AnimationController ----

void AnimationController::OnStartGame() {
  queueActions_.clear();
  // The values are reset before the handlers are added, so this reset does not reach
  // OnPhaseStateChange.
  PhaseState.Set(CorePlayState::Initialize);
  AnimationRailsBarPhaseState.Set(RailsAnimation::None);
  subs_.Add(PhaseState, [this](auto&, const CorePlayState& state, const CorePlayState&) { OnPhaseStateChange(state); });
  subs_.Add(AnimationRailsBarPhaseEndEvent, [this](const RailsAnimation& ended) { EndAnimation(ended); });
  subs_.Add(AnimationRailsBarPhaseStartEvent, [this](const RailsAnimation& started) {
    if (started == RailsAnimation::NewTurnShow) {
      corePlay.Services().Views->Show(Core::View::ViewType::Popup_NewTurnPopup, nullptr, Core::View::ViewLayer::Popups,
                                      true);
    }
  });
}

void AnimationController::OnQuitGame() {
  queueActions_.clear();
  subs_.Clear();
}

// The head of the queue is the running animation. On an idle queue, UpkeepHide followed by
// NewTurnShow starts UpkeepHide at once and leaves NewTurnShow waiting for its end.
void AnimationController::AddAndRunAnimationIfNeed(RailsAnimation type) {
  queueActions_.push_back(type);
  if (queueActions_.size() == 1) RunAnimation(type);
}

void AnimationController::RunAnimation(RailsAnimation type) {
  // Set before the start event, so listeners of that event already read the new animation from the
  // state.
  AnimationRailsBarPhaseState.Set(type);
  AnimationRailsBarPhaseStartEvent.Fire(type);
}

// Moves corePlay.State on for the animations that complete a transition, then starts the next in
// the queue. Planning is reached at the end of NewTurnHide, not of NewTurnShow.
void AnimationController::EndAnimation(RailsAnimation ended) {
  switch (ended) {
    case RailsAnimation::NewTurnHide:
      corePlay.State.Set(CorePlayState::PlaningPhase);
      break;
    case RailsAnimation::MoveShow:
      corePlay.State.Set(CorePlayState::MovePhase);
      break;
    case RailsAnimation::MoveHide:
      corePlay.State.Set(CorePlayState::GapPhase);
      break;
    case RailsAnimation::RangeShow:
      corePlay.State.Set(CorePlayState::RangePhase);
      break;
    case RailsAnimation::MeleeShow:
      corePlay.State.Set(CorePlayState::MeleePhase);
      break;
    case RailsAnimation::UpkeepShow:
      corePlay.State.Set(CorePlayState::Upkeep);
      break;
    default:
      break;
  }
  if (queueActions_.empty()) return;
  // The head is removed whatever `ended` names, so each started animation must report its end
  // exactly once.
  queueActions_.pop_front();
  if (queueActions_.empty()) {
    AnimationRailsBarPhaseState.Set(RailsAnimation::None);
  } else {
    RunAnimation(queueActions_.front());
  }
}

// Where there is something to show, corePlay.State is left alone here and follows later from
// EndAnimation; where there is nothing, it is set at once so the match does not wait for an
// animation.
void AnimationController::OnPhaseStateChange(CorePlayState state) {
  switch (state) {
    case CorePlayState::PlaningPhase: {
      const auto& game = *corePlay.GameState;
      // The opening round skips the new-turn animations. With RoundOnBeginGame at 1, turn 1 goes
      // straight to planning and turn 2 queues UpkeepHide and NewTurnShow.
      if (game.GameInfo->RoundOnBeginGame >= game.TurnInfo->TurnNumber) {
        corePlay.State.Set(CorePlayState::PlaningPhase);
      } else {
        AddAndRunAnimationIfNeed(RailsAnimation::UpkeepHide);
        AddAndRunAnimationIfNeed(RailsAnimation::NewTurnShow);
      }
      break;
    }
    case CorePlayState::MovePhase:
      // Fired directly, past the queue, so listeners learn that planning ended even when there are
      // no moves to show.
      AnimationRailsBarPhaseStartEvent.Fire(RailsAnimation::PlaningPhaseEnded);
      if (Empty(CorePlayState::MovePhase)) {
        corePlay.State.Set(CorePlayState::MovePhase);
      } else {
        AddAndRunAnimationIfNeed(RailsAnimation::MoveShow);
      }
      break;
    case CorePlayState::GapPhase:
      // Asks about the move phase, not the gap: MoveHide is needed only if there were moves to
      // show.
      if (Empty(CorePlayState::MovePhase)) {
        corePlay.State.Set(CorePlayState::GapPhase);
      } else {
        AddAndRunAnimationIfNeed(RailsAnimation::MoveHide);
      }
      break;
    case CorePlayState::RangePhase:
      if (Empty(CorePlayState::RangePhase)) {
        corePlay.State.Set(CorePlayState::RangePhase);
      } else {
        AddAndRunAnimationIfNeed(RailsAnimation::RangeShow);
      }
      break;
    case CorePlayState::MeleePhase:
      // Queued ahead of MeleeShow so the range display is taken down first; it is left out when
      // there was no range fire to show.
      if (!Empty(CorePlayState::RangePhase)) AddAndRunAnimationIfNeed(RailsAnimation::RangeHide);
      if (Empty(CorePlayState::MeleePhase)) {
        corePlay.State.Set(CorePlayState::MeleePhase);
      } else {
        AddAndRunAnimationIfNeed(RailsAnimation::MeleeShow);
      }
      break;
    case CorePlayState::Upkeep:
      AddAndRunAnimationIfNeed(RailsAnimation::MeleeHide);
      // Upkeep has no shortcut: corePlay.State becomes Upkeep when this animation ends, after
      // MeleeHide has had its turn.
      AddAndRunAnimationIfNeed(RailsAnimation::UpkeepShow);
      break;
    default:
      break;
  }
}

}  // namespace Torvane::MatchClient
