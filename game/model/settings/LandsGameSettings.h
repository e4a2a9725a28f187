/*
 * Describes lands and raids as small records grouped under LandsGameSettings, many of them tables
 * keyed by rank or defender tier. Each record lists its members to a visitor through a static
 * Reflect, and nested records hang on shared pointers. The logic sits in two ForCityLevel lookups:
 * one picks a table of tier weights, the other a pillage entry, and they treat a negative level
 * differently. The rank tables come without a lookup, so their readers deal with absent ranks and
 * null values themselves.
 */
#pragma once
// The lands part: raid timing, defender tiers, pillage bonuses, loot sacks and land yield by rank.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::Land {

using RankSystem::RankIdEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
// The alias adds no type of its own: a Table and an OrderedDictionary with the same arguments are
// interchangeable.
template <class K, class V>
using Table = Common::DataKeepers::OrderedDictionary<K, V>;

}  // namespace Torvane::CommonsEntity::GameSettings::Land

namespace Torvane::CommonsEntity::GameSettings::Land {

// Tiers of defender units; None gives no unit.
enum class LandUnitTire : std::int32_t { None = 0, T0 = 1, T1 = 2, T2 = 3, T3 = 4, TM = 5 };
// A new tier goes into both the enum and this list, or its text name is missing here. The numbers
// run one ahead of the names, since None takes 0: the value 2 is T1, not T2, so a tier digit can't
// be cast directly to the enum.
TORVANE_ENUM(LandUnitTire, "Torvane.CommonsEntity.GameSettings.Land.LandUnitTire", "Torvane.CommonsEntity",
             {LandUnitTire::None, "None"}, {LandUnitTire::T0, "T0"}, {LandUnitTire::T1, "T1"},
             {LandUnitTire::T2, "T2"}, {LandUnitTire::T3, "T3"}, {LandUnitTire::TM, "TM"});

// A pair of integers, stored as the members Item1 and Item2.
class IntPair {
 public:
  // Nothing orders the two values; (5, 2) is accepted just like (2, 5), so code that reads a pair
  // as a range has to rely on its source for the order.
  std::int32_t Item1 = 0;
  std::int32_t Item2 = 0;

  // Must be written out, because declaring the two-argument constructor suppresses the implicit
  // default one.
  IntPair() = default;
  IntPair(std::int32_t item1, std::int32_t item2) : Item1(item1), Item2(item2) {}

  // Passes member pointers and no values, so one call describes the type without needing an
  // object. The same holds for the other Reflect methods.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Item1", &IntPair::Item1);
    v.Field("Item2", &IntPair::Item2);
  }
};
// The registered name is that of a .NET tuple of two Int32 values, in mscorlib, and not the C++
// class name. That is why the members are called Item1 and Item2, as on that tuple; renaming the
// texts would break the match.
TORVANE_RECORD(IntPair, void, "System.Tuple`2[[System.Int32, mscorlib],[System.Int32, mscorlib]]", "mscorlib");

