/*
 * Gathers the settings of the meta game under one root, MetaGameSettings, which owns keyed tables
 * of prices and unlocks and several nested records. Most classes are plain rows that describe
 * themselves to a visitor through Reflect. The logic lies in two places: GameModeEnumExtention
 * maps a game type and player count to a mode, and SingleGameDifficultyData answers questions from
 * its rows about score, scrolls and fame. Those answers depend on the numbering of GameModeEnum
 * and on the row order of DifficultyData, so both have to be kept when values or rows are added.
 */
#pragma once
// The meta part: technology, champion and tribe prices of the meta game, the golden age, tutorial
// task rewards, single-player difficulties, quests, ranks, what technologies unlock in a match,
// a lands part of its own and the gem conversion rates.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/FtueTaskEnum.h"
#include "model/meta_types/QuestGeneratorSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/RankSystemSettings.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::Meta {

using CoreGame::TribesEnum;
using CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
// A short name for the ordered dictionary. The order matters for DifficultyData, where
// GetDifficultyForFame walks the rows from last to first.
template <class K, class V>
using Table = Common::DataKeepers::OrderedDictionary<K, V>;

// How a tribe or champion is obtained.
enum class TypeSellTypeMetaObject : std::int32_t { None = 0, Rank = 1, Iap = 2, GA = 3 };
// Pairs each value with its text name. A new enumerator has to be added to the enum and to this
// list, as neither is derived from the other.
TORVANE_ENUM(TypeSellTypeMetaObject, "Torvane.CommonsEntity.GameSettings.Meta.TypeSellTypeMetaObject",
             "Torvane.CommonsEntity", {TypeSellTypeMetaObject::None, "None"}, {TypeSellTypeMetaObject::Rank, "Rank"},
             {TypeSellTypeMetaObject::Iap, "Iap"}, {TypeSellTypeMetaObject::GA, "GA"});

// Match modes by game type and player count (distinct from the menu's game mode).
enum class GameModeEnum : std::int32_t {
  // Also the answer of GetGameMode for a player count outside 2 to 4 or an unmatched game type.
  None = 0,
  // GetGameMode computes these three as player count minus 1, so 3 players give 2, Singleplayer3.
  // Renumbering or inserting values here breaks that arithmetic without a compile error.
  Singleplayer2 = 1,
  Singleplayer3 = 2,
  Singleplayer4 = 3,
  // Computed as player count plus 2: 4 players give 6, Multiplayer4. The three values must stay
  // consecutive.
  Multiplayer2 = 4,
  Multiplayer3 = 5,
  Multiplayer4 = 6,
  // GetGameMode does not produce the sandbox values; its results run from 0 to 6.
  Sandbox2 = 7,
  Sandbox3 = 8,
  Sandbox4 = 9,
};
// The texts repeat the enumerator names by hand, so a renamed mode needs its string considered
// separately.
TORVANE_ENUM(GameModeEnum, "Torvane.CommonsEntity.GameSettings.Meta.GameModeEnum", "Torvane.CommonsEntity",
             {GameModeEnum::None, "None"}, {GameModeEnum::Singleplayer2, "Singleplayer2"},
             {GameModeEnum::Singleplayer3, "Singleplayer3"}, {GameModeEnum::Singleplayer4, "Singleplayer4"},
             {GameModeEnum::Multiplayer2, "Multiplayer2"}, {GameModeEnum::Multiplayer3, "Multiplayer3"},
             {GameModeEnum::Multiplayer4, "Multiplayer4"}, {GameModeEnum::Sandbox2, "Sandbox2"},
             {GameModeEnum::Sandbox3, "Sandbox3"}, {GameModeEnum::Sandbox4, "Sandbox4"});

// Holds no state; the function is static and its result depends on the two arguments alone.
struct GameModeEnumExtention {
  // Multiplayer with 2-4 players: Multiplayer2-4; Singleplayer with 2-4: Singleplayer2-4; else None.
  static GameModeEnum GetGameMode(CoreGame::Enums::GameTypeEnum type, std::int32_t playersCount);
};

// Scroll amounts tied to buying a champion and a tribe.
class MetaSettingsParametersEntity {
 public:
  // Both amounts are zero until set. The object as a whole may also be absent, since
  // MetaGameSettings::MetaParameters starts null.
  std::int32_t ScrollsPerBuyChampion = 0;
  std::int32_t ScrollsPerBuyTribe = 0;

