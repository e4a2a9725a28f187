/*
 * Defines the default constructors of the two battle reward items and of the settings type out of
 * line: their member initializers are compiled here, and code that constructs one links to it.
 */
#include "model/settings/BattleRewardSettings.h"

namespace Torvane::CommonsEntity::GameSettings::BattleReward {
SingleBattleRewardSettingsItem::SingleBattleRewardSettingsItem() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::BattleReward

namespace Torvane::CommonsEntity::GameSettings::BattleReward {
MultiplayerBattleRewardSettingsItem::MultiplayerBattleRewardSettingsItem() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::BattleReward

namespace Torvane::CommonsEntity::GameSettings::BattleReward {
BattleRewardSettings::BattleRewardSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::BattleReward
