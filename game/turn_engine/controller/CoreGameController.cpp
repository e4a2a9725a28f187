/*
 * Wires the modules of one match together and passes each host call on to the module that owns the
 * work. Calls that may compute or draw open a random scope on the match's stream first, so that
 * draws made deep in a module come from it. Phase changes travel through PhaseController, which
 * sets the shared Phase holder; the intent queue and the early-finish list reset themselves by
 * listening to it. The modules reach each other through this controller and share its
 * ServerGameState.
 */
#include "turn_engine/controller/CoreGameController.h"

#include "app_base/MatchRandom.h"
#include "model/state/game/GameState.h"
#include "turn_engine/CalculateAIFactory.h"
#include "turn_engine/StandardRules.h"
#include "turn_engine/controller/BotsController.h"
#include "turn_engine/controller/ForceFinishPhaseController.h"
#include "turn_engine/controller/IntentsController.h"
#include "turn_engine/controller/PhaseController.h"
#include "turn_engine/controller/PhaseResultController.h"
#include "turn_engine/controller/SeenAfterMoveController.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

namespace {
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::CompleteStatusEnum;
using Enums::ResultGameActionTypeEnum;

// A fixed fold of the battle id (FNV-1a), so a match's stream follows from its stored state.
std::int32_t SeedOf(const Common::Guid& id) {
  std::uint32_t h = 2166136261u;
  for (std::uint8_t b : id.ToByteArray()) h = (h ^ b) * 16777619u;
  // Clearing the top bit keeps the seed in 0 to 2147483647: a fold of 0x80000001 becomes 1 instead
  // of a negative number.
  return static_cast<std::int32_t>(h & 0x7fffffffu);
}
}  // namespace

// The parameter is moved from first, so the seed is read through the member. This relies on the
// declaration order in the class: the state before seed_, and seed_ before random_. Without a
// given seed the state must not be null.
CoreGameController::CoreGameController(std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state,
                                       CoreGameControllerOptions options)
    : ServerGameState(std::move(state)),
      clock_(options.Clock ? std::move(options.Clock) : std::make_shared<SystemClock>()),
      setup_(options.Setup),
      seed_(options.Seed ? *options.Seed : SeedOf(ServerGameState->IdBattle)),
      random_(seed_) {
  LinkStandardRules();
  std::shared_ptr<ICalculateAI> ai = options.AI ? std::move(options.AI) : CalculateAIFactory::Create();
  // The member hides the class of the same name in this scope, hence the keyword class in
  // make_unique here and below.
  BotsController = std::make_unique<class BotsController>(*this, std::move(ai));
  PhaseController = std::make_unique<class PhaseController>(*this);
  Intents = std::make_unique<IntentsController>(*this);
  ResultController = std::make_unique<PhaseResultController>(*this);
  ForceFinishPhaseController = std::make_unique<class ForceFinishPhaseController>(*this);
  SeenAfterMoveController = std::make_unique<class SeenAfterMoveController>(*this);
  // The raw pointer stays valid because this controller owns both the event and the module.
  // Subscribing here puts the module ahead of listeners a host adds after construction.
  OnRoomChangePhaseEvent.AddListener(
      [seen = SeenAfterMoveController.get()](const CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse& r) {
        seen->ChangePhase(r);
      });
}

// Defined here because the unique_ptr members need the complete module types, which the header
// only declares.
CoreGameController::~CoreGameController() = default;

void CoreGameController::StartGame() {
  Core::MatchRandom::Scope scope(random_);
  PhaseController->OnStartGame();
}

void CoreGameController::OnTick() {
  Core::MatchRandom::Scope scope(random_);
  // The phase clock goes first. If it switches the phase, the phase listener drops a pending bot
  // wait, so the next call cannot switch a second time in the same tick.
  PhaseController->OnTick();
  ForceFinishPhaseController->OnTick();
}

bool CoreGameController::AddIntent(const PlayerId& player, const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent) {
  Core::MatchRandom::Scope scope(random_);
  return Intents->AddIntent(player, intent);
}

bool CoreGameController::CancelIntent(const PlayerId& player, const Common::Guid& intentId) {
  return Intents->CancelIntent(player, intentId, OnNotValidIntent);
}

void CoreGameController::ForceFinishPhase(const PlayerId& player, std::int32_t numberRound, PhaseBattleEnum phase) {
  Core::MatchRandom::Scope scope(random_);
  // Only members of the match can finish a phase or leave an end time behind.
  if (!ServerGameState->Players.ContainsKey(player)) return;
  // Phase and turn must both match: a finish for Planning of turn 3 that arrives in Planning of
  // turn 4 is dropped.
  const bool current = phase == ServerGameState->PhaseData->Phase && numberRound == ServerGameState->TurnInfo->TurnNumber;
  if (!current) return;
  // Recorded before the finish is passed on, since that call may compute the planning at once and
  // the time would then come too late for it.
  if (phase == PhaseBattleEnum::Planning) ServerGameState->TurnInfo->TimePlayersEndPhase.Set(player, clock_->UtcNow());
  ForceFinishPhaseController->PlayerFinishPhase(player);
}

void CoreGameController::CancelForceFinishPhase(const PlayerId& player) {
  ForceFinishPhaseController->PlayerCancelFinishPhase(player);
  ServerGameState->TurnInfo->ClearBonusForRound(player);
}

bool CoreGameController::ContinueGameAfterWin(const PlayerId& player) {
  Core::MatchRandom::Scope scope(random_);
  auto& state = *ServerGameState;
  if (state.CompleteStatus == CompleteStatusEnum::EndRounds) return false;
  if (state.CompleteStatus != CompleteStatusEnum::ExistWinner) return false;
  const std::shared_ptr<Player>* entry = state.Players.Find(player);
  if (entry == nullptr) return false;
  if ((*entry)->ResultGameData->ResultGame != ResultGameActionTypeEnum::Win) return false;
  // Both writes must precede the switch: SwitchToNextPhase returns without effect under
  // ExistWinner, and a player whose result is not Non has intents refused outside AttackLand and
  // is not waited for in CheckEndPhase.
  state.CompleteStatus = CompleteStatusEnum::AfterWin;
  (*entry)->ResultGameData->ResultGame = ResultGameActionTypeEnum::Non;
  PhaseController->SwitchToNextPhase();
  return true;
}

void CoreGameController::ForceDebugFinish(bool win) {
  Core::MatchRandom::Scope scope(random_);
  ResultController->ForceDebugFinish(win);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
