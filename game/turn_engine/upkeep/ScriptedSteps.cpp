/*
 * Passes the state and log to the scripted rule and returns its events unchanged; context.Player
 * is not read.
 */
#include "turn_engine/upkeep/ScriptedSteps.h"

#include "rules/scripted/PreDefinedBehaviourRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList ScriptedSteps::PreDefinedBehaviour(StepContext& context) {
  return PreDefinedBehaviourRules::Calculate(context.State, context.Log);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
