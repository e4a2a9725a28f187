#pragma once
// Builds a building on a tile of one of the player's cities (a building id already in the match is refused).
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class BuildPhaseEventFactory final : public IntentHandler {
 public:
  BuildPhaseEventFactory(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "BuildPhaseEventFactory") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(BuildPhaseEventFactory, IntentEnum::Build);

}  // namespace Torvane::CoreGameLogic::CoreRules
