#pragma once
// Handles a shot of the gap phase: validated and applied one after another in the calculator's
// order, so a later shot sees what the earlier ones did.
#include <memory>

#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {
class RangeAttackPhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {
class RangeAttackDetail;
}

namespace Torvane::CoreGameLogic::CoreRules {

class RangeAttackHandler final : public IntentHandler {
 public:
  RangeAttackHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "RangeAttackHandler") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;

  // The shot's phase event; its damage records are the detail's own.
  static std::shared_ptr<CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent> ConvertDetailToPhaseEvent(
      const RangeAttack::RangeAttackDetail& detail);
};

TORVANE_INTENT_HANDLER(RangeAttackHandler, IntentEnum::RangeAttack);

}  // namespace Torvane::CoreGameLogic::CoreRules
