#pragma once
// A unit explores the ruin it stands on and its owner gets the seeded reward.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class ExploreRuinHandler final : public IntentHandler {
 public:
  ExploreRuinHandler(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "ExploreRuinHandler") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(ExploreRuinHandler, IntentEnum::ExploreRuin);

}  // namespace Torvane::CoreGameLogic::CoreRules
