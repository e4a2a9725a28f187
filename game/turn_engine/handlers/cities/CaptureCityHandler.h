#pragma once
// Handles a capture order of the planning phase: it is only prepared here (queued in the
// player's round data, the unit flagged); the city changes hands at upkeep, in the captures step
// registered below.
#include <memory>

#include "turn_engine/calculators/PhaseSteps.h"
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CaptureCityHandler final : public IntentHandler {
 public:
  CaptureCityHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "CaptureCityHandler") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;

  // The upkeep step: every queued capture of the turn, carried out or failed.
  static PhaseEventList CaptureAll(StepContext& context);
};

TORVANE_INTENT_HANDLER(CaptureCityHandler, IntentEnum::Capture);
TORVANE_PHASE_STEP(UpkeepCaptures, &CaptureCityHandler::CaptureAll);

}  // namespace Torvane::CoreGameLogic::CoreRules
