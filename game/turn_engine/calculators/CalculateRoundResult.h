#pragma once
// What one calculator answers: its phase events, the state it changed and its log text.
#include <string>

#include "turn_engine/handlers/IIntentHandler.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateRoundResult {
 public:
  PhaseEventList PhaseEvents;
  CommonsEntity::CoreGame::ServerGameState* ResultState = nullptr;
  std::string Log;

  // Appends the other's events, takes its state and joins the logs with a line break.
  void AddCalculateData(const CalculateRoundResult& other);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
