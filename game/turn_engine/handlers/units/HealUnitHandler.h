#pragma once
// Performs a heal intent: the unit rests this round, and the upkeep heals it if it stays out of
// fights. Never refused; no event.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class HealUnitHandler final : public IntentHandler {
 public:
  HealUnitHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "HealUnitHandler") {}

  // `intent` must be a HealUnitIntent (std::bad_cast otherwise); an unknown player or unit
  // fails with std::out_of_range.
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(HealUnitHandler, IntentEnum::HealUnit);

}  // namespace Torvane::CoreGameLogic::CoreRules
