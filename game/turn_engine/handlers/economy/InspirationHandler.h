#pragma once
// Applies an inspiration purchase: the seeded technology is granted and paid for, and told in an
// inspiration event.
#include <memory>

#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class InspirationHandler final : public IntentHandler {
 public:
  InspirationHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "InspirationHandler") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(InspirationHandler, IntentEnum::Inspiration);

}  // namespace Torvane::CoreGameLogic::CoreRules