  // Static, like the other Reflect methods here: it names members by pointer, and the visitor
  // applies them to an object of its choice.
  template <class V>
  static void Reflect(V& v) {
    v.Field("ScrollsPerBuyChampion", &MetaSettingsParametersEntity::ScrollsPerBuyChampion);
    v.Field("ScrollsPerBuyTribe", &MetaSettingsParametersEntity::ScrollsPerBuyTribe);
  }
};
TORVANE_RECORD(MetaSettingsParametersEntity, void, "Torvane.CommonsEntity.GameSettings.Meta.MetaSettingsParametersEntity", "Torvane.CommonsEntity");

// One technology of the meta tree.
class MetaTechnologySettings {
 public:
  // The row stores its own Id although the Technologies table is also keyed by technology; fill
  // both with the same value when adding a row.
  TechnologyEnum Id = TechnologyEnum::None;
  std::int32_t Cost = 0;
  // Whole seconds in a 32-bit integer, unlike the TimeSpan durations of GoldenAgeSettings.
  std::int32_t ResearchingTechnologyTimeSeconds = 0;
  // This flag and the next are independent and both start false, so a row left at its defaults
  // claims neither way of being open.
  bool IsOpenInNewPlayer = false;
  bool IsOpenPerBuyTribe = false;
  // A list of tribes, so one technology can name several; empty by default.
  std::vector<TribesEnum> OpenTribes;
  float X = 0.0f;
  float Y = 0.0f;
  std::int32_t Tier = 0;
  // A technology can have more than one parent. The entries are enum values and not pointers, so
  // finding a parent's row takes a lookup in the Technologies table.
  std::vector<TechnologyEnum> Parents;
  // Kept apart from Parents, so code that needs the full set of conditions has to read both lists.
  std::vector<TechnologyEnum> AdditionalUnlockConditions;
  // The three keys have no value until one is set, so test them before dereferencing.
  std::optional<std::string> NameKey;
  std::optional<std::string> DescriptionKey;
  std::optional<std::string> IconKey;
  std::int32_t Fame = 0;

  // Each member above has its entry here, including the optional keys; a new member needs one too,
  // or a loaded row keeps the default.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &MetaTechnologySettings::Id);
    v.Field("Cost", &MetaTechnologySettings::Cost);
    v.Field("ResearchingTechnologyTimeSeconds", &MetaTechnologySettings::ResearchingTechnologyTimeSeconds);
    v.Field("IsOpenInNewPlayer", &MetaTechnologySettings::IsOpenInNewPlayer);
    v.Field("IsOpenPerBuyTribe", &MetaTechnologySettings::IsOpenPerBuyTribe);
    v.Field("OpenTribes", &MetaTechnologySettings::OpenTribes);
    v.Field("X", &MetaTechnologySettings::X);
    v.Field("Y", &MetaTechnologySettings::Y);
    v.Field("Tier", &MetaTechnologySettings::Tier);
    v.Field("Parents", &MetaTechnologySettings::Parents);
    v.Field("AdditionalUnlockConditions", &MetaTechnologySettings::AdditionalUnlockConditions);
    v.Field("NameKey", &MetaTechnologySettings::NameKey);
    v.Field("DescriptionKey", &MetaTechnologySettings::DescriptionKey);
    v.Field("IconKey", &MetaTechnologySettings::IconKey);
    v.Field("Fame", &MetaTechnologySettings::Fame);
  }
};
TORVANE_RECORD(MetaTechnologySettings, void, "Torvane.CommonsEntity.GameSettings.Meta.MetaTechnologySettings", "Torvane.CommonsEntity");

// One tribe of the meta game.
class MetaTribesSettings {
 public:
  std::int32_t Cost = 0;
  std::int32_t Fame = 0;
  // A float, while the cost and fame beside it are whole numbers.
  float EmpireBonus = 0.0f;
  // None is the starting value, so a row whose data omits the field names no way of obtaining the
  // tribe.
  TypeSellTypeMetaObject SellType = TypeSellTypeMetaObject::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Cost", &MetaTribesSettings::Cost);
    v.Field("Fame", &MetaTribesSettings::Fame);
    v.Field("EmpireBonus", &MetaTribesSettings::EmpireBonus);
    v.Field("SellType", &MetaTribesSettings::SellType);
  }
};
TORVANE_RECORD(MetaTribesSettings, void, "Torvane.CommonsEntity.GameSettings.Meta.MetaTribesSettings", "Torvane.CommonsEntity");

