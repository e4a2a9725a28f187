#pragma once
// Performs a move intent: validates it again on the current state (a pushed-back unit stays and
// still reports its move, start equal to target) and answers one move event, or refuses it with
// the move's block reason.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class MoveUnitHandler final : public IntentHandler {
 public:
  MoveUnitHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "MoveUnitHandler") {}

  // `intent` must be a MoveIntent (std::bad_cast otherwise).
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(MoveUnitHandler, IntentEnum::MoveIntent);

}  // namespace Torvane::CoreGameLogic::CoreRules
