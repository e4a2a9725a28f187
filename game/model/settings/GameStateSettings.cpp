/*
 * Lists the unit kinds open to a tribe by scanning a snapshot's units table, and defines the
 * snapshot's constructor.
 */
#include "model/settings/GameStateSettings.h"

#include <algorithm>

namespace Torvane::CommonsEntity::GameSettings::Units {

// Defined here because it reads the snapshot, which holds the units part.
std::vector<UnitTypeEnum> UnitsGameSettings::GetTribeUnits(const GameStateSettings& settings,
                                                           TribesEnum tribe) const {
  std::vector<UnitTypeEnum> kinds;
  // The table comes from the argument and not from this object; without a units part the answer is
  // an empty list.
  if (!settings.Units) return kinds;
  for (const auto& [kind, unit] : settings.Units->Settings) {
    // An entry with no unit or no meta part names no tribes, so it is skipped before the pointers
    // are followed.
    if (!unit || !unit->MetaSettings) continue;
    const auto& tribes = unit->MetaSettings->Tribes;
    if (std::find(tribes.begin(), tribes.end(), tribe) != tribes.end()) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace Torvane::CommonsEntity::GameSettings::Units

namespace Torvane::CommonsEntity::GameSettings {
GameStateSettings::GameStateSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings
