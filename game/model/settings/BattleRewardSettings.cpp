/*
 * Defines the constructors of the reward types that own nested records, whose member initializers
 * allocate those records.
 */
#include "model/settings/BattleRewardSettings.h"

namespace Torvane::CommonsEntity::GameSettings::BattleReward {
SingleBattleRewardSettingsItem::SingleBattleRewardSettingsItem() = default;
MultiplayerBattleRewardSettingsItem::MultiplayerBattleRewardSettingsItem() = default;
BattleRewardSettings::BattleRewardSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::BattleReward
