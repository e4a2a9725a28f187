#pragma once
// The row of the city level table for a city's level.
#include <cstdint>

namespace Torvane::CommonsEntity::CoreGame {
class City;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
namespace Core {
class CityLevelSettings;
}
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::CoreGameLogic::Extentions {

struct CityLevels {
  // The row of the level; std::out_of_range for a level outside the table (or no table).
  static const CommonsEntity::GameSettings::Core::CityLevelSettings& Row(
      std::int32_t level, const CommonsEntity::GameSettings::GameStateSettings& settings);
  static const CommonsEntity::GameSettings::Core::CityLevelSettings& Row(
      const CommonsEntity::CoreGame::City& city, const CommonsEntity::GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::CoreGameLogic::Extentions
