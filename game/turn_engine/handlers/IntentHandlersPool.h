#pragma once
// The handlers of one calculation: at most one per intent kind, made on first use over the
// calculation's state and log.
#include <map>
#include <memory>

#include "model/enums/PhaseBattleEnum.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class IntentHandlersPool {
 public:
  // The phase is accepted and not kept.
  IntentHandlersPool(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log,
                     CommonsEntity::CoreGame::PhaseBattleEnum phase, const IntentHandlerTable& table);

  // The handler of the intent's kind; std::runtime_error "unsupported intent  type" for a kind
  // without one.
  IIntentHandler& GetFactory(const CommonsEntity::Intents::IIntent& intent);
  // How many handlers this calculation has made.
  std::size_t Count() const { return factoryPool_.size(); }

 private:
  CommonsEntity::CoreGame::ServerGameState& gameState_;
  CalculateLog& log_;
  const IntentHandlerTable& table_;
  std::map<CommonsEntity::Intents::IntentEnum, std::unique_ptr<IIntentHandler>> factoryPool_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
