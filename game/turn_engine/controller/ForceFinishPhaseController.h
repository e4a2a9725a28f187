#pragma once
// Ends a phase early once every human still in the match and online has said it is done with it.
// In a multiplayer planning phase with bots the switch waits 0 to 4 drawn ticks, as bots that
// take their time would.
#include <cstdint>
#include <vector>

#include "model/state/PlayerId.h"
#include "turn_engine/controller/CoreGameModule.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class ForceFinishPhaseController : public CoreGameModule {
 public:
  // Listens to the controller's phase (with an immediate call, which resets it).
  explicit ForceFinishPhaseController(CoreGameController& controller);

  void PlayerFinishPhase(const CommonsEntity::CoreGame::PlayerId& player);
  void PlayerCancelFinishPhase(const CommonsEntity::CoreGame::PlayerId& player);
  void OnTick();
  bool IsWaitingBotTurn() const { return waitingBotTurn_; }
  const std::vector<CommonsEntity::CoreGame::PlayerId>& FinishedPlayers() const { return finishedPhasePlayersId_; }

 private:
  void OnPhaseChanged();
  bool CheckEndPhase() const;

  std::vector<CommonsEntity::CoreGame::PlayerId> finishedPhasePlayersId_;
  bool waitingBotTurn_ = false;
  std::int32_t delayBeforeSwitch_ = 0;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
