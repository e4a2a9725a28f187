#pragma once
// The per-player steps of the planning and upkeep calculations: each player's visible tiles are
// remembered before its intents, its rested units are healed at upkeep, and its seen-tiles event
// closes the phase. One seen-tiles factory serves one calculation.
#include "turn_engine/calculators/PhaseSteps.h"

namespace Torvane::CoreGameLogic::CoreRules {

class PlayerUpkeepSteps {
 public:
  PlayerUpkeepSteps() = delete;

  static PhaseEventList OnStartPhase(StepContext& context);
  static PhaseEventList SeenTiles(StepContext& context);
  static PhaseEventList Heal(StepContext& context);
};

TORVANE_PHASE_STEP(PlanningSeenTilesStart, &PlayerUpkeepSteps::OnStartPhase);
TORVANE_PHASE_STEP(PlanningSeenTilesEvent, &PlayerUpkeepSteps::SeenTiles);
TORVANE_PHASE_STEP(UpkeepSeenTilesStart, &PlayerUpkeepSteps::OnStartPhase);
TORVANE_PHASE_STEP(UpkeepHeal, &PlayerUpkeepSteps::Heal);
TORVANE_PHASE_STEP(UpkeepSeenTilesEvent, &PlayerUpkeepSteps::SeenTiles);

}  // namespace Torvane::CoreGameLogic::CoreRules
