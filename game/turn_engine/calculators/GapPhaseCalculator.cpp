/*
 * Performs only the queued range attacks, then runs the wild swing step and clears the dead.
 */
#include "turn_engine/calculators/GapPhaseCalculator.h"

#include "model/intents/IIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList GapPhaseCalculator::AfterIntents() {
  // The step runs first, so this calculator has not yet removed units killed by the range attacks.
  PhaseEventList events = RunStep(PhaseStep::GapWildSwing);
  CommonsEntity::CoreGame::GameStateExtention::ClearDeadUnits(gameState);
  return events;
}

bool GapPhaseCalculator::IsPerformedIntent(const CommonsEntity::Intents::IIntent& intent) {
  return intent.GetType() == CommonsEntity::Intents::IntentEnum::RangeAttack;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
