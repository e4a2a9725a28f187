#pragma once
// The planning of a bot defending its land in a raid: the recruiting plan first (so the units
// know which cities recruit), then the units, then the recruits, which so never move in the
// turn they are made.
#include "ai/core/AiModule.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

class AiRaidsPlaningPhase : public AiPhaseCalculator {
 public:
  using AiPhaseCalculator::AiPhaseCalculator;
  IntentList DoPlaningPhase() override;

 private:
  IntentList intents;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
