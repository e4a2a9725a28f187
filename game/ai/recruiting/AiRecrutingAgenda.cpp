/*
 * Builds the turn's recruiting plan by sorting the bot's standing cities by distance to an enemy
 * and asking the unit selector for one kind per city. The result is a map from city id to unit
 * kind, which other modules read through HasPlanForCity and PlannedUnit. ClearTurnPlan has to come
 * before each calculation, because the calculation itself only adds or overwrites entries.
 */
#include "ai/recruiting/AiRecrutingAgenda.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ai/AiCityExtensions.h"
#include "ai/DistancesToEnemy.h"
#include "ai/core/AiLogger.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

using namespace CommonsEntity::CoreGame;
using Common::IO::Serialize::EnumName;
using Core::AiLogger;

void AiRecrutingAgenda::CalculateCitiesRecruting() {
  // CreateRegularUnit dereferences this optional, so it must be filled before the first city is
  // handled.
  regularUnitsSelector.emplace(gameState, player);
  struct Entry {
    std::shared_ptr<City> city;
    std::int32_t distance;
  };
  std::vector<Entry> cities;
  for (const auto& [id, city] : player.Cities()) {
    if (city->IsDestroy.Get()) continue;
    // The distance is stored with the city, so the sort compares plain numbers and does not
    // measure again.
    cities.push_back({city, DistancesToEnemy::MinimalDistanceToEnemy(player.PlayerAlliances, city->Position)});
  }
  // Nearest to an enemy first; equal distances keep the table order.
  std::stable_sort(cities.begin(), cities.end(), [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
  for (const Entry& entry : cities) CalculateCityRecruting(*entry.city);
}

// Uses find because indexing the map would insert an entry, and HasPlanForCity would then report a
// plan that was not made.
AiRecrutingAgenda::UnitTypeEnum AiRecrutingAgenda::PlannedUnit(const Common::Guid& cityId) const {
  const auto found = turnRecrutingPlan.find(cityId);
  return found == turnRecrutingPlan.end() ? UnitTypeEnum::None : found->second;
}

void AiRecrutingAgenda::CalculateCityRecruting(const City& city) {
  AiLogger::Log("City " + city.Position.ToString(),
                std::string("CalculateCityRecruting isDanger = ") + AiLogger::BoolText(AiCityExtensions::IsInDanger(city, gameState)));
  AddUnitToRecrutingCityPlan(city);
}

void AiRecrutingAgenda::AddUnitToRecrutingCityPlan(const City& city) {
  const auto difficulty = player.Player->BotData->BotComplexity;
  if (BotDifficultyExtension::IsEasyBot(difficulty) || BotDifficultyExtension::IsMediumBot(difficulty)) {
    // Easier bots leave a city alone while a foreign unit (a city bot's too) stands in it.
    std::shared_ptr<Unit> foreign;
    // The unit found is not used; only the yes or no matters. Returning here leaves the city
    // without an entry.
    if (GameStateExtention::HasEnemyUnitOnTile(gameState, player.Id(), city.Position, foreign, true)) return;
  }
  CreateRegularUnit(city);
}

void AiRecrutingAgenda::CreateRegularUnit(const City& city) {
  const UnitTypeEnum type = regularUnitsSelector->SelectRecruingUnitForCity(city);
  AiLogger::Log("City " + city.Position.ToString(), "Selected Unit = " + EnumName(type));
  // None is not stored, so an entry in the map means there is a real kind to recruit.
  if (type != UnitTypeEnum::None) turnRecrutingPlan[city.Id()] = type;
}

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
