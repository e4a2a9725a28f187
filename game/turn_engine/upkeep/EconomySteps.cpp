/*
 * Adapts the economy rules to the signature of a phase step: each step takes what it needs from
 * the context and calls one rule. Only the step for meeting an enemy hands events on; the other
 * two return an empty list.
 */
#include "turn_engine/upkeep/EconomySteps.h"

#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "rules/economy/FinishTurnRules.h"
#include "rules/economy/MeetEnemyBonusRules.h"
#include "rules/economy/TurnBonusesRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace EconomicRules;

// Needs a context with a player set, as it dereferences context.Player; the other two steps never
// read it.
PhaseEventList EconomySteps::SpeedBonus(StepContext& context) {
  TurnBonusesRules::CalculateCoinForPlayer(context.State, *context.Player, TurnBonusesRules::Phase::MoveAndSync,
                                           &context.Log);
  return {};
}

PhaseEventList EconomySteps::MeetEnemyBonus(StepContext& context) {
  PhaseEventList events;
  for (auto& event : MeetEnemyBonusRules::Calculate(context.State, context.Log)) events.push_back(std::move(event));
  return events;
}

PhaseEventList EconomySteps::FinishTurn(StepContext& context) {
  FinishTurnRules::FinishTurn(context.State, &context.Log);
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
