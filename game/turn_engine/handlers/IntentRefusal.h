#pragma once
// The one way an intent is refused during a calculation: its "[NotValid]" log line and its
// notice on the refusal channel. Handlers and the engine's own door checks both use it.
#include <string>
#include <string_view>

#include "turn_engine/handlers/IIntentHandler.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class IntentRefusal {
 public:
  IntentRefusal() = delete;

  // Writes "[Handler:<handlerName>][NotValid]<details>" and fires a notice with the intent's
  // player, id, kind and `reasonName` as its data.
  static void Refuse(CalculateLog& log, std::string_view handlerName, const CommonsEntity::Intents::IIntent& intent,
                     NotValidIntentChannel& onNotValidIntent, std::string reasonName, std::string_view details);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
