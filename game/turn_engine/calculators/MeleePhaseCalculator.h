#pragma once
// The second calculation that closes Gap: the melee battles, tile by tile. It answers no events:
// clients run the same battles on their own copy of the state.
#include "turn_engine/calculators/PhaseCalculator.h"

namespace Torvane::CoreGameLogic::CoreRules {

class MeleePhaseCalculator final : public PhaseCalculator {
 public:
  using PhaseCalculator::PhaseCalculator;

 protected:
  PhaseEventList AfterIntents() override {
    RunStep(PhaseStep::MeleeBattles);
    return {};
  }
  bool IsPerformedIntent(const CommonsEntity::Intents::IIntent&) override { return false; }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
