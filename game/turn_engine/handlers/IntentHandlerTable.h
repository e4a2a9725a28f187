#pragma once
// The kind-to-handler table: for each intent kind, the handler's class name and how to make one
// over a calculation's state and log. Each handler registers itself once, in its own header or
// source, right after the class:
//
//   TORVANE_INTENT_HANDLER(MoveUnitHandler, IntentEnum::MoveIntent);
//
// so a new handler is added without touching the table or any other handler. Calculations use
// the registered table unless their host gives one of its own (tests do).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/intents/IntentEnum.h"
#include "turn_engine/handlers/IIntentHandler.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class IntentHandlerTable {
 public:
  using Factory = std::function<std::unique_ptr<IIntentHandler>(CommonsEntity::CoreGame::ServerGameState&, CalculateLog&)>;
  struct Entry {
    std::string Name;
    Factory Make;
  };

  // The handlers the program registered.
  static IntentHandlerTable& Registered();

  // Registers the handler of a kind; a kind registered twice fails with std::logic_error naming
  // both classes.
  void Set(CommonsEntity::Intents::IntentEnum kind, std::string name, Factory make);
  // Registers H, constructed from (state, log).
  template <class H>
  void Set(CommonsEntity::Intents::IntentEnum kind, std::string name) {
    Set(kind, std::move(name), [](CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log) {
      return std::unique_ptr<IIntentHandler>(std::make_unique<H>(state, log));
    });
  }
  // The entry of a kind; null when the kind has no handler.
  const Entry* Find(CommonsEntity::Intents::IntentEnum kind) const;

 private:
  static constexpr std::size_t Size = 32;
  std::array<Entry, Size> entries_{};
};

namespace Detail {
template <class H>
struct IntentHandlerRegistration {
  IntentHandlerRegistration(CommonsEntity::Intents::IntentEnum kind, const char* name) {
    IntentHandlerTable::Registered().Set<H>(kind, name);
  }
};
}  // namespace Detail

}  // namespace Torvane::CoreGameLogic::CoreRules

#define TORVANE_INTENT_HANDLER(Handler, Kind)                                                               \
  inline const ::Torvane::CoreGameLogic::CoreRules::Detail::IntentHandlerRegistration<Handler>              \
      torvaneIntentHandlerRegistration_##Handler{::Torvane::CommonsEntity::Intents::Kind, #Handler}
