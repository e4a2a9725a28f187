/*
 * Defines the two defaulted constructors here, so their MakeRecord member initializers are
 * compiled in one place.
 */
#include "model/settings/MetaBuildingsSettings.h"

namespace Torvane::CommonsEntity::GameSettings::MetaBuildings {
MetaBuildingsFortressLevelSettings::MetaBuildingsFortressLevelSettings() = default;
MetaBuildingsSettings::MetaBuildingsSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::MetaBuildings
