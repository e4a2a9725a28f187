/*
 * Numbers the kinds of attack and registers their text names.
 */
#pragma once
// Kinds of attack.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

enum class TypeAttack : std::int32_t {
  // Zero is a real attack and no value stands for none, so a value-initialised field looks the
  // same as a chosen Charge.
  Charge = 0,
  CounterCharge = 1,
  Melee = 2,
  Ranged = 3,
  // Comparing with Ranged (3) does not match this 4.
  AutoRanged = 4,
  TempleFire = 5,
};

TORVANE_ENUM(TypeAttack, "Torvane.CommonsEntity.CoreGame.Enums.TypeAttack", "Torvane.CommonsEntity",
            {TypeAttack::Charge, "Charge"}, {TypeAttack::CounterCharge, "CounterCharge"},
            {TypeAttack::Melee, "Melee"}, {TypeAttack::Ranged, "Ranged"},
            {TypeAttack::AutoRanged, "AutoRanged"}, {TypeAttack::TempleFire, "TempleFire"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
