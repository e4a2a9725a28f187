#include "rules/tiles/TileCityFood.h"

#include "model/state/city/City.h"

namespace Torvane::CoreGameLogic::CoreRules {

// Stand-in until the city growth rules are in: food only, no levels.
bool TileCityFood::AddFood(City& city, std::int32_t food, const Settings&, const CommonsEntity::CoreGame::Tile&) {
  city.Food.Add(food);
  return false;
}

void TileCityFood::RemoveFood(City& city, std::int32_t food) { city.Food.Add(-food); }

bool TileCityFood::IsWillCauseLevelUp(const City&, std::int32_t, const Settings&) { return false; }

void TileCityFood::UpCityIfLevelUp(City&, const Settings&) {}

}  // namespace Torvane::CoreGameLogic::CoreRules
