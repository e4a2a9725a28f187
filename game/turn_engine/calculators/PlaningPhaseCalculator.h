#pragma once
// The calculation that closes Planning: every queued intent except range attacks, between the
// tile-swap resolution, the seen-tiles bookkeeping and the speed bonus.
#include "turn_engine/calculators/PhaseCalculator.h"

namespace Torvane::CoreGameLogic::CoreRules {

class PlaningPhaseCalculator final : public PhaseCalculator {
 public:
  using PhaseCalculator::PhaseCalculator;

 protected:
  PhaseEventList AfterIntents() override { return RunStepForEachPlayer(PhaseStep::PlanningSpeedBonus); }
  PhaseEventList BeforePlayerIntents() override { return RunStep(PhaseStep::PlanningExchangeTiles); }
  PhaseEventList PerformOnStartPhaseActions(CommonsEntity::CoreGame::Player& player) override {
    return RunStep(PhaseStep::PlanningSeenTilesStart, player);
  }
  bool IsPerformedIntent(const CommonsEntity::Intents::IIntent& intent) override;
  PhaseEventList PerformOnFinishPhaseActions(CommonsEntity::CoreGame::Player& player) override {
    return RunStep(PhaseStep::PlanningSeenTilesEvent, player);
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
