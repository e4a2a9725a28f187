#pragma once
// The fighting steps that close the gap phase: the wild swings after every shot (the calculator
// then clears the dead), and the melee battles, tile by tile. Melee answers no events: clients
// fight the same battles on their own copy of the state.
#include "turn_engine/calculators/PhaseSteps.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CombatSteps {
 public:
  CombatSteps() = delete;

  static PhaseEventList WildSwing(StepContext& context);
  static PhaseEventList Melee(StepContext& context);
};

TORVANE_PHASE_STEP(GapWildSwing, &CombatSteps::WildSwing);
TORVANE_PHASE_STEP(MeleeBattles, &CombatSteps::Melee);

}  // namespace Torvane::CoreGameLogic::CoreRules
