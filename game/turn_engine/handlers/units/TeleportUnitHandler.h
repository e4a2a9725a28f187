#pragma once
// Performs a teleport intent like a move, with the teleport's validation and event; a unit that
// was pushed back this round does not jump and reports nothing.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class TeleportUnitHandler final : public IntentHandler {
 public:
  TeleportUnitHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "TeleportUnitHandler") {}

  // `intent` must be a TeleportIntent (std::bad_cast otherwise).
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(TeleportUnitHandler, IntentEnum::Teleport);

}  // namespace Torvane::CoreGameLogic::CoreRules
