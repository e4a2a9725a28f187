/*
 * Passes food changes and level-up questions for a city on to CityFoodExtention and
 * CityLevelUpRules, keeping no state and adding no rule of its own.
 */
#include "rules/tiles/TileCityFood.h"

#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Extentions::CityFoodExtention;

bool TileCityFood::AddFood(City& city, std::int32_t food, const Settings& settings,
                           const CommonsEntity::CoreGame::Tile& source) {
  // Starts as false and is filled through the last argument of the call, which turns the callee's
  // output parameter into a return value.
  bool levelUp = false;
  CityFoodExtention::AddFood(city, food, settings, source, levelUp);
  return levelUp;
}

void TileCityFood::RemoveFood(City& city, std::int32_t food) { CityFoodExtention::RemoveFood(city, food); }

bool TileCityFood::IsWillCauseLevelUp(const City& city, std::int32_t food, const Settings& settings) {
  return CityFoodExtention::IsWillCauseLevelUp(city, food, settings);
}

void TileCityFood::UpCityIfLevelUp(City& city, const Settings& settings) {
  Cities::CityLevelUpRules::UpCityIfLevelUp(city, settings);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
