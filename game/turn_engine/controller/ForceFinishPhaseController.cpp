/*
 * Collects the players who are done with the current phase and switches to the next one when
 * nobody is left to wait for. The switch happens inside the finishing call, or after a countdown
 * run by OnTick when bots take part in a multiplayer planning. A phase change from whatever cause
 * empties the list and drops the countdown.
 */
#include "turn_engine/controller/ForceFinishPhaseController.h"

#include <algorithm>

#include "app_base/RandomGenerator.h"
#include "model/state/game/GameState.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/PhaseController.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

namespace {
using namespace CommonsEntity::CoreGame;
using Enums::ResultGameActionTypeEnum;
}  // namespace

ForceFinishPhaseController::ForceFinishPhaseController(CoreGameController& controller) : CoreGameModule(controller) {
  using Phase = Common::DataKeepers::Holder<PhaseBattleEnum>;
  controller.Phase.AddListener(
      Phase::Listener([this](Phase&, const PhaseBattleEnum&, const PhaseBattleEnum&) { OnPhaseChanged(); }), true);
}

// A countdown that outlived its phase, for example when the phase timer ran out first, would cut
// the following phase short.
void ForceFinishPhaseController::OnPhaseChanged() {
  finishedPhasePlayersId_.clear();
  delayBeforeSwitch_ = 0;
  waitingBotTurn_ = false;
}

void ForceFinishPhaseController::PlayerFinishPhase(const PlayerId& player) {
  if (std::find(finishedPhasePlayersId_.begin(), finishedPhasePlayersId_.end(), player) !=
      finishedPhasePlayersId_.end()) {
    return;
  }
  finishedPhasePlayersId_.push_back(player);
  if (!CheckEndPhase()) return;
  const auto& state = *coreGameController.ServerGameState;
  bool anyBot = false;
  for (const auto& [id, p] : state.Players) {
    // A player with a standing Win holds back the early switch; ContinueGameAfterWin clears that
    // result and switches by itself.
    if (p->ResultGameData->ResultGame == ResultGameActionTypeEnum::Win) return;
    anyBot = anyBot || p->TypePlayer == TypePlayerEnum::Bot;
  }
  // A further finish during the countdown must neither draw a new delay nor switch at once.
  if (waitingBotTurn_) return;
  if (state.GameInfo->TypeGame == Enums::GameTypeEnum::Multiplayer &&
      coreGameController.Phase.Get() == PhaseBattleEnum::Planning && anyBot) {
    waitingBotTurn_ = true;
    delayBeforeSwitch_ = Core::RandomGenerator::GetRandom(5);
    return;
  }
  coreGameController.PhaseController->SwitchToNextPhase();
}

void ForceFinishPhaseController::PlayerCancelFinishPhase(const PlayerId& player) {
  auto it = std::find(finishedPhasePlayersId_.begin(), finishedPhasePlayersId_.end(), player);
  if (it != finishedPhasePlayersId_.end()) finishedPhasePlayersId_.erase(it);
}

void ForceFinishPhaseController::OnTick() {
  if (!waitingBotTurn_) return;
  // A drawn 3 counts 2, 1, 0 and switches on the third tick. Draws of 0 and 1 both switch on the
  // first tick, as neither leaves a value above zero.
  if (--delayBeforeSwitch_ > 0) return;
  waitingBotTurn_ = false;
  coreGameController.PhaseController->SwitchToNextPhase();
}

bool ForceFinishPhaseController::CheckEndPhase() const {
  for (const auto& [id, p] : coreGameController.ServerGameState->Players) {
    // Bots, offline players and players whose result is already decided hold nothing up. If no
    // player is waited for, the check succeeds.
    const bool waitedFor = p->TypePlayer == TypePlayerEnum::User &&
                           p->ResultGameData->ResultGame == ResultGameActionTypeEnum::Non && p->IsOnline.Get();
    if (waitedFor && std::find(finishedPhasePlayersId_.begin(), finishedPhasePlayersId_.end(), p->Id) ==
                         finishedPhasePlayersId_.end()) {
      return false;
    }
  }
  return true;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
