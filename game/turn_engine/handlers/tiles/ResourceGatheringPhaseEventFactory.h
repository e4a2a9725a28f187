/*
 * Declares the handler that validates a gathering intent, performs it and answers with its
 * outcome.
 */
#pragma once
// Gathers a resource of a tile at once.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class ResourceGatheringPhaseEventFactory final : public IntentHandler {
 public:
  ResourceGatheringPhaseEventFactory(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "ResourceGatheringPhaseEventFactory") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

// Pairs the enum value with this handler; PerformIntent expects a ResourceGatheringIntent and
// throws std::bad_cast for another class.
TORVANE_INTENT_HANDLER(ResourceGatheringPhaseEventFactory, IntentEnum::ResourceGathering);

}  // namespace Torvane::CoreGameLogic::CoreRules
