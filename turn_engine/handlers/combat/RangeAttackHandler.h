#pragma once
// Handles a shot of the gap phase: validated and applied one after another in the calculator's
// order, so a later shot sees what the earlier ones did. Shots move no unit, so across a run of
// them (no other handler or step in between) it keeps the units by tile.
#include <memory>

#include "rules/units/UnitsByTile.h"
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
  void Resume() override { units_.Clear(); }

  // The shot's phase event; its damage records are the detail's own.
  static std::shared_ptr<CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent> ConvertDetailToPhaseEvent(
      const RangeAttack::RangeAttackDetail& detail);

 private:
  UnitsByTile units_;
};

TORVANE_INTENT_HANDLER(RangeAttackHandler, IntentEnum::RangeAttack);

}  // namespace Torvane::CoreGameLogic::CoreRules
