#pragma once
// The speed bonus of multiplayer matches: a player who ends planning before the turn's
// planning time gets the turn's bonus coins once.
#include <cstdint>

#include "model/enums/PhaseBattleEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

class TurnBonusesRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Phase = CommonsEntity::CoreGame::PhaseBattleEnum;

  TurnBonusesRules() = delete;

  // In multiplayer only: pays the bonus and forgets the player's early-finish time.
  static void CalculateCoinForPlayer(GameState& state, Player& player, Phase phase, CalculateLog* log);
  // The bonus: the turn's SpeedBonus for MoveAndSync when the player finished planning strictly
  // before the turn's PlanningTime; 0 otherwise and outside multiplayer.
  static std::int32_t CalculateCoinsPerTimeEndRound(const GameState& state, const Player& player, Phase phase);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
