/*
 * Runs the cycle Planning, MoveAndSync, Gap, GapReceiveAndMeleeAndUpkeep and back to Planning. A
 * phase is computed when it is left, not when it is entered: SwitchToNextPhase first computes the
 * old phase, then writes and announces the new one. Switches come from the clock in OnTick, from
 * early finishes or from a winner who plays on. The state's CompleteStatus can stop them all.
 */
#include "turn_engine/controller/PhaseController.h"

#include <stdexcept>

#include "app_base/MatchRandom.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/PhaseResultController.h"
#include "turn_engine/controller/RewardSeeds.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

namespace {
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::CompleteStatusEnum;
}  // namespace

void PhaseController::OnStartGame() {
  auto& state = *coreGameController.ServerGameState;
  // A turn number of -1 becomes turn 0; a state with another number keeps it, and starts in
  // Planning too.
  if (state.TurnInfo->TurnNumber == -1) state.TurnInfo->TurnNumber = 0;
  ChangePhase(PhaseBattleEnum::Planning);
  StartPhase();
}

void PhaseController::OnTick() {
  auto& state = *coreGameController.ServerGameState;
  if (state.CompleteStatus != CompleteStatusEnum::None && state.CompleteStatus != CompleteStatusEnum::AfterWin) {
    // Moves the end along while the match stands still. With one tick a second the remaining time
    // stays the same, and a match that is reopened does not find its deadline long past.
    state.PhaseData->TimeEndPhase = state.PhaseData->TimeEndPhase + Common::TimeSpan::FromSeconds(1);
    return;
  }
  // A tick exactly at the end time does not switch yet. A late tick switches one phase only,
  // because the new end is counted from the current time and not from the old deadline.
  if (coreGameController.Clock().UtcNow() > state.PhaseData->TimeEndPhase) SwitchToNextPhase();
}

void PhaseController::SwitchToNextPhase() {
  // A match whose end is decided computes nothing more: no early finish, tick or late call may
  // play further turns (only a winner's choice to play on reopens it, as AfterWin).
  const auto status = coreGameController.ServerGameState->CompleteStatus;
  if (status != CompleteStatusEnum::None && status != CompleteStatusEnum::AfterWin) return;
  // Opened here as well, so that a call made directly on this module draws from the match's
  // stream.
  Core::MatchRandom::Scope scope(coreGameController.Random());
  const Phase phase = coreGameController.Phase.Get();
  // The result may decide the match. The phase change below still takes place, and the status
  // check above stops the next switch.
  CalculatePhaseResult(phase);
  ChangePhase(GetNextPhase(phase));
  StartPhase();
}

void PhaseController::ChangePhase(Phase phase) {
  auto& state = *coreGameController.ServerGameState;
  // Read before anything is written, so a throw for an unsupported phase leaves the state
  // untouched.
  const float timeout = GetPhaseTimeout(phase);
  StartPhase();
  // The speed bonus measures this planning only: earlier finishes are forgotten. Each planning
  // issues the turn's reward seeds before the players hear of the phase.
  if (phase == Phase::Planning) {
    state.TurnInfo->TimePlayersEndPhase.Clear();
    RewardSeeds::Issue(state, coreGameController.Seed());
  }
  // One reading serves both times, so that a timeout of 30 gives a phase of exactly 30 seconds.
  const Common::DateTime now = coreGameController.Clock().UtcNow();
  state.PhaseData->TimeStartPhase = now;
  state.PhaseData->TimeEndPhase = now + Common::TimeSpan::FromSeconds(static_cast<double>(timeout));
  state.PhaseData->Phase = phase;
  // Setting the holder runs its listeners, which clear the finished players and the intent counts.
  // It comes after PhaseData is filled and before the events below, so a listener that reacts to
  // the announcement meets the new phase everywhere.
  coreGameController.Phase.Set(phase);
  if (phase == Phase::Planning) {
    for (const auto& [id, player] : state.Players) {
      if (!player || !player->RoundData) continue;
      coreGameController.OnPlayerRewardSeedEvent.Fire(
          id, CommonsEntity::NetworkCommunication::OnRewardSeedResponse(state.TurnInfo->TurnNumber,
                                                                       player->RoundData->SeedReward));
    }
  }
  coreGameController.OnRoomChangePhaseEvent.Fire(
      CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse(state.PhaseData, state.TurnInfo->TurnNumber));
}

PhaseController::Phase PhaseController::GetNextPhase(Phase phase) {
  switch (phase) {
    case Phase::Planning: return Phase::MoveAndSync;
    case Phase::MoveAndSync: return Phase::Gap;
    case Phase::Gap: return Phase::GapReceiveAndMeleeAndUpkeep;
    case Phase::GapReceiveAndMeleeAndUpkeep: return Phase::Planning;
  }
  throw std::runtime_error("Unsupported phase");
}

float PhaseController::GetPhaseTimeout(Phase phase) const {
  // The timers are in seconds. GameInfo, its Rules and their Timers must be present, as none is
  // checked.
  const auto& timers = *coreGameController.ServerGameState->GameInfo->Rules->Timers;
  switch (phase) {
    case Phase::Planning: return timers.TimePlanningPhase;
    case Phase::MoveAndSync: return timers.TimeMoveAndSyncPhase;
    case Phase::Gap: return timers.TimeGapPhase;
    case Phase::GapReceiveAndMeleeAndUpkeep: return timers.TimeGapReceiveAndMeleeAndUpkeepPhase;
  }
  throw std::runtime_error("Unsupported phase");
}

void PhaseController::CalculatePhaseResult(Phase phase) {
  auto& state = *coreGameController.ServerGameState;
  switch (phase) {
    case Phase::Planning:
      coreGameController.ResultController->CalculatePlaningPhase();
      return;
    // Leaving this phase computes nothing; it only lets its time pass.
    case Phase::MoveAndSync:
      return;
    case Phase::Gap:
      coreGameController.ResultController->CalculateGapPhase();
      StartPhase();
      return;
    case Phase::GapReceiveAndMeleeAndUpkeep:
      // Raised before ChangePhase enters Planning, so the seed and phase events already carry the
      // new turn: leaving turn 4 announces the planning of turn 5.
      ++state.TurnInfo->TurnNumber;
      StartPhase();
      return;
  }
  throw std::runtime_error("Phase type error");
}

// Stamps the turn's own start time, separate from the one in PhaseData. A switch calls this
// several times and the last call wins, after the phase listeners have run.
void PhaseController::StartPhase() {
  coreGameController.ServerGameState->TurnInfo->TimeStartPhase = coreGameController.Clock().UtcNow();
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
