/*
 * Defines the default constructors of two base building settings types out of line, so their
 * member initializers are compiled in this source.
 */
#include "model/settings/MetaBuildingsSettings.h"

namespace Torvane::CommonsEntity::GameSettings::MetaBuildings {
MetaBuildingsFortressLevelSettings::MetaBuildingsFortressLevelSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::MetaBuildings

namespace Torvane::CommonsEntity::GameSettings::MetaBuildings {
MetaBuildingsSettings::MetaBuildingsSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::MetaBuildings
