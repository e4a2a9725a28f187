/*
 * Runs the planning steps of a bot in a fixed order over one shared state and one intent list. The
 * list is emptied first and lent to the units' module, which appends to it; the caller gets a copy
 * at the end.
 */
#include "ai/core/AiPlaningPhase.h"

#include <string>

#include "ai/core/AiLogger.h"
#include "ai/units/AiUnitsActions.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

IntentList AiPlaningPhase::DoPlaningPhase() {
  intents.clear();
  // Comes before the units act, so the logged coins are those the phase began with.
  LogStartGoldTurn();
  DoUnitsActions();
  DoResearch();
  DoCitiesAction();
  return intents;
}

void AiPlaningPhase::LogStartGoldTurn() {
  AiLogger::Log("Started gold", AiLogger::Separator);
  AiLogger::Log("Started gold", "Start gold: " + std::to_string(player.Player->Coins.GetValue()));
}

void AiPlaningPhase::DoUnitsActions() {
  AiLogger::Log("Units action", AiLogger::Separator);
  UnitsActions::AiUnitsActions(gameState, player, intents).DoUnitsActions();
}

// The research and city modules plug in below; until they do, their blocks only log.

void AiPlaningPhase::DoResearch() { AiLogger::Log("Research action", AiLogger::Separator); }

void AiPlaningPhase::DoCitiesAction() { AiLogger::Log("Cities action", AiLogger::Separator); }

}  // namespace Torvane::CoreGameLogic::AILogic::Core
