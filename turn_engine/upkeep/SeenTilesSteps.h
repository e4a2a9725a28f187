#pragma once
// The seen-tiles steps of the planning and upkeep calculations: each player's visible tiles are
// remembered before its intents, and its seen-tiles event closes the phase. One factory serves
// one calculation.
#include "turn_engine/calculators/PhaseSteps.h"

namespace Torvane::CoreGameLogic::CoreRules {

class SeenTilesSteps {
 public:
  SeenTilesSteps() = delete;

  static PhaseEventList OnStartPhase(StepContext& context);
  static PhaseEventList SeenTiles(StepContext& context);
};

TORVANE_PHASE_STEP(PlanningSeenTilesStart, &SeenTilesSteps::OnStartPhase);
TORVANE_PHASE_STEP(PlanningSeenTilesEvent, &SeenTilesSteps::SeenTiles);
TORVANE_PHASE_STEP(UpkeepSeenTilesStart, &SeenTilesSteps::OnStartPhase);
TORVANE_PHASE_STEP(UpkeepSeenTilesEvent, &SeenTilesSteps::SeenTiles);

}  // namespace Torvane::CoreGameLogic::CoreRules
