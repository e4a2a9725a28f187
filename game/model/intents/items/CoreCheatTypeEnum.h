/*
 * Defines the cheat kinds with fixed numbers and registers a name for each.
 */
#pragma once
// What a developer cheat intent grants.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::Intents::Items {

enum class CoreCheatTypeEnum : std::int32_t {
  None = 0,
  Coins = 1,
  Summon = 2,
};

// Logs take names from this list; a value missing from it, such as 3, prints as its number.
TORVANE_ENUM(CoreCheatTypeEnum, "Torvane.CommonsEntity.Intents.Items.CoreCheatTypeEnum", "Torvane.CommonsEntity",
             {CoreCheatTypeEnum::None, "None"}, {CoreCheatTypeEnum::Coins, "Coins"},
             {CoreCheatTypeEnum::Summon, "Summon"});

}  // namespace Torvane::CommonsEntity::Intents::Items
