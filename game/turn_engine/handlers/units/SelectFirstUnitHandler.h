#pragma once
// Performs a first-unit intent: a player without units outside multiplayer gets the unit on the
// chosen tile of the city (the city's tile or free ground of its territory). No event; a refusal
// carries the empty reason.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class SelectFirstUnitHandler final : public IntentHandler {
 public:
  SelectFirstUnitHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "SelectFirstUnitHandler") {}

  // `intent` must be a SelectFirstUnitIntent (std::bad_cast otherwise); an unknown player or
  // city fails with std::out_of_range.
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(SelectFirstUnitHandler, IntentEnum::SelectFirstUnit);

}  // namespace Torvane::CoreGameLogic::CoreRules
