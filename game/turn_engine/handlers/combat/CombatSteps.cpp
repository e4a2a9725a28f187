/*
 * Adapts the combat rules to the phase-step signature, passing them the context's state and log.
 */
#include "turn_engine/handlers/combat/CombatSteps.h"

#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/combat/MeleeBattlesRules.h"
#include "rules/combat/WildSwingAbility.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList CombatSteps::WildSwing(StepContext& context) {
  PhaseEventList events;
  // The events keep the order in which Apply returned the swings; with no swings the list is
  // empty.
  for (auto& swing : Abilities::WildSwingAbility::Apply(context.State, &context.Log))
    events.push_back(std::move(swing));
  return events;
}

PhaseEventList CombatSteps::Melee(StepContext& context) {
  // The rules object lives for this one call, and its results stay in the state and the log.
  MeleeBattle::MeleeBattlesRules rules(context.State, &context.Log);
  rules.CalculateAllMelee();
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