// One champion of the meta game.
class MetaUnitSettings {
 public:
  // The unit type is stored in the row as well as being the key of the Champions table, so the two
  // should be set together.
  UnitTypeEnum TypeUnit = UnitTypeEnum::None;
  // The cost of this one champion; MetaGameSettings::PriceChampion is a separate value outside the
  // rows.
  std::int32_t Cost = 0;
  std::int32_t Fame = 0;
  TypeSellTypeMetaObject SellType = TypeSellTypeMetaObject::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TypeUnit", &MetaUnitSettings::TypeUnit);
    v.Field("Cost", &MetaUnitSettings::Cost);
    v.Field("Fame", &MetaUnitSettings::Fame);
    v.Field("SellType", &MetaUnitSettings::SellType);
  }
};
TORVANE_RECORD(MetaUnitSettings, void, "Torvane.CommonsEntity.GameSettings.Meta.MetaUnitSettings", "Torvane.CommonsEntity");

// The golden-age period; a research of t seconds shortened takes t minus the truncated t times ReductionTechnologyTime.
class GoldenAgeSettings {
 public:
  // Two separate durations; setting one does not affect the other.
  Common::TimeSpan DurationMain;
  Common::TimeSpan DurationSpecialOffer;
  // The same spelling is used for the string in Reflect. Correcting that string would change the
  // name visitors see, and data stored under the present name would no longer match.
  std::int32_t MaxReserchTechnology = 0;
  // The bonus for quests and the two for battles are separate fractions or factors held as floats;
  // each starts at zero.
  float PercentBonusQuestReward = 0.0f;
  float BonusBattleRewardScrolls = 0.0f;
  float BonusBattleRewardFame = 0.0f;
  // By the rule above, with 0.25 a research of 10 seconds gives 2.5, truncated to 2, and takes 8
  // seconds. The default 0 leaves the time unchanged.
  float ReductionTechnologyTime = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("DurationMain", &GoldenAgeSettings::DurationMain);
    v.Field("DurationSpecialOffer", &GoldenAgeSettings::DurationSpecialOffer);
    v.Field("MaxReserchTechnology", &GoldenAgeSettings::MaxReserchTechnology);
    v.Field("PercentBonusQuestReward", &GoldenAgeSettings::PercentBonusQuestReward);
    v.Field("BonusBattleRewardScrolls", &GoldenAgeSettings::BonusBattleRewardScrolls);
    v.Field("BonusBattleRewardFame", &GoldenAgeSettings::BonusBattleRewardFame);
    v.Field("ReductionTechnologyTime", &GoldenAgeSettings::ReductionTechnologyTime);
  }
};
TORVANE_RECORD(GoldenAgeSettings, void, "Torvane.CommonsEntity.GameSettings.Meta.GoldenAgeSettings", "Torvane.CommonsEntity");

// The reward of one tutorial task.
class FtueTaskRewardSettings {
 public:
  // Scroll and fame amounts and the champion flag are independent, so one task can grant any mix
  // of them; the defaults grant nothing.
  std::int32_t Scrolls = 0;
  std::int32_t Fames = 0;
  bool IsAddChampion = false;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Scrolls", &FtueTaskRewardSettings::Scrolls);
    v.Field("Fames", &FtueTaskRewardSettings::Fames);
    v.Field("IsAddChampion", &FtueTaskRewardSettings::IsAddChampion);
  }
};
TORVANE_RECORD(FtueTaskRewardSettings, void, "Torvane.CommonsEntity.GameSettings.Meta.FtueTaskRewardSettings", "Torvane.CommonsEntity");

// What one technology unlocks in a match.
class TechnologyDependencyItem {
 public:
  // Four separate lists by kind of unlock, so one technology can open several things at once. An
  // empty list means that it opens nothing of that kind.
  std::vector<CoreGame::CoreGameEnums::ResourceGatheringTypeEnum> ResourceGathering;
  std::vector<CoreGame::CoreGameEnums::BuildingTypeEnum> Buildings;
  std::vector<CoreGame::CoreGameEnums::TerraformingTypeEnum> Terraforming;
  std::vector<UnitTypeEnum> Units;

