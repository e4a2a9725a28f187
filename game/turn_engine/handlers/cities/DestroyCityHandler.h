#pragma once
// Handles a pillage order of a raid: applied at once (the city is marked destroyed and the
// reward owed to the raider).
#include <memory>

#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class DestroyCityHandler final : public IntentHandler {
 public:
  DestroyCityHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "DestroyCityHandler") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(DestroyCityHandler, IntentEnum::DestroyCity);

}  // namespace Torvane::CoreGameLogic::CoreRules