// Raid timing and search limits.
class LandRaidsParametersSettings {
 public:
  Common::TimeSpan TimeDelayAttacked;
  // Starts at 0, and nothing in this record gives 0 a special meaning such as "no limit".
  std::int32_t MaxCountResultsFindLands = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TimeDelayAttacked", &LandRaidsParametersSettings::TimeDelayAttacked);
    v.Field("MaxCountResultsFindLands", &LandRaidsParametersSettings::MaxCountResultsFindLands);
  }
};
TORVANE_RECORD(LandRaidsParametersSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandRaidsParametersSettings", "Torvane.CommonsEntity");

// Difficulty bands; stored only.
class LandsDifficultySettings {
 public:
  // The four bands start as null. A new LandsGameSettings therefore has a Difficulty record but no
  // bands in it, and a reader has to test both levels of pointer.
  std::shared_ptr<IntPair> Easy;
  std::shared_ptr<IntPair> Medium;
  std::shared_ptr<IntPair> Hard;
  std::shared_ptr<IntPair> VeryHard;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Easy", &LandsDifficultySettings::Easy);
    v.Field("Medium", &LandsDifficultySettings::Medium);
    v.Field("Hard", &LandsDifficultySettings::Hard);
    v.Field("VeryHard", &LandsDifficultySettings::VeryHard);
  }
};
TORVANE_RECORD(LandsDifficultySettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsDifficultySettings", "Torvane.CommonsEntity");

// Difficulty weights; stored only.
class LandsDifficultyCoefficientSettings {
 public:
  float DK = 0.0f;
  // The values are independent and not normalised here, so they need not add up to 1.
  float Rank = 0.0f;
  float City = 0.0f;
  float Castle = 0.0f;
  float Units = 0.0f;
  float Gold = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("DK", &LandsDifficultyCoefficientSettings::DK);
    v.Field("Rank", &LandsDifficultyCoefficientSettings::Rank);
    v.Field("City", &LandsDifficultyCoefficientSettings::City);
    v.Field("Castle", &LandsDifficultyCoefficientSettings::Castle);
    v.Field("Units", &LandsDifficultyCoefficientSettings::Units);
    v.Field("Gold", &LandsDifficultyCoefficientSettings::Gold);
  }
};
TORVANE_RECORD(LandsDifficultyCoefficientSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsDifficultyCoefficientSettings", "Torvane.CommonsEntity");

// Currency generation constants; stored only.
class LandsCurrencyGenerationSettings {
 public:
  float X = 0.0f;
  float Y = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("X", &LandsCurrencyGenerationSettings::X);
    v.Field("Y", &LandsCurrencyGenerationSettings::Y);
  }
};
TORVANE_RECORD(LandsCurrencyGenerationSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsCurrencyGenerationSettings", "Torvane.CommonsEntity");

// Weights of the defender tiers by place (city level, fort, armory).
class LandStateConversionValuesSettings {
 public:
  // The tables start empty. A tier that is left out has no entry at all, which is not the same as
  // an entry with weight 0, so iterating a table visits only the tiers that were set.
  Table<LandUnitTire, float> CityLevel0;
  Table<LandUnitTire, float> CityLevel1;
  Table<LandUnitTire, float> CityLevel2;
  Table<LandUnitTire, float> CityLevel3;
  Table<LandUnitTire, float> CityLevel4;
  Table<LandUnitTire, float> CityLevelOther;
  // ForCityLevel does not reach this table or Armory; code that handles those places reads the
  // members directly.
  Table<LandUnitTire, float> Fort;
  Table<LandUnitTire, float> Armory;
  // The weights for a city of the level: CityLevel0..4, CityLevelOther from level 5 on.
  const Table<LandUnitTire, float>& ForCityLevel(std::int32_t level) const {
    // Returns a reference to avoid copying a table, so the result must not outlive this record.
    // Level 3 gives CityLevel3 and level 7 gives CityLevelOther. The chosen table may be empty;
    // there is no fallback to another level's weights.
    switch (level) {
      case 0: return CityLevel0;
      case 1: return CityLevel1;
      case 2: return CityLevel2;
      case 3: return CityLevel3;
      case 4: return CityLevel4;
      // Negative levels end here as well: -1 gives CityLevelOther, while the pillage lookup below
      // answers a negative level with its first entry.
      default: return CityLevelOther;
    }
  }

  template <class V>
  static void Reflect(V& v) {
    // The texts name the tables one by one, so a further level needs a member, a line here and a
    // case in ForCityLevel.
    v.Field("CityLevel0", &LandStateConversionValuesSettings::CityLevel0);
    v.Field("CityLevel1", &LandStateConversionValuesSettings::CityLevel1);
    v.Field("CityLevel2", &LandStateConversionValuesSettings::CityLevel2);
    v.Field("CityLevel3", &LandStateConversionValuesSettings::CityLevel3);
    v.Field("CityLevel4", &LandStateConversionValuesSettings::CityLevel4);
    v.Field("CityLevelOther", &LandStateConversionValuesSettings::CityLevelOther);
    v.Field("Fort", &LandStateConversionValuesSettings::Fort);
    v.Field("Armory", &LandStateConversionValuesSettings::Armory);
  }
};
TORVANE_RECORD(LandStateConversionValuesSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandStateConversionValuesSettings", "Torvane.CommonsEntity");

// What destroying a city of one level gives.
class LandRaidsPillageBonusesSettingsItems {
 public:
  std::int32_t Summon = 0;
  std::int32_t Tokens = 0;
  // A list rather than a single number, and empty at first, so check an index against its size
  // before reading.
  std::vector<float> Unit;
  // A float, unlike Summon and Tokens, so fractions are kept; a reader that needs whole sacks has
  // to decide on the rounding.
  float AddSack = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Summon", &LandRaidsPillageBonusesSettingsItems::Summon);
    v.Field("Tokens", &LandRaidsPillageBonusesSettingsItems::Tokens);
    v.Field("Unit", &LandRaidsPillageBonusesSettingsItems::Unit);
    v.Field("AddSack", &LandRaidsPillageBonusesSettingsItems::AddSack);
  }
};
TORVANE_RECORD(LandRaidsPillageBonusesSettingsItems, void, "Torvane.CommonsEntity.GameSettings.Land.LandRaidsPillageBonusesSettingsItems", "Torvane.CommonsEntity");

// Pillage bonuses indexed by the destroyed city's level.
class LandRaidsPillageBonusesSettings {
 public:
  // The position in the list is the city level, so removing an entry in the middle shifts the
  // bonuses of the levels after it. To leave one level without a bonus, keep its place.
  std::vector<std::shared_ptr<LandRaidsPillageBonusesSettingsItems>> CityLevels;
  // The entry of the level; a level beyond the list uses the last entry (null when empty).
  std::shared_ptr<LandRaidsPillageBonusesSettingsItems> ForCityLevel(std::int32_t level) const {
    // Has to come first, because front() and back() are undefined on an empty vector. A new record
    // takes this path, so callers test the result for null.
    if (CityLevels.empty()) return nullptr;
    // Tested before the cast below: -1 turned into std::size_t is a huge number, which would
    // select the last entry instead of the first.
    if (level < 0) return CityLevels.front();
    // With three entries, level 2 reads index 2, and level 5 is past the end and gets the last
    // entry, again index 2. The result shares ownership, so it stays valid if the list changes
    // later. It can be null for a list that isn't empty, when the stored entry itself is null.
    return static_cast<std::size_t>(level) < CityLevels.size() ? CityLevels[static_cast<std::size_t>(level)] : CityLevels.back();
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("CityLevels", &LandRaidsPillageBonusesSettings::CityLevels);
  }
};
TORVANE_RECORD(LandRaidsPillageBonusesSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandRaidsPillageBonusesSettings", "Torvane.CommonsEntity");

// Loot sacks of a raid on a land of one rank.
class LandsRaidingLootConfigurationSettingsItem {
 public:
  std::int32_t Default = 0;
  // The two rates are floats beside the whole number in Default, so arithmetic that mixes them
  // gives a float and needs rounding before it can count sacks.
  float SackPerBuilding = 0.0f;
  float SackPerPillaged = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Default", &LandsRaidingLootConfigurationSettingsItem::Default);
    v.Field("SackPerBuilding", &LandsRaidingLootConfigurationSettingsItem::SackPerBuilding);
    v.Field("SackPerPillaged", &LandsRaidingLootConfigurationSettingsItem::SackPerPillaged);
  }
};
TORVANE_RECORD(LandsRaidingLootConfigurationSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Land.LandsRaidingLootConfigurationSettingsItem", "Torvane.CommonsEntity");

// Loot sacks by the raided land's rank.
class LandsRaidingLootConfigurationSettings {
 public:
  // Two checks are needed before use: the rank may have no entry, and an entry may hold a null
  // pointer.
  Table<RankIdEnum, std::shared_ptr<LandsRaidingLootConfigurationSettingsItem>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &LandsRaidingLootConfigurationSettings::Ranks);
  }
};
TORVANE_RECORD(LandsRaidingLootConfigurationSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsRaidingLootConfigurationSettings", "Torvane.CommonsEntity");

// Completion bonuses of one rank; stored only.
class LandsCompletionBonusSettingsItem {
 public:
  // The three amounts are separate members, and nothing here requires them to grow with the share
  // of cities.
  std::int32_t Completion25PercentCities = 0;
  std::int32_t Completion50PercentCities = 0;
  std::int32_t Completion100PercentCities = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Completion25PercentCities", &LandsCompletionBonusSettingsItem::Completion25PercentCities);
    v.Field("Completion50PercentCities", &LandsCompletionBonusSettingsItem::Completion50PercentCities);
    v.Field("Completion100PercentCities", &LandsCompletionBonusSettingsItem::Completion100PercentCities);
  }
};
TORVANE_RECORD(LandsCompletionBonusSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Land.LandsCompletionBonusSettingsItem", "Torvane.CommonsEntity");

// Completion bonuses by rank; stored only.
class LandsCompletionBonusSettings {
 public:
  // Empty in a new record, so an absent rank is the starting state for all ranks.
  Table<RankIdEnum, std::shared_ptr<LandsCompletionBonusSettingsItem>> Values;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Values", &LandsCompletionBonusSettings::Values);
  }
};
TORVANE_RECORD(LandsCompletionBonusSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsCompletionBonusSettings", "Torvane.CommonsEntity");

// Sack contents of one rank; stored only.
class LandsSackContentSettingsItem {
 public:
  // Both pairs are null until set while the percentages start at 0, so a new item can be asked for
  // its percentages but not for its pairs.
  std::shared_ptr<IntPair> X;
  std::shared_ptr<IntPair> Y;
  // The percentages are stored as given: no range is enforced, and the two are not made to add up
  // to 100.
  float XPercent = 0.0f;
  float YPercent = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("X", &LandsSackContentSettingsItem::X);
    v.Field("Y", &LandsSackContentSettingsItem::Y);
    v.Field("XPercent", &LandsSackContentSettingsItem::XPercent);
    v.Field("YPercent", &LandsSackContentSettingsItem::YPercent);
  }
};
TORVANE_RECORD(LandsSackContentSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Land.LandsSackContentSettingsItem", "Torvane.CommonsEntity");

// Sack contents by rank; stored only.
class LandsSackContentSettings {
 public:
  // Keeps the items by pointer, so copying the table leaves both copies sharing the same items.
  Table<RankIdEnum, std::shared_ptr<LandsSackContentSettingsItem>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &LandsSackContentSettings::Ranks);
  }
};
TORVANE_RECORD(LandsSackContentSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsSackContentSettings", "Torvane.CommonsEntity");

// Land bots of one rank; stored only.
class LandsAiSettingsItem {
 public:
  // Signed numbers that start at 0; a negative value is not refused here.
  std::int32_t StartingTurnSkip = 0;
  std::int32_t UnitDeployDelay = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("StartingTurnSkip", &LandsAiSettingsItem::StartingTurnSkip);
    v.Field("UnitDeployDelay", &LandsAiSettingsItem::UnitDeployDelay);
  }
};
TORVANE_RECORD(LandsAiSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Land.LandsAiSettingsItem", "Torvane.CommonsEntity");

// Land bots by rank; stored only.
class LandsAiSettings {
 public:
  // There is no default item for a rank without an entry, so a reader needs its own fallback.
  Table<RankIdEnum, std::shared_ptr<LandsAiSettingsItem>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &LandsAiSettings::Ranks);
  }
};
TORVANE_RECORD(LandsAiSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsAiSettings", "Torvane.CommonsEntity");

// The unit kinds of each defender tier.
class LandsUnitTierSettings {
 public:
  // Uses the same tier key as the weight tables in LandStateConversionValuesSettings. The two are
  // not checked against each other: a tier can have a weight there and still be absent here, or
  // have an empty list, and then there is no kind to choose from.
  Table<LandUnitTire, std::vector<UnitTypeEnum>> Units;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Units", &LandsUnitTierSettings::Units);
  }
};
TORVANE_RECORD(LandsUnitTierSettings, void, "Torvane.CommonsEntity.GameSettings.Land.LandsUnitTierSettings", "Torvane.CommonsEntity");

