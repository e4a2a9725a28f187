#pragma once
// Performs a create-unit intent: recruits the unit in the city (or at its port) and answers the
// creation event at the city's tile, or refuses it with the recruitment's block reason (or
// "UnitIdIsTaken" when the chosen id is in use).
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CreateUnitHandler final : public IntentHandler {
 public:
  CreateUnitHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "CreateUnitHandler") {}

  // `intent` must be a CreateUnitIntent (std::bad_cast otherwise); an unknown player or city
  // fails with std::out_of_range.
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(CreateUnitHandler, IntentEnum::CreateUnit);

}  // namespace Torvane::CoreGameLogic::CoreRules
