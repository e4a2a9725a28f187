/*
 * Lists the abilities whose flags are set in a unit's parameters, all three queries sharing a
 * single walk over one table of rows. The walk hands each present ability to a callback, which
 * either collects it or stops at the wanted position, so positions and lists always agree.
 */
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"

namespace Torvane::Core::Utils {

namespace {
// Calls f(type, value) for every ability the parameters have, in the fixed order; stops when f
// answers true.
template <class F>
void ForEachAbility(const UnitAbilityTypesUtils::AbilityParameters& p, F&& f) {
  // The row order defines the ability positions, so inserting or moving a row shifts the number of
  // every later ability. Abilities without a figure of their own carry 0.
  const struct {
    bool has;
    UnitAbilityType type;
    float value;
  } rows[] = {
      {p.IsPirateA, UnitAbilityType::PirateA, 0},
      {p.IsPirateB, UnitAbilityType::PirateB, 0},
      {p.IsBarrage, UnitAbilityType::Barrage, 0},
      {p.IsRapidFire, UnitAbilityType::RapidFire, 0},
      {p.IsWildSwing, UnitAbilityType::WildSwing, static_cast<float>(p.WildSwingAdjacentDamage)},
      {p.IsVolley, UnitAbilityType::Volley, 0},
      {p.IsThrust, UnitAbilityType::Thrust, 0},
      {p.IsCharge, UnitAbilityType::Charge, 0},
      {p.IsFortify, UnitAbilityType::Fortify, 0},
      {p.IsDodge, UnitAbilityType::Dodge, p.DodgeVal},
      {p.IsExplosive, UnitAbilityType::Explosive, 0},
      {p.IsMoveOrFire, UnitAbilityType::MoveOrFire, 0},
      {p.IsStealCoinsPerKill, UnitAbilityType::StealCoinsPerKill, static_cast<float>(p.CountStealCoinsPerKill)},
      {p.IsSiege, UnitAbilityType::Siege, static_cast<float>(p.SiegeValue)},
      {p.IsUrbanAssault, UnitAbilityType::UrbanAssault, static_cast<float>(p.UrbanAssaultValue)},
      {p.AvoidFriendlyFire, UnitAbilityType::AvoidFriendlyFire, 0},
  };
  for (const auto& row : rows) {
    if (row.has && f(row.type, row.value)) return;
  }
}
}  // namespace

UnitAbilityType UnitAbilityTypesUtils::GetUnitAbilityType(const AbilityParameters& parameters,
                                                          std::int32_t abilityNumber) {
  UnitAbilityType found = UnitAbilityType::None;
  std::int32_t count = 0;
  ForEachAbility(parameters, [&](UnitAbilityType type, float) {
    // With Barrage, Dodge and Siege set, number 1 passes over Barrage, raising count to 1, then
    // matches Dodge and stops. A negative number never matches and leaves None.
    if (!IsRequiredAbilityNumber(abilityNumber, count)) return false;
    found = type;
    return true;
  });
  return found;
}

std::vector<UnitAbilityType> UnitAbilityTypesUtils::GetUnitAbilities(const AbilityParameters& parameters) {
  std::vector<UnitAbilityType> out;
  ForEachAbility(parameters, [&](UnitAbilityType type, float) {
    out.push_back(type);
    return false;
  });
  return out;
}

std::vector<UnitAbilityInfo> UnitAbilityTypesUtils::GetUnitAbilitiesInfo(const AbilityParameters& parameters) {
  std::vector<UnitAbilityInfo> out;
  ForEachAbility(parameters, [&](UnitAbilityType type, float value) {
    out.push_back({type, value});
    return false;
  });
  return out;
}

// The caller owns count, starts it at 0 and keeps it between calls; a match leaves it unchanged.
bool UnitAbilityTypesUtils::IsRequiredAbilityNumber(std::int32_t abilityNumber, std::int32_t& count) {
  if (abilityNumber == count) return true;
  ++count;
  return false;
}

}  // namespace Torvane::Core::Utils
