/*
 * Runs the upkeep steps in a fixed order and joins their events into one list in that same order.
 */
#include "turn_engine/calculators/UpKeepPhaseCalculator.h"

#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList UpKeepPhaseCalculator::AfterIntents() {
  PhaseEventList events;
  auto run = [&](PhaseStep slot) {
    PhaseEventList more = RunStep(slot);
    events.insert(events.end(), more.begin(), more.end());
  };
  run(PhaseStep::UpkeepCaptures);
  run(PhaseStep::UpkeepTerraforming);
  run(PhaseStep::UpkeepDestroyBuildings);
  run(PhaseStep::UpkeepEndGame);
  run(PhaseStep::UpkeepMeetEnemyBonus);
  run(PhaseStep::UpkeepPreDefinedBehaviour);
  run(PhaseStep::UpkeepAutoRoads);
  // The queue is emptied only after the steps above have run and before the turn finishes; a state
  // without a queue is skipped.
  if (gameState.StepIntents) gameState.StepIntents->Items.Clear();
  run(PhaseStep::UpkeepFinishTurn);
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
