#pragma once
// The units part: per unit kind its meta data and one row of stats per level, and the one way the
// rules read unit stats (GetUnitAttribute).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/DamagePatternEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitClassEnum.h"
#include "model/enums/UnitGroupEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitPathTypeEnum.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::CommonsEntity::GameSettings::Units {

using CoreGame::TribesEnum;
using CoreGame::UnitPathTypeEnum;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitClassEnum;
using CoreGame::CoreGameEnums::UnitGroupEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;

// The stats of one level of one unit kind.
class CoreUnitSettings {
 public:
  CoreUnitSettings();  // out of line: its owned records are made in one source, not in every caller
  std::int32_t Level = 0;
  std::int32_t ShardsPrice = 0;
  std::int32_t GoldBarsPrice = 0;
  std::int32_t HammersPrice = 0;
  std::int32_t PlayerExperienceGain = 0;
  std::int32_t Speed = 0;
  std::int32_t Health = 0;
  std::int32_t Cost = 0;
  std::int32_t StrikeCount = 0;
  std::int32_t MeleeDamage = 0;
  std::optional<std::string> TypeRangeAttack;
  std::int32_t RangedManualDamage = 0;
  std::shared_ptr<RangeEntity> RangedManualDistance = std::make_shared<RangeEntity>(0, 0);
  std::int32_t HasMask = 0;
  std::int32_t DropMask = 0;
  std::int32_t CityLevel = 0;
  std::int32_t Explore = 0;
  std::int32_t PopulationCost = 0;
  bool Teleportaion = false;
  std::optional<std::string> IconName;
  std::optional<std::string> ModelName;
  UnitPathTypeEnum TypePath = UnitPathTypeEnum::Non;
  std::int32_t SummonCost = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Level", &CoreUnitSettings::Level);
    v.Field("ShardsPrice", &CoreUnitSettings::ShardsPrice);
    v.Field("GoldBarsPrice", &CoreUnitSettings::GoldBarsPrice);
    v.Field("HammersPrice", &CoreUnitSettings::HammersPrice);
    v.Field("PlayerExperienceGain", &CoreUnitSettings::PlayerExperienceGain);
    v.Field("Speed", &CoreUnitSettings::Speed);
    v.Field("Health", &CoreUnitSettings::Health);
    v.Field("Cost", &CoreUnitSettings::Cost);
    v.Field("StrikeCount", &CoreUnitSettings::StrikeCount);
    v.Field("MeleeDamage", &CoreUnitSettings::MeleeDamage);
    v.Field("TypeRangeAttack", &CoreUnitSettings::TypeRangeAttack);
    v.Field("RangedManualDamage", &CoreUnitSettings::RangedManualDamage);
    v.Field("RangedManualDistance", &CoreUnitSettings::RangedManualDistance);
    v.Field("HasMask", &CoreUnitSettings::HasMask);
    v.Field("DropMask", &CoreUnitSettings::DropMask);
    v.Field("CityLevel", &CoreUnitSettings::CityLevel);
    v.Field("Explore", &CoreUnitSettings::Explore);
    v.Field("PopulationCost", &CoreUnitSettings::PopulationCost);
    v.Field("Teleportaion", &CoreUnitSettings::Teleportaion);
    v.Field("IconName", &CoreUnitSettings::IconName);
    v.Field("ModelName", &CoreUnitSettings::ModelName);
    v.Field("TypePath", &CoreUnitSettings::TypePath);
    v.Field("SummonCost", &CoreUnitSettings::SummonCost);
  }
};
TORVANE_RECORD(CoreUnitSettings, void, "Torvane.CommonsEntity.GameSettings.Units.CoreUnitSettings",
               "Torvane.CommonsEntity");

// The abilities of one level of one unit kind.
class AbilityUnitSettings {
 public:
  bool PirateA = false;
  bool PirateB = false;
  bool Barrage = false;
  bool RapidFire = false;
  bool WildSwing = false;
  std::int32_t WildSwingAdjacentDamage = 0;
  bool Volley = false;
  bool Thrust = false;
  bool Charge = false;
  bool Fortify = false;
  bool Dodge = false;
  float DodgeVal = 0.0f;
  bool Explosive = false;
  CoreGame::Enums::DamagePatternEnum DamagePattern = CoreGame::Enums::DamagePatternEnum::None;
  bool MoveOrFire = false;
  std::int32_t CountRangeAttack = 0;
  bool StealCoinsPerKill = false;
  std::int32_t CountStealCoinsPerKill = 0;
  std::int32_t TeleportSpeed = 0;
  bool Siege = false;
  std::int32_t SiegeValue = 0;
  bool UrbanAssault = false;
  std::int32_t UrbanAssaultValue = 0;
  bool AvoidFriendlyFire = false;

