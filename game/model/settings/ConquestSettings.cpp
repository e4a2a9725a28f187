/*
 * Chooses a conquest level for a rating by scanning the list from the front, then hands out the
 * stored level itself by reference.
 */
#include "model/settings/ConquestSettings.h"

#include <stdexcept>

namespace Torvane::CommonsEntity::GameSettings {

std::int32_t ConquestSettings::GetDifficultLevelIndex(std::int32_t exp) const {
  for (std::size_t i = 0; i < conquestDiffsLevels.size(); ++i) {
    // Null slots are skipped. With levels at 100, 200 and 300, exp 150 stops at index 1, while 301
    // matches none and takes the last index, 2.
    if (conquestDiffsLevels[i] && conquestDiffsLevels[i]->RequiredExp >= exp) return static_cast<std::int32_t>(i);
  }
  return static_cast<std::int32_t>(conquestDiffsLevels.size()) - 1;
}

const std::shared_ptr<ConquestDiffLevelSettings>& ConquestSettings::GetDifficultLevelSettings(std::int32_t exp) const {
  const std::int32_t index = GetDifficultLevelIndex(exp);
  // An empty list gives 0 - 1 = -1, the one negative index possible.
  if (index < 0) {
    throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
  }
  return conquestDiffsLevels[static_cast<std::size_t>(index)];
}

}  // namespace Torvane::CommonsEntity::GameSettings