  template <class V>
  static void Reflect(V& v) {
    v.Field("ResourceGathering", &TechnologyDependencyItem::ResourceGathering);
    v.Field("Buildings", &TechnologyDependencyItem::Buildings);
    v.Field("Terraforming", &TechnologyDependencyItem::Terraforming);
    v.Field("Units", &TechnologyDependencyItem::Units);
  }
};
TORVANE_RECORD(TechnologyDependencyItem, void, "Torvane.CommonsEntity.GameSettings.Meta.TechnologyDependencyItem", "Torvane.CommonsEntity");

// The rates at which gems replace time and currencies.
class MetaGemsConversionRates {
 public:
  // Unlike the other rows in this header, the rates start nonzero: 10, 50, 5 and 25. They apply
  // when the data leaves a field out, so changing a number here changes those cases too.
  float MinutesForGems = 10.0f;
  float GemsForGold = 50.0f;
  float GemsForHammer = 5.0f;
  float GemsForInstanceOpenChest = 25.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("MinutesForGems", &MetaGemsConversionRates::MinutesForGems);
    v.Field("GemsForGold", &MetaGemsConversionRates::GemsForGold);
    v.Field("GemsForHammer", &MetaGemsConversionRates::GemsForHammer);
    v.Field("GemsForInstanceOpenChest", &MetaGemsConversionRates::GemsForInstanceOpenChest);
  }
};
TORVANE_RECORD(MetaGemsConversionRates, void, "Torvane.CommonsEntity.GameSettings.Meta.MetaGemsConversionRates", "Torvane.CommonsEntity");

// One single-player difficulty.
class SingleGameDifficultyDataItem {
 public:
  // GetDifficultyForFame returns this field and not the table key, so a row whose Type is left at
  // None would yield None. Set it to the key it is stored under.
  SingleGameDifficultyEnum Type = SingleGameDifficultyEnum::None;
  // The threshold read by GetDifficultyForFame, and inclusive: a row with Fame 100 matches a fame
  // of exactly 100.
  std::int32_t Fame = 0;
  // GetDifficultyForFame does not read this upper value; it selects by Fame alone.
  std::int32_t MaxPlayerFame = 0;
  std::int32_t TechnologyFameMin = 0;
  std::int32_t TechnologyFameMax = 0;
  std::int32_t ChampionsFameMin = 0;
  std::int32_t ChampionsFameMax = 0;
  std::int32_t StartCoins = 0;
  std::int32_t ExtraCoinsPerTurn = 0;
  std::int32_t ExtraCoinsPerTurnIncreaseAmount = 0;
  std::int32_t IncreaseCoinsStepLength = 0;
  std::int32_t ExtraCityUnitLimitCityLevelup = 0;
  std::int32_t ExtraCityUnitLimitStepLength = 0;
  // GetBaseScrolls picks among the reward fields by player count and zero-based place: with two
  // players, place 0 reads 1st and place 1 reads 2nd.
  std::int32_t SP2PRewardScrolls1st = 0;
  std::int32_t SP2PRewardScrolls2nd = 0;
  // Written with a small b, unlike the bonuses for three and four players. The string in Reflect
  // has the same spelling, and names that differ in case are different strings.
  std::int32_t SP2PSurvivalbonus = 0;
  // For three players the place indexes these in the order 1st, 2nd, 3rd, so place 2 reads
  // SP3PRewardScrolls3rd.
  std::int32_t SP3PRewardScrolls1st = 0;
  std::int32_t SP3PRewardScrolls2nd = 0;
  std::int32_t SP3PRewardScrolls3rd = 0;
  std::int32_t SP3PSurvivalBonus = 0;
  std::int32_t SP4PRewardScrolls1st = 0;
  std::int32_t SP4PRewardScrolls2nd = 0;
  std::int32_t SP4PRewardScrolls3rd = 0;
  std::int32_t SP4PRewardScrolls4th = 0;
  std::int32_t SP4PSurvivalBonus = 0;
  // A row that exists but leaves this unset gives 0.0 from GetScorePowerForSingleGame, while a
  // missing row gives 1.0. Set it explicitly in each row.
  float ScoreModifier = 0.0f;

