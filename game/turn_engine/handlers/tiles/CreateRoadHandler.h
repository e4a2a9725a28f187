/*
 * Declares the handler that checks a create-road intent and carries it out.
 */
#pragma once
// Lays a road on a tile by hand.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CreateRoadHandler final : public IntentHandler {
 public:
  CreateRoadHandler(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "CreateRoadHandler") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

// PerformIntent casts to CreateRoadIntent and throws std::bad_cast on another type, so the enum
// value here must stay paired with that class.
TORVANE_INTENT_HANDLER(CreateRoadHandler, IntentEnum::CreateRoad);

}  // namespace Torvane::CoreGameLogic::CoreRules
