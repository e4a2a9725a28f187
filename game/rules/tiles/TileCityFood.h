#pragma once
// The one door through which the tile rules give food to a city or take it away (buildings,
// gathering, road links, ruin rewards), and ask whether food would raise the city's level.
// Growth and levels belong to the city rules (CityFoodExtention, CityLevelUpRules); this
// forwards to them.
#include <cstdint>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::CoreRules {

struct TileCityFood {
  using City = CommonsEntity::CoreGame::City;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;

  // Adds the food from the source tile (Tile::None when it has no place); true when the city
  // rose a level.
  static bool AddFood(City& city, std::int32_t food, const Settings& settings,
                      const CommonsEntity::CoreGame::Tile& source);
  static void RemoveFood(City& city, std::int32_t food);
  static bool IsWillCauseLevelUp(const City& city, std::int32_t food, const Settings& settings);
  // Raises the city while its food reaches its level's threshold.
  static void UpCityIfLevelUp(City& city, const Settings& settings);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
