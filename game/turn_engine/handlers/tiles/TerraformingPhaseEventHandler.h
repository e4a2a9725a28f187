/*
 * Declares the planning half of terraforming, which validates and prepares an order.
 */
#pragma once
// Pays for a terraforming and queues it for the upkeep.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class TerraformingPhaseEventHandler final : public IntentHandler {
 public:
  TerraformingPhaseEventHandler(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "TerraformingPhaseEventHandler") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

// The enum value must stay paired with TerraformingIntent, since PerformIntent throws
// std::bad_cast when the intent is of another class.
TORVANE_INTENT_HANDLER(TerraformingPhaseEventHandler, IntentEnum::Terraforming);

}  // namespace Torvane::CoreGameLogic::CoreRules
