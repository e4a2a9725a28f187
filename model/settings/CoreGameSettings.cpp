/*
 * Picks a round's turn bonuses and defines the settings constructor.
 */
#include "model/settings/CoreGameSettings.h"

namespace Torvane::CommonsEntity::GameSettings::Core {

std::shared_ptr<TurnBonusesParametersItem> TurnBonusesParameters::GetBonusForRound(std::int32_t turnNumber) const {
  if (Items.empty()) return std::make_shared<TurnBonusesParametersItem>();
  if (const auto* item = Items.Find(turnNumber)) return *item;
  // Any turn without an entry gets the last item in table order: with entries 1, 2, 5, turn 3 gets
  // that of 5.
  std::shared_ptr<TurnBonusesParametersItem> last;
  for (const auto& [turn, item] : Items) last = item;
  return last;
}

CoreGameSettings::CoreGameSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Core
