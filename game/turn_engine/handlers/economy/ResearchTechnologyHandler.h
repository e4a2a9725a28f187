#pragma once
// Applies a research order: the player pays the price and gains the technology; no phase event.
#include <memory>

#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class ResearchTechnologyHandler final : public IntentHandler {
 public:
  ResearchTechnologyHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "ResearchTechnologyHandler") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(ResearchTechnologyHandler, IntentEnum::ResearchTechnology);

}  // namespace Torvane::CoreGameLogic::CoreRules
