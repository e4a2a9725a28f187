/*
 * Defines the defaulted constructor, which builds the records for the timers and end rules.
 */
#include "model/settings/GameRulesEntity.h"

namespace Torvane::CommonsEntity::CoreGame {
GameRulesEntity::GameRulesEntity() = default;
}  // namespace Torvane::CommonsEntity::CoreGame
