/*
 * Runs one bot's planning as a chain of short-lived modules that share the working copy, the bot's
 * memory and the intent list. Each step therefore plans on the state the steps before it left.
 */
#include "ai/core/AiPlaningPhase.h"

#include <string>

#include "ai/cities/AiCitiesActions.h"
#include "ai/core/AiLogger.h"
#include "ai/recruiting/AiRecrutingUnits.h"
#include "ai/research/AiTechnology.h"
#include "ai/units/AiUnitsActions.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

IntentList AiPlaningPhase::DoPlaningPhase() {
  // A second call on the same object starts from an empty list instead of repeating the earlier
  // intents.
  intents.clear();
  LogStartGoldTurn();
  DoUnitsActions();
  // Research must come before the cities: it sets haveToSaveCoin, which DoCitiesAction passes on.
  // Swapped, the cities would get the initial false or the previous call's answer.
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

void AiPlaningPhase::DoResearch() {
  AiLogger::Log("Research action", AiLogger::Separator);
  Economics::AiTechnology research(gameState, player, intents);
  research.ResearchNecessaryTechnologies();
  haveToSaveCoin = research.HaveToSaveCoin();
}

void AiPlaningPhase::DoCitiesAction() {
  AiLogger::Log("Cities action", AiLogger::Separator);
  // The summoning pauses on the turns the recruiting rules skip.
  const auto isNeedSkipTurn = [](CommonsEntity::CoreGame::GameState& state, AiPlayer& bot) {
    return CreatingUnits::AiRecrutingUnits::IsNeedSkipTurn(state, bot);
  };
  Economics::AiCitiesActions(gameState, player, intents, isNeedSkipTurn).DoCitiesActions(haveToSaveCoin);
}

}  // namespace Torvane::CoreGameLogic::AILogic::Core
