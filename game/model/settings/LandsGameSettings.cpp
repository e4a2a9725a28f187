/*
 * Defines the defaulted constructor, which builds the default records of the lands part.
 */
#include "model/settings/LandsGameSettings.h"

namespace Torvane::CommonsEntity::GameSettings::Land {
LandsGameSettings::LandsGameSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Land
