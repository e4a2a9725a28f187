/*
 * Calls from the client reach the engine synchronously, while whatever the engine raises goes back
 * through the main queue, so listeners never run inside the call that caused the event. The order
 * of calls matters: AttachTo must come before the step methods, which read the turn and phase from
 * the match, and OnStartGame subscribes to the engine before FinishedPrepareGame starts it. A
 * shared flag ties queued events to the run that posted them. The engine is given the same state
 * object this class keeps, so the deadline and test room checks read it directly.
 */
#include "match_client/InProcessCorePlayController.h"

#include <stdexcept>

#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "model/intents/IIntent.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/fog/CalculateFilterGameState.h"

namespace Torvane::MatchClient {

namespace Net = CommonsEntity::NetworkCommunication;
using CommonsEntity::CoreGame::PhaseBattleEnum;
using CommonsEntity::CoreGame::PhaseDataEntity;
using Utils::Serializable::BinarySerialization;

InProcessCorePlayController::InProcessCorePlayController(std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state,
                                                         CommonsEntity::CoreGame::PlayerId localPlayer, IMainQueue& main,
                                                         Options options)
    : state_(std::move(state)),
      local_(std::move(localPlayer)),
      main_(main),
      clock_(options.Clock ? options.Clock : std::make_shared<ManualClock>()),
      fogFilter_(options.FogFilter),
      developerActions_(options.DeveloperActions) {
  // The engine and this class must share one clock, or moving it in PassPhaseDeadline would not be
  // seen by the engine's tick.
  options.Engine.Clock = clock_;
  engine_ = std::make_unique<CoreGameLogic::CoreRules::CoreGameController::CoreGameController>(state_,
                                                                                            std::move(options.Engine));
}

// Queued closures hold a raw pointer to this object; the flag they share outlives it and turns
// them into no-ops.
InProcessCorePlayController::~InProcessCorePlayController() { *alive_ = false; }

void InProcessCorePlayController::Post(std::function<void()> fire) {
  // The flag is tested when the closure runs, not when it is queued, so an event already waiting
  // is dropped if the transport stops before the next frame.
  main_.RunNextTime([alive = alive_, fire = std::move(fire)] {
    if (*alive) fire();
  });
}

void InProcessCorePlayController::OnStartGame() {
  if (corePlay_) corePlay_->PlayerStatuses.Clear();  // no room: no statuses
  running_ = true;
  *alive_ = true;
  // Each event is copied out of the engine's records before it is posted: the client never
  // shares an object with the authoritative side.
  engineSubs_.Add(engine_->OnRoomChangePhaseEvent, [this](const Net::OnRoomChangePhaseResponse& change) {
    // A new PhaseDataEntity is made now because the closure runs later, when the engine may
    // already have changed its own record.
    Net::OnRoomChangePhaseResponse copy(std::make_shared<PhaseDataEntity>(*change.PhaseData), change.StepNumber);
    Post([this, copy] { phaseChange_.Fire(copy); });
  });
  // The local player's reward seed reaches its own copy of the state before the planning is
  // announced, so the previews of ruin and inspiration rewards draw as the engine will; the
  // other players' seeds never leave the engine.
  engineSubs_.Add(engine_->OnPlayerRewardSeedEvent,
                  [this](const CommonsEntity::CoreGame::PlayerId& player, const Net::OnRewardSeedResponse& seed) {
                    if (player != local_) return;
                    Post([this, seed] {
                      // Checked on the main thread at firing time, since the client's state may be
                      // absent or may not hold the local player then.
                      if (!corePlay_ || !corePlay_->GameState) return;
                      const auto& players = corePlay_->GameState->Players;
                      if (!players.ContainsKey(local_)) return;
                      if (auto& round = players.At(local_)->RoundData) round->SeedReward = seed.SeedReward;
                    });
                  });
  // With the fog on, the local player gets what it may receive of each result, as a room
  // sends it; without it, the whole result.
  if (fogFilter_) {
    engineSubs_.Add(engine_->OnPlayerResultPhaseEvent,
                    [this](const CommonsEntity::CoreGame::PlayerId& player, const Net::OnResultPhaseResponse& result) {
                      if (player != local_) return;
                      Post([this, result] { resultRound_.Fire(result); });
                    });
  } else {
    engineSubs_.Add(engine_->OnResultPhaseEvent, [this](const Net::OnResultPhaseResponse& result) {
      Post([this, result] { resultRound_.Fire(result); });
    });
  }
  engineSubs_.Add(engine_->OnNotValidIntent, [this](const CommonsEntity::NotValidIntentEventArgs& e) {
    // Refusals of other players' intents stay with the engine. The fields are copied into a
    // response of its own, so the closure keeps no reference to the event's arguments.
    if (e.PlayerId != local_) return;
    OnNotValidIntentResponse response;
    response.IdIntent = e.IntentId;
    response.TypeIntent = static_cast<std::int32_t>(e.Type);
    response.Data = e.Data;
    response.PlayerId = e.PlayerId.ToString();
    Post([this, response] { notValid_.Fire(response); });
  });
}

void InProcessCorePlayController::OnQuitGame() {
  running_ = false;
  *alive_ = false;
  // Closures from the stopped run keep the old flag, which stays false. A fresh one is needed
  // because OnStartGame sets the current flag to true; reusing the old one would revive their late
  // events.
  alive_ = std::make_shared<bool>(false);
  engineSubs_.Clear();
}

void InProcessCorePlayController::FinishedPrepareGame() {
  const auto state = state_;
  const auto local = local_;
  const bool filter = fogFilter_;
  OnGamePreparedResponse prepared;
  // The closure owns the state and captures no pointer to the transport. Filtering and copying
  // happen on each call, so the client gets the state as it is when it asks, in an object it may
  // change freely.
  prepared.State = [state, local, filter] {
    return BinarySerialization::GetCopy(CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(*state, local, filter));
  };
  // Queued before the engine starts, so the prepared state is posted ahead of the events that
  // StartGame raises.
  Post([this, prepared] { gamePrepared_.Fire(prepared); });
  // The flag is not reset on quit: a repeated call posts the prepared state again but does not
  // start the engine a second time.
  if (!started_) {
    started_ = true;
    engine_->StartGame();
  }
}

void InProcessCorePlayController::EndStep(Callback done) {
  const std::int32_t turn = corePlay_->GameState->TurnInfo->TurnNumber;
  const PhaseBattleEnum phase = CorePlayStateExtension::ToPhaseBattleEnum(corePlay_->State.Get());
  // The turn and phase come from the client's copy, so the engine is told which phase the player
  // was looking at when ending it.
  engine_->ForceFinishPhase(local_, turn, phase);
  if (done) done();
}

void InProcessCorePlayController::CancelEndStep(Callback done) {
  if (done) done();
}

void InProcessCorePlayController::FinishedViewActionPhase() {
  FinishedViewActionPhase(corePlay_->GameState->TurnInfo->TurnNumber,
                          CorePlayStateExtension::ToPhaseBattleEnum(corePlay_->State.Get()));
}

void InProcessCorePlayController::FinishedViewActionPhase(std::int32_t turn, PhaseBattleEnum phase) {
  engine_->ForceFinishPhase(local_, turn, phase);
}

void InProcessCorePlayController::SendIntent(const CommonsEntity::Intents::IntentContainer& intent) {
  if (!intent.Intent) return;
  // The engine gets its own copy, so later changes to the client's intent do not reach it. An
  // empty container was dropped above.
  engine_->AddIntent(local_, BinarySerialization::GetCopy(intent.Intent));
}

void InProcessCorePlayController::CancelIntent(const Common::Guid& intentId) { engine_->CancelIntent(local_, intentId); }

void InProcessCorePlayController::Cheat(CheatKind, Callback done) {
  if (done) done();
}

void InProcessCorePlayController::ContinueAfterWin(std::function<void(bool)> done) {
  // The engine answers at once, so the callback runs before this method returns.
  const bool allowed = engine_->ContinueGameAfterWin(local_);
  if (done) done(allowed);
}

bool InProcessCorePlayController::AllowsDeveloperActions() const {
  return developerActions_ || state_->GameInfo->IsTestRoom;
}

void InProcessCorePlayController::ForceDebugFinish(bool win) {
  // Thrown before the engine is touched, so a refused call leaves the match unchanged.
  if (!AllowsDeveloperActions()) throw std::logic_error("debug finish is a developer action");
  engine_->ForceDebugFinish(win);
}

void InProcessCorePlayController::PassPhaseDeadline() {
  // Set from the deadline, not from the current time: a phase ending at 12:00:30 puts the clock at
  // 12:00:31, strictly past it. The clock must move before OnTick, which is when the engine looks
  // at it.
  clock_->Now = state_->PhaseData->TimeEndPhase + Common::TimeSpan::FromSeconds(1);
  engine_->OnTick();
}

}  // namespace Torvane::MatchClient
