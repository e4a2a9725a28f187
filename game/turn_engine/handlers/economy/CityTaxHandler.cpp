/*
 * Works out a city's tax from the coin rules, then books it in the player's coins, the player's
 * statistics and the city's round data.
 */
#include "turn_engine/handlers/economy/CityTaxHandler.h"

#include "model/intents/items/CityTaxesIntent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/economy/CoinRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList CityTaxHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                             NotValidIntentChannel&) {
  const auto& order = dynamic_cast<const CommonsEntity::Intents::Items::CityTaxesIntent&>(*intent);
  // Both lookups are dereferenced directly, so the order must name a player in the match and one
  // of that player's cities.
  auto& player = *gameState.Players.At(order.PlayerId);
  auto& city = *player.Cities.Get(order.CityId);
  const std::int32_t tax = EconomicRules::CoinRules::GetCoinsPerTaxCity(gameState, player, city);
  // The same amount goes to the coins and the statistics, which keeps the two in step.
  player.Coins.Add(tax);
  player.StatisticsManager->OnAddCoins(tax);
  // Set whatever the amount, so a tax of 0 still counts as taken.
  city.RoundData->TaxReceived.Set(true);
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
