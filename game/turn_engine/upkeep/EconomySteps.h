#pragma once
// The economy's steps: the speed bonus after the planning intents, and at upkeep the bonus for
// meeting a new enemy and, last of the rules, the end of the turn.
#include "turn_engine/calculators/PhaseSteps.h"

namespace Torvane::CoreGameLogic::CoreRules {

class EconomySteps {
 public:
  EconomySteps() = delete;

  static PhaseEventList SpeedBonus(StepContext& context);
  static PhaseEventList MeetEnemyBonus(StepContext& context);
  static PhaseEventList FinishTurn(StepContext& context);
};

TORVANE_PHASE_STEP(PlanningSpeedBonus, &EconomySteps::SpeedBonus);
TORVANE_PHASE_STEP(UpkeepMeetEnemyBonus, &EconomySteps::MeetEnemyBonus);
TORVANE_PHASE_STEP(UpkeepFinishTurn, &EconomySteps::FinishTurn);

}  // namespace Torvane::CoreGameLogic::CoreRules
