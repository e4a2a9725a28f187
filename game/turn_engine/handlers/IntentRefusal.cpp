/*
 * Turns a refusal into a log line and then a notice, in that order, so the line is already written
 * when Fire runs.
 */
#include "turn_engine/handlers/IntentRefusal.h"

#include "model/intents/IIntent.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

void IntentRefusal::Refuse(CalculateLog& log, std::string_view handlerName,
                           const CommonsEntity::Intents::IIntent& intent, NotValidIntentChannel& onNotValidIntent,
                           std::string reasonName, std::string_view details) {
  log.AddEvent("[Handler:" + std::string(handlerName) + "][NotValid]" + std::string(details));
  // The reason name goes only into the notice; a caller that wants it in the log has to put it in
  // `details` as well.
  onNotValidIntent.Fire(
      CommonsEntity::NotValidIntentEventArgs(intent.PlayerId, intent.Id, intent.GetType(), std::move(reasonName)));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
