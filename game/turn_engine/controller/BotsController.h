#pragma once
// Asks the match's AI for every bot's intents when Planning and Gap are computed and queues them
// through the same door as the humans', stamped with the match clock's time. Keeps the bots' notes per player for the host.
#include <memory>

#include "model/logs/AiLogs.h"
#include "turn_engine/ICalculateAI.h"
#include "turn_engine/controller/CoreGameModule.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class BotsController : public CoreGameModule {
 public:
  // Resets this match's AI (only this match's: each match has its own).
  BotsController(CoreGameController& controller, std::shared_ptr<ICalculateAI> ai);

  void DoPlaningPhase();
  void DoGapPhase();

  CommonsEntity::AiLogsEntities::AiLogs aiLogs;
  ICalculateAI* AI() const { return ai_.get(); }

 private:
  void DoPhase(bool planning);

  std::shared_ptr<ICalculateAI> ai_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
