/*
 * Defines the default constructors of two AI settings types out of line, so their member
 * initializers are compiled here.
 */
#include "model/settings/AISettingsEntity.h"

namespace Torvane::CommonsEntity::GameSettings::Core {
AiRecrutingSettings::AiRecrutingSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Core

namespace Torvane::CommonsEntity::GameSettings::Core {
AISettingsEntity::AISettingsEntity() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Core
