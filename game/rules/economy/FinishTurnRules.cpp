/*
 * Runs the end-of-turn economy: coins, bonuses, inspiration, food, score, then preparation for the
 * next turn. One player goes through all the steps before the next begins, so each step sees what
 * the earlier ones wrote for that player.
 */
#include "rules/economy/FinishTurnRules.h"

#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/economy/CoinRules.h"
#include "rules/economy/FoodRules.h"
#include "rules/economy/ScoreRules.h"
#include "rules/economy/TurnBonusesRules.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/units/PreparePlayerForTurn.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

void FinishTurnRules::FinishTurn(CommonsEntity::CoreGame::GameState& state, CalculateLog* log) {
  if (log != nullptr) log->AddEvent("Start calculate FinishTurn rules");
  // The score lines are always written; without a log of the caller's they go to a scratch one.
  CalculateLog scratch(state.IdBattle, 0, "");
  // The score rules take a reference and need a real object, while the coin rules accept the null
  // pointer as it is.
  CalculateLog& scoreLog = log != nullptr ? *log : scratch;
  for (const auto& [id, player] : state.Players) {
    CoinRules::CalculateCoinForPlayer(state, *player, log);
    TurnBonusesRules::CalculateCoinForPlayer(state, *player, TurnBonusesRules::Phase::GapReceiveAndMeleeAndUpkeep, log);
    Inspiration::InspirationRules::CalculateInspirationForPlayerPerTurn(state, *player);
    FoodRules::CalculateFoodForPlayerPerTurn(state, *player, log);
    ScoreRules::CalculateScoreForPlayerPerTurn(state, *player, scoreLog);
    // Preparation comes last, so the steps above still work on the player as the turn left it.
    PreparePlayerForTurn::PreparePlayer(state, *player);
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
