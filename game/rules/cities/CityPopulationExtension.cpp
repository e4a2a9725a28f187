/*
 * Works out how much population a city may hold and how much its units use; comparing the two is
 * left to the caller.
 */
#include "rules/cities/CityPopulationExtension.h"

#include <stdexcept>

#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityLevels.h"

namespace Torvane::CoreGameLogic::Extentions {

using namespace CommonsEntity::CoreGame;

std::int32_t CityPopulationExtension::GetCityPopulationLimit(const City& city, const GameState& gameState) {
  const auto& core = *gameState.GameSettings->Core;
  std::int32_t limit = CityLevels::Row(city, *gameState.GameSettings).PopulationLimit;
  // Example: a row limit of 3, buildings giving 1 and 2, and a bonus of 1 make 7. The table is
  // tested inside the loop, so a city without buildings does not need one.
  for (const auto& [id, building] : city.Buildings) {
    if (!core.BuildingAttributes) throw std::out_of_range("no building table");
    limit += core.BuildingAttributes->At(building->TypeBuilding)->Population;
  }
  return limit + city.BonusPopulation.Get();
}

std::int32_t CityPopulationExtension::GetCityPopulation(const City& city, const GameState& gameState) {
  const std::shared_ptr<Player>* owner = gameState.Players.Find(city.PlayerId);
  if (owner == nullptr) return 0;
  std::int32_t used = 0;
  for (const Common::Guid& id : city.Units) {
    // The city holds only ids, so the cost comes from the owner's unit; an id the owner lacks is
    // passed over.
    const std::shared_ptr<Unit>* unit = (*owner)->Units.Find(id);
    if (unit != nullptr) used += (*unit)->RealAttribute->PopulationCost;
  }
  return used;
}

}  // namespace Torvane::CoreGameLogic::Extentions
