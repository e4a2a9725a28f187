#pragma once
// The special abilities of a unit's ability parameters in the one fixed order of the ability
// rows (PirateA, PirateB, Barrage, ... AvoidFriendlyFire), with their values.
#include <cstdint>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/settings/AbilityParameters.h"

namespace Torvane::Core::Utils {

enum class UnitAbilityType : std::int32_t {
  None = 0,
  PirateA = 1,
  PirateB = 2,
  Barrage = 3,
  RapidFire = 4,
  WildSwing = 5,
  Volley = 6,
  Thrust = 7,
  Charge = 8,
  Fortify = 9,
  Dodge = 10,
  Explosive = 11,
  MoveOrFire = 12,
  StealCoinsPerKill = 13,
  Teleport = 14,
  Siege = 15,
  UrbanAssault = 16,
  AvoidFriendlyFire = 17,
};

TORVANE_ENUM(UnitAbilityType, "Torvane.Core.Utils.UnitAbilityType", "Torvane.Core", {UnitAbilityType::None, "None"},
             {UnitAbilityType::PirateA, "PirateA"}, {UnitAbilityType::PirateB, "PirateB"},
             {UnitAbilityType::Barrage, "Barrage"}, {UnitAbilityType::RapidFire, "RapidFire"},
             {UnitAbilityType::WildSwing, "WildSwing"}, {UnitAbilityType::Volley, "Volley"},
             {UnitAbilityType::Thrust, "Thrust"}, {UnitAbilityType::Charge, "Charge"},
             {UnitAbilityType::Fortify, "Fortify"}, {UnitAbilityType::Dodge, "Dodge"},
             {UnitAbilityType::Explosive, "Explosive"}, {UnitAbilityType::MoveOrFire, "MoveOrFire"},
             {UnitAbilityType::StealCoinsPerKill, "StealCoinsPerKill"}, {UnitAbilityType::Teleport, "Teleport"},
             {UnitAbilityType::Siege, "Siege"}, {UnitAbilityType::UrbanAssault, "UrbanAssault"},
             {UnitAbilityType::AvoidFriendlyFire, "AvoidFriendlyFire"});

// An ability with its value (the adjacent damage, dodge share, coins, siege or assault bonus).
struct UnitAbilityInfo {
  UnitAbilityType AbilityType = UnitAbilityType::None;
  float Value = 0;
  bool operator==(const UnitAbilityInfo&) const = default;
};

class UnitAbilityTypesUtils {
 public:
  using AbilityParameters = CommonsEntity::CoreGame::AbilityParameters;

  // The ability at 0-based position `abilityNumber` among those the parameters have; None past
  // the last.
  static UnitAbilityType GetUnitAbilityType(const AbilityParameters& parameters, std::int32_t abilityNumber);
  static std::vector<UnitAbilityType> GetUnitAbilities(const AbilityParameters& parameters);
  static std::vector<UnitAbilityInfo> GetUnitAbilitiesInfo(const AbilityParameters& parameters);
  // True when abilityNumber equals count; otherwise counts one more and answers false.
  static bool IsRequiredAbilityNumber(std::int32_t abilityNumber, std::int32_t& count);
};

}  // namespace Torvane::Core::Utils
