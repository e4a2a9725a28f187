// The two planning calculators of a land raid. Their modules live for one planning call and
// share the calculator's intent list.
#include "ai/core/AiLogger.h"
#include "ai/raid/AiRaidsAttackPhase.h"
#include "ai/raid/AiRaidsPlaningPhase.h"
#include "ai/raid/AiUnitsRaidsActions.h"
#include "ai/recruiting/AiRecrutingAgenda.h"
#include "ai/recruiting/AiRecrutingUnits.h"
#include "ai/units/AiUnitsActions.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

// The agenda is declared before the unit module because that module's aggressive behaviour keeps a
// reference to it. For the same reason the plan can be filled after the module is built, as long
// as that happens before DoUnitsActions.
IntentList AiRaidsPlaningPhase::DoPlaningPhase() {
  intents.clear();
  CreatingUnits::AiRecrutingAgenda aiRecrutingAgenda(gameState, player);
  CreatingUnits::AiRecrutingUnits aiRecrutingUnits(gameState, player, intents);
  UnitsActions::AiUnitsRaidsActions aiUnitsActions(gameState, player, intents, aiRecrutingAgenda);

  AiLogger::Log("Start raids turn data", "");
  AiLogger::Log("Recruting Agenda", AiLogger::Separator);
  aiRecrutingAgenda.ClearTurnPlan();
  aiRecrutingAgenda.CalculateCitiesRecruting();
  aiUnitsActions.DoUnitsActions();
  AiLogger::Log("Create units", AiLogger::Separator);
  aiRecrutingUnits.RecruteUnitsWithPlan(aiRecrutingAgenda);
  // Returned by value, so the caller gets its own copy and the clear at the next call does not
  // empty it.
  return intents;
}

// The driver is a temporary that writes into the member list, so its intents outlive it.
IntentList AiRaidsAttackPhase::DoPlaningPhase() {
  intents.clear();
  UnitsActions::AiUnitsActions(gameState, player, intents).DoUnitsActions();
  return intents;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Core
