/*
 * Defines the constructor, so the default records are built from this source.
 */
#include "model/settings/ContainerRewardsSettings.h"

namespace Torvane::CommonsEntity::GameSettings::ContainerRewards {
ContainerRewardsSettings::ContainerRewardsSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::ContainerRewards
