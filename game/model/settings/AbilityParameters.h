/*
 * Bundles a unit's ability flags with the numbers that go with some of them, as plain data that
 * can be compared and walked by field name. A default-constructed object has every flag off, every
 * number at zero and the damage pattern None. Nothing here ties a flag to its number, so whoever
 * fills the record has to set both.
 */
#pragma once
// The abilities of a unit kind at a level, as the rules read them from a unit's attribute.
#include <cstdint>

#include "data_keepers/serialize/Record.h"
#include "model/enums/DamagePatternEnum.h"

namespace Torvane::CommonsEntity::CoreGame {

class AbilityParameters {
 public:
  bool IsPirateA = false;
  bool IsPirateB = false;
  bool IsBarrage = false;
  bool IsRapidFire = false;
  bool IsWildSwing = false;
  std::int32_t WildSwingAdjacentDamage = 0;
  bool IsVolley = false;
  bool IsThrust = false;
  bool IsCharge = false;
  bool IsFortify = false;
  bool IsDodge = false;
  // A float, while the other ability numbers are integers.
  float DodgeVal = 0.0f;
  bool IsExplosive = false;
  Enums::DamagePatternEnum DamagePattern = Enums::DamagePatternEnum::None;
  bool IsMoveOrFire = false;
  std::int32_t CountRangeAttack = 0;
  bool IsStealCoinsPerKill = false;
  std::int32_t CountStealCoinsPerKill = 0;
  // No separate flag accompanies this number; only its value can tell whether it applies.
  std::int32_t TeleportSpeed = 0;
  bool IsSiege = false;
  std::int32_t SiegeValue = 0;
  bool IsUrbanAssault = false;
  std::int32_t UrbanAssaultValue = 0;
  bool AvoidFriendlyFire = false;

  // Compares all members, including numbers whose flag is off: a SiegeValue of 2 with IsSiege
  // false still differs from a default object.
  bool operator==(const AbilityParameters&) const = default;

  // A new ability needs its own line here; the defaulted equality picks it up by itself, this list
  // does not.
  template <class V>
  static void Reflect(V& v) {
    v.Field("IsPirateA", &AbilityParameters::IsPirateA);
    v.Field("IsPirateB", &AbilityParameters::IsPirateB);
    v.Field("IsBarrage", &AbilityParameters::IsBarrage);
    v.Field("IsRapidFire", &AbilityParameters::IsRapidFire);
    v.Field("IsWildSwing", &AbilityParameters::IsWildSwing);
    v.Field("WildSwingAdjacentDamage", &AbilityParameters::WildSwingAdjacentDamage);
    v.Field("IsVolley", &AbilityParameters::IsVolley);
    v.Field("IsThrust", &AbilityParameters::IsThrust);
    v.Field("IsCharge", &AbilityParameters::IsCharge);
    v.Field("IsFortify", &AbilityParameters::IsFortify);
    v.Field("IsDodge", &AbilityParameters::IsDodge);
    v.Field("DodgeVal", &AbilityParameters::DodgeVal);
    v.Field("IsExplosive", &AbilityParameters::IsExplosive);
    v.Field("DamagePattern", &AbilityParameters::DamagePattern);
    v.Field("IsMoveOrFire", &AbilityParameters::IsMoveOrFire);
    v.Field("CountRangeAttack", &AbilityParameters::CountRangeAttack);
    v.Field("IsStealCoinsPerKill", &AbilityParameters::IsStealCoinsPerKill);
    v.Field("CountStealCoinsPerKill", &AbilityParameters::CountStealCoinsPerKill);
    v.Field("TeleportSpeed", &AbilityParameters::TeleportSpeed);
    v.Field("IsSiege", &AbilityParameters::IsSiege);
    v.Field("SiegeValue", &AbilityParameters::SiegeValue);
    v.Field("IsUrbanAssault", &AbilityParameters::IsUrbanAssault);
    v.Field("UrbanAssaultValue", &AbilityParameters::UrbanAssaultValue);
    v.Field("AvoidFriendlyFire", &AbilityParameters::AvoidFriendlyFire);
  }
};
TORVANE_RECORD(AbilityParameters, void, "Torvane.CommonsEntity.CoreGame.AbilityParameters", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
