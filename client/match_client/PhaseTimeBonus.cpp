/*
 * Records when the local player ends a planning or gap phase and, after a planning phase, shows
 * and credits the coins for it. Everything hangs on the turn events subscribed at match start. The
 * two Before events stamp the player's time into TurnInfo, and AfterEndPlaningPhase then works out
 * the coins, announces them and books them on the client's state. The turn number of the last
 * credit is the only memory kept between events.
 */
#include "match_client/PhaseTimeBonus.h"

#include <chrono>
#include <ctime>

#include "app/Log.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/UserInteraction.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "rules/economy/TurnBonusesRules.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::PhaseBattleEnum;
using CoreGameLogic::CoreRules::EconomicRules::TurnBonusesRules;

void PhaseTimeBonusActionHandler::OnStartGame() {
  // Without this reset, a match whose first turn number equals the last one credited in the match
  // before would get no bonus.
  numberLastPhaseCalculate_ = -1;
  subs_.Add(corePlay.GameTurnEvents, [this](const GameTurnEventType& type) { OnGameTurnEvents(type); });
}

void PhaseTimeBonusActionHandler::OnGameTurnEvents(GameTurnEventType type) {
  auto& state = *corePlay.GameState;
  switch (type) {
    case GameTurnEventType::BeforeEndPlaningPhase:
    case GameTurnEventType::BeforeEndGapPhase:
      state.TurnInfo->SetTimePlayerEndPhase(corePlay.PlayerId);
      return;
    case GameTurnEventType::AfterEndGapPhase:
      return;
    case GameTurnEventType::AfterEndPlaningPhase:
      break;
  }
  const std::int32_t turn = state.TurnInfo->TurnNumber;
  // Ending turn 4, cancelling and ending it again stamps a new time, but the second pass finds 4
  // == 4 and adds no coins.
  if (numberLastPhaseCalculate_ == turn) return;  // once a turn, also after a cancelled end
  numberLastPhaseCalculate_ = turn;
  auto& user = corePlay.UserPlayer();
  const std::int32_t coins = TurnBonusesRules::CalculateCoinsPerTimeEndRound(state, user, PhaseBattleEnum::MoveAndSync);
  if (Core::Log::Logger() != nullptr) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char clock[16];
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    Core::Log::Debug("### " + std::string(clock) + " OnGameTurnEvents AfterEndPlaningPhase");
  }
  // The amount was computed before the credit below changes the player, so the animation shows the
  // sum for this turn; Tile::None marks income that belongs to no tile.
  corePlay.AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::CoinsIncome,
                                                          std::any(IncomeFromTile{CommonsEntity::CoreGame::Tile::None, coins}));
  TurnBonusesRules::CalculateCoinForPlayer(state, user, PhaseBattleEnum::MoveAndSync, nullptr);
}

}  // namespace Torvane::MatchClient
