/*
 * Books one player's food at the end of a turn, city by city. The outer method hands each city to
 * the inner one, which derives every building's food from the buildings and resources around it
 * and passes it on to the city and the player's statistics at once. The total travels back only to
 * be logged.
 */
#include "rules/economy/FoodRules.h"

#include "model/queries/BuildingExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/utils/CalculateLog.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

void FoodRules::CalculateFoodForPlayerPerTurn(const GameState& state, Player& player, CalculateLog* log) {
  if (log != nullptr) {
    log->AddEventWithIndent("[Handler:FoodRules]Start calculate food rules for " +
                            CommonsEntity::CoreGame::PlayerExtensions::GetLogName(player));
  }
  for (const auto& [id, city] : player.Cities) {
    std::int32_t total = 0;
    AddFoodForBuildingCity(state, player, *city, total);
    if (log != nullptr) log->AddEventWithIndent2("City " + id.ToString() + " - add food " + std::to_string(total));
  }
}

void FoodRules::AddFoodForBuildingCity(const GameState& state, Player& player, City& city, std::int32_t& total) {
  total = 0;
  for (const auto& [id, building] : city.Buildings) {
    const auto around = CalculateUtils::GetAroundBuildings(building->Position, player, *state.Map);
    const auto resources = CalculateUtils::GetAroundResources(building->Position, state);
    const std::int32_t food = CommonsEntity::CoreGame::BuildingExtention::GetFoodPerTurn(building->TypeBuilding, around,
                                                                                        resources, *state.GameSettings);
    // Counted before the test below, so the total can differ from what the city was given: foods
    // of 3, 0 and -1 give a total of 2, while the city and the statistics receive 3.
    total += food;
    if (food >= 1) {
      bool levelUp = false;
      Extentions::CityFoodExtention::AddFood(city, food, *state.GameSettings, building->Position, levelUp);
      player.StatisticsManager->OnAddFood(food);
    }
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