// Land yield per hour for an owner of one rank, with its limits.
class GenerationLandRewardRankSettings {
 public:
  float GoldCoof = 0.0f;
  // Separate from the two hourly bounds below, so a change to one limit does not move the others.
  // Nothing checks that the hourly minimum stays at or under the hourly maximum.
  std::int32_t MaxGoldValue = 0;
  std::int32_t MinHourGoldValue = 0;
  std::int32_t MaxHourGoldValue = 0;
  // The hammer members mirror the gold ones, with the same types and starting values, but are set
  // independently.
  float HammersCoof = 0.0f;
  std::int32_t MaxHammersValue = 0;
  std::int32_t MinHourHammersValue = 0;
  std::int32_t MaxHourHammersValue = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("GoldCoof", &GenerationLandRewardRankSettings::GoldCoof);
    v.Field("MaxGoldValue", &GenerationLandRewardRankSettings::MaxGoldValue);
    v.Field("MinHourGoldValue", &GenerationLandRewardRankSettings::MinHourGoldValue);
    v.Field("MaxHourGoldValue", &GenerationLandRewardRankSettings::MaxHourGoldValue);
    v.Field("HammersCoof", &GenerationLandRewardRankSettings::HammersCoof);
    v.Field("MaxHammersValue", &GenerationLandRewardRankSettings::MaxHammersValue);
    v.Field("MinHourHammersValue", &GenerationLandRewardRankSettings::MinHourHammersValue);
    v.Field("MaxHourHammersValue", &GenerationLandRewardRankSettings::MaxHourHammersValue);
  }
};
TORVANE_RECORD(GenerationLandRewardRankSettings, void, "Torvane.CommonsEntity.GameSettings.Land.GenerationLandRewardRankSettings", "Torvane.CommonsEntity");

