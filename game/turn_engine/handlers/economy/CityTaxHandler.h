#pragma once
// Collects a city's tax: adds the tax (nothing under the current rules) to the player's coins and
// marks the city's tax as taken this round; no check, no log line, no event.
#include <memory>

#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CityTaxHandler final : public IntentHandler {
 public:
  CityTaxHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "CityTaxHandler") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(CityTaxHandler, IntentEnum::TaxCity);

}  // namespace Torvane::CoreGameLogic::CoreRules