  template <class V>
  static void Reflect(V& v) {
    v.Field("PirateA", &AbilityUnitSettings::PirateA);
    v.Field("PirateB", &AbilityUnitSettings::PirateB);
    v.Field("Barrage", &AbilityUnitSettings::Barrage);
    v.Field("RapidFire", &AbilityUnitSettings::RapidFire);
    v.Field("WildSwing", &AbilityUnitSettings::WildSwing);
    v.Field("WildSwingAdjacentDamage", &AbilityUnitSettings::WildSwingAdjacentDamage);
    v.Field("Volley", &AbilityUnitSettings::Volley);
    v.Field("Thrust", &AbilityUnitSettings::Thrust);
    v.Field("Charge", &AbilityUnitSettings::Charge);
    v.Field("Fortify", &AbilityUnitSettings::Fortify);
    v.Field("Dodge", &AbilityUnitSettings::Dodge);
    v.Field("DodgeVal", &AbilityUnitSettings::DodgeVal);
    v.Field("Explosive", &AbilityUnitSettings::Explosive);
    v.Field("DamagePattern", &AbilityUnitSettings::DamagePattern);
    v.Field("MoveOrFire", &AbilityUnitSettings::MoveOrFire);
    v.Field("CountRangeAttack", &AbilityUnitSettings::CountRangeAttack);
    v.Field("StealCoinsPerKill", &AbilityUnitSettings::StealCoinsPerKill);
    v.Field("CountStealCoinsPerKill", &AbilityUnitSettings::CountStealCoinsPerKill);
    v.Field("TeleportSpeed", &AbilityUnitSettings::TeleportSpeed);
    v.Field("Siege", &AbilityUnitSettings::Siege);
    v.Field("SiegeValue", &AbilityUnitSettings::SiegeValue);
    v.Field("UrbanAssault", &AbilityUnitSettings::UrbanAssault);
    v.Field("UrbanAssaultValue", &AbilityUnitSettings::UrbanAssaultValue);
    v.Field("AvoidFriendlyFire", &AbilityUnitSettings::AvoidFriendlyFire);
  }
};
TORVANE_RECORD(AbilityUnitSettings, void, "Torvane.CommonsEntity.GameSettings.Units.AbilityUnitSettings",
               "Torvane.CommonsEntity");

// One level row of one unit kind.
class UnitLevelSettings {
 public:
  UnitLevelSettings();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<CoreUnitSettings> Core = Common::IO::Serialize::MakeRecord<CoreUnitSettings>();
  std::shared_ptr<AbilityUnitSettings> Ability = Common::IO::Serialize::MakeRecord<AbilityUnitSettings>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Core", &UnitLevelSettings::Core);
    v.Field("Ability", &UnitLevelSettings::Ability);
  }
};
TORVANE_RECORD(UnitLevelSettings, void, "Torvane.CommonsEntity.GameSettings.Units.UnitLevelSettings",
               "Torvane.CommonsEntity");

// The meta data of one unit kind.
class MetaUnitSettingsNew {
 public:
  std::optional<std::string> DescriptionID;
  bool AvailableAI = false;
  std::int32_t Tier = 0;
  std::int32_t MaxLevel = 0;
  std::optional<std::string> DefaultIconName;
  std::optional<std::string> DefualtModelName;
  bool AvailablePlayer = false;
  UnitClassEnum Class = UnitClassEnum::Soldier;
  TechnologyEnum TechnologyType = TechnologyEnum::None;
  UnitGroupEnum Group = UnitGroupEnum::None;
  std::vector<TribesEnum> Tribes;

  template <class V>
  static void Reflect(V& v) {
    v.Field("DescriptionID", &MetaUnitSettingsNew::DescriptionID);
    v.Field("AvailableAI", &MetaUnitSettingsNew::AvailableAI);
    v.Field("Tier", &MetaUnitSettingsNew::Tier);
    v.Field("MaxLevel", &MetaUnitSettingsNew::MaxLevel);
    v.Field("DefaultIconName", &MetaUnitSettingsNew::DefaultIconName);
    v.Field("DefualtModelName", &MetaUnitSettingsNew::DefualtModelName);
    v.Field("AvailablePlayer", &MetaUnitSettingsNew::AvailablePlayer);
    v.Field("Class", &MetaUnitSettingsNew::Class);
    v.Field("TechnologyType", &MetaUnitSettingsNew::TechnologyType);
    v.Field("Group", &MetaUnitSettingsNew::Group);
    v.Field("Tribes", &MetaUnitSettingsNew::Tribes);
  }
};
TORVANE_RECORD(MetaUnitSettingsNew, void, "Torvane.CommonsEntity.GameSettings.Units.MetaUnitSettingsNew",
               "Torvane.CommonsEntity");