// Land yield by owner rank; a rank without an entry yields nothing.
class GenerationLandRewardSettings {
 public:
  // A rank may also be present with a null pointer, so finding the key is not enough before
  // reading its limits.
  Table<RankIdEnum, std::shared_ptr<GenerationLandRewardRankSettings>> Values;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Values", &GenerationLandRewardSettings::Values);
  }
};
TORVANE_RECORD(GenerationLandRewardSettings, void, "Torvane.CommonsEntity.GameSettings.Land.GenerationLandRewardSettings", "Torvane.CommonsEntity");

// The lands part; GenerationLandReward stays empty (null) until a file sets it.
class LandsGameSettings : public BaseGameSettings {
 public:
  LandsGameSettings();  // out of line: its owned records are made in one source, not in every caller
  // The parts with an initializer exist from construction, so their members can be read on a new
  // object and give defaults. The pointers are public and can be replaced, and a copy of this
  // object shares the parts with its source.
  std::shared_ptr<LandRaidsParametersSettings> Parameters =
      Common::IO::Serialize::MakeRecord<LandRaidsParametersSettings>();
  std::shared_ptr<LandsDifficultySettings> Difficulty = Common::IO::Serialize::MakeRecord<LandsDifficultySettings>();
  std::shared_ptr<LandsDifficultyCoefficientSettings> LandsDifficultyCoefficient =
      Common::IO::Serialize::MakeRecord<LandsDifficultyCoefficientSettings>();
  std::shared_ptr<LandsCurrencyGenerationSettings> LandsCurrencyGeneration =
      Common::IO::Serialize::MakeRecord<LandsCurrencyGenerationSettings>();
  std::shared_ptr<LandStateConversionValuesSettings> LandStateConversionValues =
      Common::IO::Serialize::MakeRecord<LandStateConversionValuesSettings>();
  // The record exists from the start, but its list is empty, so ForCityLevel returns null until
  // entries are loaded.
  std::shared_ptr<LandRaidsPillageBonusesSettings> LandRaidsPillageBonuses =
      Common::IO::Serialize::MakeRecord<LandRaidsPillageBonusesSettings>();
  std::shared_ptr<LandsRaidingLootConfigurationSettings> RaidingLootConfiguration =
      Common::IO::Serialize::MakeRecord<LandsRaidingLootConfigurationSettings>();
  std::shared_ptr<LandsCompletionBonusSettings> CompletionBonus =
      Common::IO::Serialize::MakeRecord<LandsCompletionBonusSettings>();
  std::shared_ptr<LandsSackContentSettings> SackContent = Common::IO::Serialize::MakeRecord<LandsSackContentSettings>();
  std::shared_ptr<LandsAiSettings> AiSettings = Common::IO::Serialize::MakeRecord<LandsAiSettings>();
  std::shared_ptr<LandsUnitTierSettings> AvailableUnitsByTier =
      Common::IO::Serialize::MakeRecord<LandsUnitTierSettings>();
  // Has no initializer, so null means "not set" and differs from a record with an empty table.
  // Test it before reading Values; both cases come down to no yield for any rank.
  std::shared_ptr<GenerationLandRewardSettings> GenerationLandReward;

