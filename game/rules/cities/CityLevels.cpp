/*
 * Finds a level's settings row by using the level directly as a zero-based index.
 */
#include "rules/cities/CityLevels.h"

#include <stdexcept>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"

namespace Torvane::CoreGameLogic::Extentions {

using CommonsEntity::GameSettings::Core::CityLevelSettings;

const CityLevelSettings& CityLevels::Row(std::int32_t level, const CommonsEntity::GameSettings::GameStateSettings& settings) {
  const auto& cities = settings.Core->Cities;
  // The order matters: the negative test precedes the cast to an unsigned type, and the size test
  // precedes the access. With 5 rows, levels 0 to 4 are valid and 5 throws; an empty slot throws
  // too. The result refers into the settings and must not outlive them.
  if (!cities || !cities->Levels || level < 0 || static_cast<std::size_t>(level) >= cities->Levels->size() ||
      !(*cities->Levels)[static_cast<std::size_t>(level)]) {
    throw std::out_of_range("city level " + std::to_string(level) + " is not in the level table");
  }
  return *(*cities->Levels)[static_cast<std::size_t>(level)];
}

const CityLevelSettings& CityLevels::Row(const CommonsEntity::CoreGame::City& city,
                                         const CommonsEntity::GameSettings::GameStateSettings& settings) {
  return Row(city.Level.Get(), settings);
}

}  // namespace Torvane::CoreGameLogic::Extentions
