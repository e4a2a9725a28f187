/*
 * Finds the fast-turn bonus of a turn and holds the code that is compiled once for all users of
 * the core set: its constructor and six table instantiations.
 */
#include "model/settings/CoreGameSettings.h"

namespace Torvane::CommonsEntity::GameSettings::Core {

std::shared_ptr<TurnBonusesParametersItem> TurnBonusesParameters::GetBonusForRound(std::int32_t turnNumber) const {
  // A fresh item with zero fields, so even an empty table gives the caller an object to read.
  if (Items.empty()) return std::make_shared<TurnBonusesParametersItem>();
  if (const auto* item = Items.Find(turnNumber)) return *item;
  std::shared_ptr<TurnBonusesParametersItem> last;
  // Walks to the end to reach the last item. With entries listed as 1, 2 and 5, turn 2 is found
  // directly, while turns 3 and 9 both get the item of 5.
  for (const auto& [turn, item] : Items) last = item;
  return last;
}

CoreGameSettings::CoreGameSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Core

// Each line here pairs with an extern template line in the header. Removing one leaves its users
// with unresolved symbols at link time.
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::BuildingAttribute>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::ResourceGatheringAttribute>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::TerraformingAttribute>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum, std::shared_ptr<Torvane::CommonsEntity::GameSettings::Core::TechnologySettings>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::GameRulesEntity>>;
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum, std::shared_ptr<Torvane::CommonsEntity::GameSettings::Core::InspirationParametersItem>>;