  // A long list of similar names: check that the string and the member pointer on a line match,
  // since the compiler cannot compare them.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Type", &SingleGameDifficultyDataItem::Type);
    v.Field("Fame", &SingleGameDifficultyDataItem::Fame);
    v.Field("MaxPlayerFame", &SingleGameDifficultyDataItem::MaxPlayerFame);
    v.Field("TechnologyFameMin", &SingleGameDifficultyDataItem::TechnologyFameMin);
    v.Field("TechnologyFameMax", &SingleGameDifficultyDataItem::TechnologyFameMax);
    v.Field("ChampionsFameMin", &SingleGameDifficultyDataItem::ChampionsFameMin);
    v.Field("ChampionsFameMax", &SingleGameDifficultyDataItem::ChampionsFameMax);
    v.Field("StartCoins", &SingleGameDifficultyDataItem::StartCoins);
    v.Field("ExtraCoinsPerTurn", &SingleGameDifficultyDataItem::ExtraCoinsPerTurn);
    v.Field("ExtraCoinsPerTurnIncreaseAmount", &SingleGameDifficultyDataItem::ExtraCoinsPerTurnIncreaseAmount);
    v.Field("IncreaseCoinsStepLength", &SingleGameDifficultyDataItem::IncreaseCoinsStepLength);
    v.Field("ExtraCityUnitLimitCityLevelup", &SingleGameDifficultyDataItem::ExtraCityUnitLimitCityLevelup);
    v.Field("ExtraCityUnitLimitStepLength", &SingleGameDifficultyDataItem::ExtraCityUnitLimitStepLength);
    v.Field("SP2PRewardScrolls1st", &SingleGameDifficultyDataItem::SP2PRewardScrolls1st);
    v.Field("SP2PRewardScrolls2nd", &SingleGameDifficultyDataItem::SP2PRewardScrolls2nd);
    v.Field("SP2PSurvivalbonus", &SingleGameDifficultyDataItem::SP2PSurvivalbonus);
    v.Field("SP3PRewardScrolls1st", &SingleGameDifficultyDataItem::SP3PRewardScrolls1st);
    v.Field("SP3PRewardScrolls2nd", &SingleGameDifficultyDataItem::SP3PRewardScrolls2nd);
    v.Field("SP3PRewardScrolls3rd", &SingleGameDifficultyDataItem::SP3PRewardScrolls3rd);
    v.Field("SP3PSurvivalBonus", &SingleGameDifficultyDataItem::SP3PSurvivalBonus);
    v.Field("SP4PRewardScrolls1st", &SingleGameDifficultyDataItem::SP4PRewardScrolls1st);
    v.Field("SP4PRewardScrolls2nd", &SingleGameDifficultyDataItem::SP4PRewardScrolls2nd);
    v.Field("SP4PRewardScrolls3rd", &SingleGameDifficultyDataItem::SP4PRewardScrolls3rd);
    v.Field("SP4PRewardScrolls4th", &SingleGameDifficultyDataItem::SP4PRewardScrolls4th);
    v.Field("SP4PSurvivalBonus", &SingleGameDifficultyDataItem::SP4PSurvivalBonus);
    v.Field("ScoreModifier", &SingleGameDifficultyDataItem::ScoreModifier);
  }
};
TORVANE_RECORD(SingleGameDifficultyDataItem, void, "Torvane.CommonsEntity.GameSettings.Meta.SingleGameDifficultyDataItem", "Torvane.CommonsEntity");

// The single-player difficulty table.
class SingleGameDifficultyData {
 public:
  // Row order is part of the data. GetDifficultyForFame takes the first match from the end, so
  // rows should run from lowest to highest Fame; with 300 placed before 100, a fame of 500 would
  // pick the 100 row. A null row is treated as missing by the lookups.
  Table<SingleGameDifficultyEnum, std::shared_ptr<SingleGameDifficultyDataItem>> DifficultyData;
  // The entry's ScoreModifier, or 1.0 without an entry.
  float GetScorePowerForSingleGame(SingleGameDifficultyEnum difficulty) const;
  // Scrolls of a place (0 = first) in a match of 2-4 players; 0 for other counts or places
  // without reading the table; std::out_of_range for a missing difficulty otherwise.
  std::int32_t GetBaseScrolls(SingleGameDifficultyEnum difficulty, std::int32_t playersCount, std::int32_t place) const;
  // The survival bonus of a 2-4 player match; 0 without an entry or for other counts.
  std::int32_t GetSurvivalScrolls(SingleGameDifficultyEnum difficulty, std::int32_t playersCount) const;
  // The Type of the last entry, in table order, whose Fame is at most the fame; VeryHard when none.
  SingleGameDifficultyEnum GetDifficultyForFame(std::int32_t fame) const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("DifficultyData", &SingleGameDifficultyData::DifficultyData);
  }
};
TORVANE_RECORD(SingleGameDifficultyData, void, "Torvane.CommonsEntity.GameSettings.Meta.SingleGameDifficultyData", "Torvane.CommonsEntity");

