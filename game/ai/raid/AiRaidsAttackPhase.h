#pragma once
// The planning of the raiding bot: its units act with the regular driver; it recruits nothing,
// researches nothing and runs no city actions.
#include "ai/core/AiModule.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

class AiRaidsAttackPhase : public AiPhaseCalculator {
 public:
  using AiPhaseCalculator::AiPhaseCalculator;
  IntentList DoPlaningPhase() override;

 private:
  IntentList intents;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
