/*
 * Defines the constructors whose member initializers create the nested default records.
 */
#include "model/settings/AISettingsEntity.h"

namespace Torvane::CommonsEntity::GameSettings::Core {
AiRecrutingSettings::AiRecrutingSettings() = default;
AISettingsEntity::AISettingsEntity() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Core
