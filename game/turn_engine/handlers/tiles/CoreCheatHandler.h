#pragma once
// Applies a developer cheat (test rooms only: the engine's door refuses it elsewhere).
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CoreCheatHandler final : public IntentHandler {
 public:
  CoreCheatHandler(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "CoreCheatHandler") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(CoreCheatHandler, IntentEnum::CoreCheat);

}  // namespace Torvane::CoreGameLogic::CoreRules
