#pragma once
// The attributes of a unit kind at a level: built on demand by the unit settings, held three
// times by every unit (base, live and origin-type values).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/SharedValue.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitClassEnum.h"
#include "model/enums/UnitGroupEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/TypeAttackEnum.h"
#include "model/settings/UnitPathTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {

class UnitAttribute {
 public:
  // An attack parameter: its kind and its strength.
  struct SpecialParam {
    TypeAttackEnum type = TypeAttackEnum::Charge;
    float damage = 0.0f;
    SpecialParam() = default;
    SpecialParam(TypeAttackEnum t, float value) : type(t), damage(value) {}
    bool operator==(const SpecialParam&) const = default;
  };

  // The texts and the tribe list come from the unit settings and are only ever replaced whole:
  // every copy of an attribute (three a unit, in every copy of the state) shares them.
  Common::DataKeepers::SharedValue<std::optional<std::string>> DescriptionID;
  CoreGameEnums::UnitTypeEnum UnitType = CoreGameEnums::UnitTypeEnum::None;
  std::int32_t Speed = 0;
  std::int32_t Health = 0;
  std::int32_t Cost = 0;
  std::int32_t StrikeCount = 0;
  float MeleeDamage = 0.0f;
  float ManualRangedDamage = 0.0f;
  std::shared_ptr<GameSettings::RangeEntity> ManualRangedDistance;
  std::int32_t HasMask = 0;
  std::int32_t DropMaskOnDeath = 0;
  std::int32_t RequiredCityLevel = 0;
  std::int32_t Tier = 0;
  std::int32_t ExploreRange = 0;
  std::int32_t PopulationCost = 0;
  bool IsTeleportation = false;
  Common::DataKeepers::SharedValue<std::optional<std::string>> IconName;
  Common::DataKeepers::SharedValue<std::optional<std::string>> ModelName;
  bool IsAvailablePlayer = false;
  bool IsAvailableAI = false;
  CoreGameEnums::UnitClassEnum UnitClass = CoreGameEnums::UnitClassEnum::Soldier;
  CoreGameEnums::TechnologyEnum TechnologyType = CoreGameEnums::TechnologyEnum::None;
  CoreGameEnums::UnitGroupEnum UnitGroup = CoreGameEnums::UnitGroupEnum::None;
  std::int32_t SummonCost = 0;
  std::shared_ptr<AbilityParameters> Ability;
  Common::DataKeepers::SharedValue<std::vector<TribesEnum>> Tribes;
  UnitPathTypeEnum UnitPathType = UnitPathTypeEnum::Non;

  // Every member zero, empty or null.
  // Out of line: the members' construction, copy and destruction are compiled in one source.
  UnitAttribute();
  UnitAttribute(const UnitAttribute&);
  UnitAttribute& operator=(const UnitAttribute&);
  ~UnitAttribute();
  UnitAttribute(CoreGameEnums::UnitTypeEnum unitType, std::int32_t speed, std::int32_t health, std::int32_t cost,
                std::int32_t strikeCount, float meleeDamage, std::int32_t tier, float manualRangedDamage,
                std::shared_ptr<GameSettings::RangeEntity> manualRangedDistance, std::int32_t hasMask,
                std::int32_t dropMaskOnDeath, std::optional<std::string> descriptionId,
                std::int32_t requiredCityLevel, std::int32_t exploreRange, std::int32_t populationCost,
                bool isTeleportation, std::optional<std::string> iconName, std::optional<std::string> modelName,
                bool isAvailablePlayer, bool isAvailableAi, UnitPathTypeEnum pathType,
                CoreGameEnums::UnitClassEnum unitClass, CoreGameEnums::TechnologyEnum technologyType,
                CoreGameEnums::UnitGroupEnum unitGroup, std::int32_t summonCost, std::vector<TribesEnum> tribes,
                std::shared_ptr<AbilityParameters> ability);

  bool IsWaterUnit() const { return UnitPathType == UnitPathTypeEnum::Water; }
  bool IsShip() const { return UnitGroup == CoreGameEnums::UnitGroupEnum::Ships; }
  bool TeleportAvalable() const { return IsTeleportation; }
  bool IsMatchTribe(TribesEnum tribe) const;
  // Melee damage above a fixed 3.0 and not below the manual ranged damage.
  bool IsAggressiveUnit() const { return MeleeDamage > 3.0f && MeleeDamage >= ManualRangedDamage; }
  // The stronger of (Ranged, ManualRangedDamage) and (Charge, StrikeCount); a tie gives Charge.
  SpecialParam GetSpecialParam() const;
  // The strongest of Ranged, Charge (strike count) and Melee; see the .cpp for ties.
  SpecialParam GetAttackParam() const;
  // Ascending comparison by damage: negative, zero or positive.
  static int SortByValue(const SpecialParam& x, const SpecialParam& y);

  template <class V>
  static void Reflect(V& v) {
    v.Field("DescriptionID", &UnitAttribute::DescriptionID);
    v.Field("UnitType", &UnitAttribute::UnitType);
    v.Field("Speed", &UnitAttribute::Speed);
    v.Field("Health", &UnitAttribute::Health);
    v.Field("Cost", &UnitAttribute::Cost);
    v.Field("StrikeCount", &UnitAttribute::StrikeCount);
    v.Field("MeleeDamage", &UnitAttribute::MeleeDamage);
    v.Field("ManualRangedDamage", &UnitAttribute::ManualRangedDamage);
    v.Field("ManualRangedDistance", &UnitAttribute::ManualRangedDistance);
    v.Field("HasMask", &UnitAttribute::HasMask);
    v.Field("DropMaskOnDeath", &UnitAttribute::DropMaskOnDeath);
    v.Field("RequiredCityLevel", &UnitAttribute::RequiredCityLevel);
    v.Field("Tier", &UnitAttribute::Tier);
    v.Field("ExploreRange", &UnitAttribute::ExploreRange);
    v.Field("PopulationCost", &UnitAttribute::PopulationCost);
    v.Field("IsTeleportation", &UnitAttribute::IsTeleportation);
    v.Field("IconName", &UnitAttribute::IconName);
    v.Field("ModelName", &UnitAttribute::ModelName);
    v.Field("IsAvailablePlayer", &UnitAttribute::IsAvailablePlayer);
    v.Field("IsAvailableAI", &UnitAttribute::IsAvailableAI);
    v.Field("UnitClass", &UnitAttribute::UnitClass);
    v.Field("TechnologyType", &UnitAttribute::TechnologyType);
    v.Field("UnitGroup", &UnitAttribute::UnitGroup);
    v.Field("SummonCost", &UnitAttribute::SummonCost);
    v.Field("Ability", &UnitAttribute::Ability);
    v.Field("Tribes", &UnitAttribute::Tribes);
    v.Field("UnitPathType", &UnitAttribute::UnitPathType);
  }
};
TORVANE_RECORD(UnitAttribute, void, "Torvane.CommonsEntity.CoreGame.UnitAttribute", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
