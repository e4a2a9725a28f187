#pragma once
// Queues the destruction of another player's building by a unit on or next to it; the owner is the building's, whatever
// the order names.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class DestroyBuildingHandler final : public IntentHandler {
 public:
  DestroyBuildingHandler(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "DestroyBuildingHandler") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(DestroyBuildingHandler, IntentEnum::DestroyBuilding);

}  // namespace Torvane::CoreGameLogic::CoreRules
