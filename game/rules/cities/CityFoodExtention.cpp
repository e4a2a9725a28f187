/*
 * Changes a city's food and hands the level test and the rise to CityLevelUpRules.
 */
#include "rules/cities/CityFoodExtention.h"

#include <any>

#include "model/settings/CoreGameSettings.h"
#include "model/state/city/City.h"
#include "rules/cities/AddFoodDetail.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityLevels.h"

namespace Torvane::CoreGameLogic::Extentions {

using CommonsEntity::CoreGame::CityEventType;
using CoreRules::Cities::CityLevelUpRules;

void CityFoodExtention::AddFood(City& city, std::int32_t food, const Settings& settings,
                                const CommonsEntity::CoreGame::Tile& source, bool& levelUp) {
  city.Food.Add(food);
  // Fired between the gift and the rise: the city already holds the new food but still has its old
  // level.
  city.Events.Fire(CityEventType::IncFoodStart, std::any(AddFoodDetail{source, food}));
  levelUp = CityLevelUpRules::IsLevelUp(city, settings);
  // UpCity takes its first level without testing the food, so it may run only after IsLevelUp.
  if (levelUp) CityLevelUpRules::UpCity(city, settings);
  city.Events.Fire(CityEventType::IncFoodFinish, std::any());
}

void CityFoodExtention::RemoveFood(City& city, std::int32_t food) {
  // No floor is applied: a city with 2 food that loses 5 stands at -3, and later gifts must make
  // that up first.
  city.Food.Add(-food);
  city.Events.Fire(CityEventType::RemoveFood, std::any(food));
}

std::int32_t CityFoodExtention::GetCoinPerStep(const City& city, const Settings& settings) {
  return CityLevels::Row(city, settings).CoinPerStep;
}

bool CityFoodExtention::IsWillCauseLevelUp(const City& city, std::int32_t food, const Settings& settings) {
  return CityLevelUpRules::IsLevelUp(city, food, settings);
}

}  // namespace Torvane::CoreGameLogic::Extentions
