#pragma once
// The first calculation that closes Gap: the range attacks, then the wild swing, then the dead
// are taken off the map.
#include "turn_engine/calculators/PhaseCalculator.h"

namespace Torvane::CoreGameLogic::CoreRules {

class GapPhaseCalculator final : public PhaseCalculator {
 public:
  using PhaseCalculator::PhaseCalculator;

 protected:
  PhaseEventList AfterIntents() override;
  bool IsPerformedIntent(const CommonsEntity::Intents::IIntent& intent) override;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
