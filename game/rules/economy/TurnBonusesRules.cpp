/*
 * Pays one player's bonus for quick planning. The calculation only reads the state, while the
 * paying method also clears the player's record and adds the coins.
 */
#include "rules/economy/TurnBonusesRules.h"

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

using CommonsEntity::CoreGame::Enums::GameTypeEnum;

void TurnBonusesRules::CalculateCoinForPlayer(GameState& state, Player& player, Phase phase, CalculateLog* log) {
  if (state.GameInfo->TypeGame != GameTypeEnum::Multiplayer) return;
  if (log != nullptr) {
    log->AddEventWithIndent("[Handler:TurnBonusesRules]Start calculate coin rules for " +
                            CommonsEntity::CoreGame::PlayerExtensions::GetLogName(player) + " " +
                            player.PlayerName.value_or(""));
  }
  // The amount has to be worked out before the record is cleared, since it rests on the player's
  // time held in the same turn info. The clearing happens even when the bonus is 0.
  const std::int32_t bonus = CalculateCoinsPerTimeEndRound(state, player, phase);
  state.TurnInfo->ClearBonusForRound(player.Id);
  player.Coins.Add(bonus);
}

std::int32_t TurnBonusesRules::CalculateCoinsPerTimeEndRound(const GameState& state, const Player& player,
                                                             Phase phase) {
  if (state.GameInfo->TypeGame != GameTypeEnum::Multiplayer) return 0;
  const float time = state.TurnInfo->GetTimePhasePlayer(player.Id);
  const auto row = state.GameSettings->Core->TurnBonuses->GetBonusForRound(state.TurnInfo->TurnNumber);
  // The comparison is strict: with a planning time of 30, a time of 29.5 earns the bonus and
  // exactly 30 earns nothing.
  return phase == Phase::MoveAndSync && time < row->PlanningTime ? row->SpeedBonus : 0;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