  template <class V>
  static void Reflect(V& v) {
    // Visits the inherited fields first. The call is needed because the list below covers just the
    // members of this class.
    BaseGameSettings::Reflect(v);
    v.Field("Parameters", &LandsGameSettings::Parameters);
    v.Field("Difficulty", &LandsGameSettings::Difficulty);
    v.Field("LandsDifficultyCoefficient", &LandsGameSettings::LandsDifficultyCoefficient);
    v.Field("LandsCurrencyGeneration", &LandsGameSettings::LandsCurrencyGeneration);
    v.Field("LandStateConversionValues", &LandsGameSettings::LandStateConversionValues);
    v.Field("LandRaidsPillageBonuses", &LandsGameSettings::LandRaidsPillageBonuses);
    v.Field("RaidingLootConfiguration", &LandsGameSettings::RaidingLootConfiguration);
    v.Field("CompletionBonus", &LandsGameSettings::CompletionBonus);
    v.Field("SackContent", &LandsGameSettings::SackContent);
    v.Field("AiSettings", &LandsGameSettings::AiSettings);
    v.Field("AvailableUnitsByTier", &LandsGameSettings::AvailableUnitsByTier);
    // Listed even though it may be null, so a visitor that reads the member has to cope with an
    // empty pointer here.
    v.Field("GenerationLandReward", &LandsGameSettings::GenerationLandReward);
  }
};
// The base is given as the second argument and has to match the class declaration.
TORVANE_RECORD(LandsGameSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.Land.LandsGameSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Land
