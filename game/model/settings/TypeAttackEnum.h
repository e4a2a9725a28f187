/*
 * Gives the attack kinds fixed 32-bit values and registers a text name for each one.
 */
#pragma once
// The kinds of attack parameter that a unit attribute compares.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

enum class TypeAttackEnum : std::int32_t {
  Charge = 0,
  CounterCharge = 1,
  Melee = 2,
  Ranged = 3,
  AutoRanged = 4,
  TempleFire = 5,
};

// Repeats each enumerator with its name, so a new kind has to be added both above and here to have
// a registered name.
TORVANE_ENUM(TypeAttackEnum, "Torvane.CommonsEntity.CoreGame.TypeAttackEnum", "Torvane.CommonsEntity",
            {TypeAttackEnum::Charge, "Charge"}, {TypeAttackEnum::CounterCharge, "CounterCharge"},
            {TypeAttackEnum::Melee, "Melee"}, {TypeAttackEnum::Ranged, "Ranged"},
            {TypeAttackEnum::AutoRanged, "AutoRanged"},
            {TypeAttackEnum::TempleFire, "TempleFire"});

}  // namespace Torvane::CommonsEntity::CoreGame
