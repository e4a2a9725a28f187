#pragma once
// The upkeep step of scripted players: the units their scripts create this turn.
#include "turn_engine/calculators/PhaseSteps.h"

namespace Torvane::CoreGameLogic::CoreRules {

class ScriptedSteps {
 public:
  ScriptedSteps() = delete;

  static PhaseEventList PreDefinedBehaviour(StepContext& context);
};

TORVANE_PHASE_STEP(UpkeepPreDefinedBehaviour, &ScriptedSteps::PreDefinedBehaviour);

}  // namespace Torvane::CoreGameLogic::CoreRules
