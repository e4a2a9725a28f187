/*
 * Shared helpers for intent handlers: one writes a log line tagged with the handler's name, the
 * other passes a refusal on.
 */
#include "turn_engine/handlers/IntentHandler.h"

#include "model/intents/IIntent.h"
#include "rules/utils/CalculateLog.h"
#include "turn_engine/handlers/IntentRefusal.h"

namespace Torvane::CoreGameLogic::CoreRules {

void IntentHandler::LogValid(std::string_view details) { log.AddEvent("[Handler:" + name_ + "]" + std::string(details)); }

// The returned list is empty, so a handler can return this call directly and end without any
// event.
PhaseEventList IntentHandler::NotValid(const CommonsEntity::Intents::IIntent& intent,
                                       NotValidIntentChannel& onNotValidIntent, std::string reasonName,
                                       std::string_view details) {
  IntentRefusal::Refuse(log, name_, intent, onNotValidIntent, std::move(reasonName), details);
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