// The meta part; MetaParameters stays empty (null) until a file provides it.
class MetaGameSettings : public BaseGameSettings {
 public:
  MetaGameSettings();  // out of line: its owned records are made in one source, not in every caller
  // The one record pointer here without a MakeRecord initializer, so callers have to test it
  // before use.
  std::shared_ptr<MetaSettingsParametersEntity> MetaParameters;
  // The tables are plain members and start empty, without the optional wrapper that MapSettings
  // uses, so there is no separate null state to test. Their row pointers can still be null.
  Table<TechnologyEnum, std::shared_ptr<MetaTechnologySettings>> Technologies;
  Table<UnitTypeEnum, std::shared_ptr<MetaUnitSettings>> Champions;
  Table<TribesEnum, std::shared_ptr<MetaTribesSettings>> Tribes;
  std::int32_t PriceChampion = 0;
  // Created with the settings, so the nested record exists even before any data is read; its
  // fields then hold the defaults of its class.
  std::shared_ptr<GoldenAgeSettings> GoldenAge = Common::IO::Serialize::MakeRecord<GoldenAgeSettings>();
  Table<FtueTaskEntities::FtueTaskEnum, std::shared_ptr<FtueTaskRewardSettings>> FtueTaskSettings;
  // The record exists from the start but its table is empty: score lookups then return 1.0 and
  // survival lookups 0, while GetBaseScrolls throws for a valid place and player count.
  std::shared_ptr<SingleGameDifficultyData> SingleGameDifficulty =
      Common::IO::Serialize::MakeRecord<SingleGameDifficultyData>();
  std::shared_ptr<GameQuests::QuestGeneratorSettings> GameQuestSettings =
      Common::IO::Serialize::MakeRecord<GameQuests::QuestGeneratorSettings>();
  std::shared_ptr<RankSystem::Settings::RankSystemSettings> Ranks =
      Common::IO::Serialize::MakeRecord<RankSystem::Settings::RankSystemSettings>();
  // Keyed by technology like Technologies, but a separate table: a technology can have a row in
  // one and none in the other.
  Table<TechnologyEnum, std::shared_ptr<TechnologyDependencyItem>> TechnologyDependency;
  std::shared_ptr<Land::LandsGameSettings> LandsSetting = Common::IO::Serialize::MakeRecord<Land::LandsGameSettings>();
  // The member has the same name as its type, so the type is written with the Meta:: qualifier.
  // Inside the class the bare name refers to the member.
  std::shared_ptr<Meta::MetaGemsConversionRates> MetaGemsConversionRates =
      Common::IO::Serialize::MakeRecord<Meta::MetaGemsConversionRates>();

  template <class V>
  static void Reflect(V& v) {
    // Inherited fields go first, followed by the members in declaration order. The call is needed
    // because the lines below list none of the base's fields.
    BaseGameSettings::Reflect(v);
    v.Field("MetaParameters", &MetaGameSettings::MetaParameters);
    v.Field("Technologies", &MetaGameSettings::Technologies);
    v.Field("Champions", &MetaGameSettings::Champions);
    v.Field("Tribes", &MetaGameSettings::Tribes);
    v.Field("PriceChampion", &MetaGameSettings::PriceChampion);
    v.Field("GoldenAge", &MetaGameSettings::GoldenAge);
    v.Field("FtueTaskSettings", &MetaGameSettings::FtueTaskSettings);
    v.Field("SingleGameDifficulty", &MetaGameSettings::SingleGameDifficulty);
    v.Field("GameQuestSettings", &MetaGameSettings::GameQuestSettings);
    v.Field("Ranks", &MetaGameSettings::Ranks);
    v.Field("TechnologyDependency", &MetaGameSettings::TechnologyDependency);
    v.Field("LandsSetting", &MetaGameSettings::LandsSetting);
    v.Field("MetaGemsConversionRates", &MetaGameSettings::MetaGemsConversionRates);
  }
};
// Names BaseGameSettings as base, in agreement with the class declaration and with the Reflect
// call to the base.
TORVANE_RECORD(MetaGameSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.Meta.MetaGameSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Meta