// One unit kind: its meta data and its level rows (the list index is the level, from 0).
class UnitSettings {
 public:
  UnitSettings();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<MetaUnitSettingsNew> MetaSettings = Common::IO::Serialize::MakeRecord<MetaUnitSettingsNew>();
  std::vector<std::shared_ptr<UnitLevelSettings>> InitSettings;

  // The row of the level, clamped to the first and last rows; fails on an empty list.
  const std::shared_ptr<UnitLevelSettings>& GetSettingsForLevel(std::int32_t level) const;
  const std::shared_ptr<UnitLevelSettings>& GetSettingsForNextLevel(std::int32_t level) const {
    return GetSettingsForLevel(level + 1);
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("MetaSettings", &UnitSettings::MetaSettings);
    v.Field("InitSettings", &UnitSettings::InitSettings);
  }
};
TORVANE_RECORD(UnitSettings, void, "Torvane.CommonsEntity.GameSettings.Units.UnitSettings", "Torvane.CommonsEntity");

class UnitsGameSettings : public BaseGameSettings {
 public:
  Common::DataKeepers::OrderedDictionary<UnitTypeEnum, std::shared_ptr<UnitSettings>> Settings;

  // The table's keys in table order.
  std::vector<UnitTypeEnum> UnitsTypeList() const;
  // Whether the kind has an entry with at least one level row: a kind without one cannot be
  // made into a unit.
  bool HasUnitSettings(UnitTypeEnum type) const;

  // The attributes of the kind at the player's level of it (0 without an entry).
  std::shared_ptr<CoreGame::UnitAttribute> GetUnitAttribute(UnitTypeEnum type,
                                                            const MetaGame::UnitsLevelEntity& levels) const;
  // The attributes of the kind at the level, clamped to its rows; an empty attribute (with an
  // empty ability block, so no rule meets a missing one) for a kind without rows. The range and tribe values come from the settings rows.
  std::shared_ptr<CoreGame::UnitAttribute> GetUnitAttribute(UnitTypeEnum type, std::int32_t level) const;
  // GetUnitAttribute(type, levels)->UnitPathType (failing as it does), without making the record.
  UnitPathTypeEnum GetUnitPathType(UnitTypeEnum type, const MetaGame::UnitsLevelEntity& levels) const;
  // A deep copy of GetUnitAttribute's answer, sharing nothing with the settings.
  std::shared_ptr<CoreGame::UnitAttribute> GetUnitAttributeCopyObject(UnitTypeEnum type, std::int32_t level) const;
  // The kind's meta data; std::out_of_range for a kind without an entry.
  const std::shared_ptr<MetaUnitSettingsNew>& GetUnitMeta(UnitTypeEnum type) const;
  static std::shared_ptr<CoreGame::AbilityParameters> ConvertAbility(const UnitLevelSettings& level,
                                                                     const MetaUnitSettingsNew& meta);
  // SummonCost of the row at that index, without clamping; std::out_of_range outside the rows.
  std::int32_t GetSummonCost(UnitTypeEnum type, std::int32_t level) const;
  // The kinds of the given snapshot's units part whose tribes contain the tribe, in table order.
  std::vector<UnitTypeEnum> GetTribeUnits(const GameStateSettings& settings, TribesEnum tribe) const;
  bool IsChampionUnit(UnitTypeEnum type) const;

  template <class V>
  static void Reflect(V& v) {
    BaseGameSettings::Reflect(v);
    v.Field("Settings", &UnitsGameSettings::Settings);
    v.Property("UnitsTypeList", &UnitsGameSettings::UnitsTypeList);
  }

 private:
  // The kind's entry with `level` clamped to its rows; null for a kind without an entry or rows.
  const UnitSettings* RowsOf(UnitTypeEnum type, std::int32_t& level) const;
};
TORVANE_RECORD(UnitsGameSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.Units.UnitsGameSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Units

// The tables of these members are compiled once, in UnitsGameSettings.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum, std::shared_ptr<Torvane::CommonsEntity::GameSettings::Units::UnitSettings>>;
