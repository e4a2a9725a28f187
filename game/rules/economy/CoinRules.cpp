/*
 * Builds a player's income per round from buildings to cities to the whole player, and books it at
 * the end of the turn. The Get functions only read, so they can be asked at any level without side
 * effects; CalculateCoinForPlayer is the one that changes the player.
 */
#include "rules/economy/CoinRules.h"

#include "model/queries/BuildingExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/utils/CalculateLog.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

using CommonsEntity::CoreGame::BuildingExtention;
using CommonsEntity::CoreGame::PlayerExtensions;

void CoinRules::CalculateCoinForPlayer(const GameState& state, Player& player, CalculateLog* log) {
  if (log != nullptr) {
    log->AddEventWithIndent("[Handler:CoinRules]Start calculate coin rules for " + PlayerExtensions::GetLogName(player) +
                            " " + player.PlayerName.value_or(""));
  }
  // Computed once, before the balance changes, so the coins and the statistics receive the same
  // figure.
  const std::int32_t income = GetCountCoinsPerRound(state, player);
  player.Coins.Add(income);
  player.StatisticsManager->OnAddCoins(income);
}

std::int32_t CoinRules::GetCountCoinsPerRound(const GameState& state, const Player& player) {
  std::int32_t coins = 0;
  for (const auto& [id, city] : player.Cities) coins += GetCoinsPassiveCity(state, player, *city);
  // Roads and ExtraCoins belong to the player and are added once, so they count even without a
  // city. Cities yielding 5 and 3, roads 2 and ExtraCoins 1 give 11.
  return coins + CommonsEntity::CoreGame::PlayerExtention::GetCoinsPerRoads(player) + player.ExtraCoins;
}

std::int32_t CoinRules::GetCoinsPassiveCity(const GameState& state, const Player& player, const City& city) {
  return city.BonusCoins.Get() + GetCoinPerBuildsCity(state, player, city) +
         Extentions::CityFoodExtention::GetCoinPerStep(city, *state.GameSettings);
}

std::int32_t CoinRules::GetCoinPerBuildsCity(const GameState& state, const Player& player, const City& city) {
  std::int32_t coins = 0;
  for (const auto& [id, building] : city.Buildings) {
    // The surroundings are gathered for each building separately, so something that lies next to
    // two buildings is passed to both calculations.
    const auto around = CalculateUtils::GetAroundBuildings(building->Position, player, *state.Map);
    const auto resources = CalculateUtils::GetAroundResources(building->Position, state);
    coins += BuildingExtention::GetCoinPerRound(building->TypeBuilding, around, resources, *state.GameSettings);
  }
  return coins;
}

std::int32_t CoinRules::GetCoinsPerTaxCity(const GameState&, const Player&, const City&) { return 0; }

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
