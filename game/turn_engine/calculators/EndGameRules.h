#pragma once
// Decides, once per turn in upkeep, which players lost, whether one player is left as the winner
// and whether the match ran out of turns; writes each decided player's result and the match's
// completion status, and answers the result event of the players whose match ended.
#include <memory>
#include <vector>

#include "model/enums/DefeatReasonEnum.h"
#include "turn_engine/handlers/IIntentHandler.h"

namespace Torvane::CommonsEntity::CoreGame {
class Player;
class ServerGameState;
namespace EndGame {
class PlayerEndGame;
}
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

class EndGameRules {
 public:
  EndGameRules() = delete;

  using EntryList = std::vector<std::shared_ptr<CommonsEntity::CoreGame::EndGame::PlayerEndGame>>;

  // No events when nobody's match ended, else one PlayerResultGamePhaseEvent listing them.
  static PhaseEventList Calculate(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog* log);
  // The decision itself; lines are written only when a log is given.
  static EntryList CalculateEndGame(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog* log);
  // Whether the player lost, and why (the first rule that applies).
  static bool IsDefeatPlayer(const CommonsEntity::CoreGame::ServerGameState& state,
                             const CommonsEntity::CoreGame::Player& player,
                             CommonsEntity::CoreGame::EndGame::DefeatReasonEnum& reason);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
