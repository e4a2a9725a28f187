/*
 * Finds an intent's handler by its kind, building it from the table on the first request and
 * handing back the same object for later intents of that kind.
 */
#include "turn_engine/handlers/IntentHandlersPool.h"

#include <stdexcept>

#include "model/intents/IIntent.h"

namespace Torvane::CoreGameLogic::CoreRules {

// State, log and table are held by reference, so all three must outlive the pool.
IntentHandlersPool::IntentHandlersPool(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log,
                                       CommonsEntity::CoreGame::PhaseBattleEnum, const IntentHandlerTable& table)
    : gameState_(gameState), log_(log), table_(table) {}

IIntentHandler& IntentHandlersPool::GetFactory(const CommonsEntity::Intents::IIntent& intent) {
  const auto kind = intent.GetType();
  IIntentHandler* handler = nullptr;
  if (auto it = factoryPool_.find(kind); it != factoryPool_.end()) {
    handler = it->second.get();
  } else {
    const IntentHandlerTable::Entry* entry = table_.Find(kind);
    if (entry == nullptr) throw std::runtime_error("unsupported intent  type");
    // Make runs before emplace, so a throw from it leaves nothing stored for the kind. The map
    // owns the handler, and the returned reference stays good as long as the pool lives.
    handler = factoryPool_.emplace(kind, entry->Make(gameState_, log_)).first->second.get();
  }
  return *handler;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
