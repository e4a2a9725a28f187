/*
 * Declares the handler that answers a disassemble intent with a phase event, or refuses it with a
 * block reason.
 */
#pragma once
// Takes one of the player's own buildings apart.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class DisassembleBuildingEventFactory final : public IntentHandler {
 public:
  DisassembleBuildingEventFactory(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log)
      : IntentHandler(state, log, "DisassembleBuildingEventFactory") {}
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

// The enum value must stay paired with DisassembleBuildingIntent, the class PerformIntent casts
// to, or the cast throws std::bad_cast.
TORVANE_INTENT_HANDLER(DisassembleBuildingEventFactory, IntentEnum::DisassembleBuildingIntent);

}  // namespace Torvane::CoreGameLogic::CoreRules
