#pragma once
// The end of a turn, player by player in the match's order and without exception (bots, city
// bots and finished players included): coins, the cleared speed-bonus record, the inspiration
// offer, food, building score, and the player's preparation for the next turn. One player's
// steps all finish before the next player's start.
namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

class FinishTurnRules {
 public:
  FinishTurnRules() = delete;

  static void FinishTurn(CommonsEntity::CoreGame::GameState& state, CalculateLog* log);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
