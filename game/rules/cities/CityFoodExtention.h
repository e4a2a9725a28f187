#pragma once
// A city's food: gifts of food raise its level (each new level an unreceived reward, the surplus
// carried over), and its level sets its coins per turn.
#include <cstdint>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::Extentions {

class CityFoodExtention {
 public:
  using City = CommonsEntity::CoreGame::City;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;

  CityFoodExtention() = delete;

  // Adds the food, fires IncFoodStart (with an AddFoodDetail of the source and the amount), rises
  // as many levels as the food reaches (levelUp tells whether it rose), fires IncFoodFinish.
  static void AddFood(City& city, std::int32_t food, const Settings& settings, const CommonsEntity::CoreGame::Tile& source,
                      bool& levelUp);
  // Takes the food away (below 0 if need be) and fires RemoveFood with the amount; the level
  // never falls.
  static void RemoveFood(City& city, std::int32_t food);
  // CoinPerStep of the city's level row.
  static std::int32_t GetCoinPerStep(const City& city, const Settings& settings);
  // Whether adding the food would raise the level; changes nothing.
  static bool IsWillCauseLevelUp(const City& city, std::int32_t food, const Settings& settings);
};

}  // namespace Torvane::CoreGameLogic::Extentions
