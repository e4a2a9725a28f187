#include "turn_engine/calculators/UpKeepPhaseCalculator.h"

#include "model/state/game/GameState.h"
#include "rules/scripted/PreDefinedBehaviourRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList UpKeepPhaseCalculator::AfterIntents() {
  PhaseEventList events;
  auto run = [&](PhaseStep slot) {
    PhaseEventList more = RunStep(slot);
    events.insert(events.end(), more.begin(), more.end());
  };
  // A failing step must not take the events of the steps before it along: the end of the match
  // may be among them, and a finished match that is never announced waits for ever.
  try {
    run(PhaseStep::UpkeepCaptures);
    run(PhaseStep::UpkeepTerraforming);
    run(PhaseStep::UpkeepDestroyBuildings);
    run(PhaseStep::UpkeepEndGame);
    run(PhaseStep::UpkeepMeetEnemyBonus);
    run(PhaseStep::UpkeepPreDefinedBehaviour);
    run(PhaseStep::UpkeepAutoRoads);
    if (gameState.StepIntents) gameState.StepIntents->Items.Clear();
    run(PhaseStep::UpkeepFinishTurn);
  } catch (const PreDefinedBehaviourError& e) {
    events.insert(events.end(), e.Created.begin(), e.Created.end());
    throw StepsFailure(e.what(), std::move(events));
  } catch (const StepsFailure&) {
    throw;
  } catch (const std::exception& e) {
    throw StepsFailure(e.what(), std::move(events));
  }
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
