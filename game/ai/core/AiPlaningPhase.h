#pragma once
// The regular planning of a bot: its units act first, then research, then its cities, each
// block headed by its log lines; every module appends to the one intent list.
#include "ai/core/AiModule.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

class AiPlaningPhase : public AiPhaseCalculator {
 public:
  using AiPhaseCalculator::AiPhaseCalculator;
  IntentList DoPlaningPhase() override;

 private:
  void LogStartGoldTurn();
  void DoUnitsActions();
  void DoResearch();
  void DoCitiesAction();

  IntentList intents;
  // Set by the research step: the cities keep their coins for a technology this turn.
  bool haveToSaveCoin = false;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
