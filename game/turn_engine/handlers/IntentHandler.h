#pragma once
// The base of every intent handler: the state it changes, the calculation's log, and the two
// endings every handler shares (a valid intent's log line, a refusal's line and notice).
#include <memory>
#include <string>
#include <string_view>

#include "turn_engine/handlers/IIntentHandler.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class IntentHandler : public IIntentHandler {
 public:
  // `name` is the handler's class name, written at the head of its log lines.
  IntentHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log, std::string_view name)
      : gameState(gameState), log(log), name_(name) {}

  const std::string& Name() const { return name_; }

  // A new list holding just the event.
  static PhaseEventList GetEventList(std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent> event) {
    PhaseEventList list;
    list.push_back(std::move(event));
    return list;
  }

 protected:
  // Writes "[Handler:<name>]" and the details.
  void LogValid(std::string_view details);
  // Writes "[Handler:<name>][NotValid]" and the details, fires the refusal of the intent with the
  // block reason's name (empty when the rule gives none) and answers the empty event list.
  PhaseEventList NotValid(const CommonsEntity::Intents::IIntent& intent, NotValidIntentChannel& onNotValidIntent,
                          std::string reasonName, std::string_view details);
  // The reward seed the authority issued the player for this turn; a reward drawn with the
  // seed an intent carries could be searched for by a modified client.
  std::int32_t IssuedSeed(const CommonsEntity::CoreGame::PlayerId& player) const;

  CommonsEntity::CoreGame::ServerGameState& gameState;
  CalculateLog& log;

 private:
  std::string name_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
