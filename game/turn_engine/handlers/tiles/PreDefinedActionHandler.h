#pragma once
// Consumes the first scripted planning action of a unit (nothing when it has none left).
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class PreDefinedActionHandler final : public IntentHandler {
 public:
  PreDefinedActionHandler(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "PreDefinedActionHandler") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(PreDefinedActionHandler, IntentEnum::PreDefinedBehaviour);

}  // namespace Torvane::CoreGameLogic::CoreRules
