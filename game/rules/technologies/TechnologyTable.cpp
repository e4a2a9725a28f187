/*
 * Looks up a technology's settings row in the match settings and takes the None entry out of a
 * player's list. Get relies on Find and turns its null into an exception, so a caller picks
 * between testing for null and failing at once.
 */
#include "rules/technologies/TechnologyTable.h"

#include <stdexcept>
#include <string>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules::Technology {

const TechnologyTable::TechnologySettings* TechnologyTable::Find(
    const CommonsEntity::GameSettings::GameStateSettings& settings, TechnologyEnum technology) {
  const auto& list = settings.Core->TechnologySettingsList;
  if (!list) return nullptr;
  const auto* row = list->Find(technology);
  // An entry that exists but holds a null pointer also comes back as null, so Get throws for it
  // just as for an absent key.
  return row == nullptr ? nullptr : row->get();
}

const TechnologyTable::TechnologySettings& TechnologyTable::Get(
    const CommonsEntity::GameSettings::GameStateSettings& settings, TechnologyEnum technology) {
  const TechnologySettings* row = Find(settings, technology);
  if (row == nullptr) {
    throw std::out_of_range("The given key '" + std::to_string(static_cast<int>(technology)) +
                            "' was not present in the dictionary.");
  }
  return *row;
}

void TechnologyTable::RemoveFirstNone(CommonsEntity::CoreGame::Player& player) {
  if (player.Technologies.Contains(TechnologyEnum::None)) player.Technologies.Remove(TechnologyEnum::None);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
