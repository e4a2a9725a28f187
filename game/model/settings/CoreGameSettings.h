/*
 * Stores the balance values of a match as records that a visitor can walk. Smaller records are
 * grouped under CoreGameSettings, which creates some of them itself and leaves others null or
 * unset until they are supplied. Every class has a static Reflect that passes each member's name
 * and member pointer to the visitor, so a field has to be both declared and listed there. Apart
 * from the turn bonus lookup and the tier comparison, the classes hold data and leave the rules to
 * their readers. The extern templates at the end depend on matching lines in CoreGameSettings.cpp.
 */
#pragma once
// A core set: the balance of a match (costs and yields, cities, technologies, game rules, map
// rules, scoring, ruins, inspiration, fast-turn bonuses, bot names, links and bot settings).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/MapSizeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/RewardsCityTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/GameRulesEntity.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::Core {

using CoreGame::CoreGameEnums::BuildingTypeEnum;
using CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGame::CoreGameEnums::RewardsCityTypeEnum;
using CoreGame::CoreGameEnums::TerraformingTypeEnum;
using CoreGame::Enums::GameTypeEnum;
using Map::MapSizeEnum;
// Because this is an alias, Table<K, V> is the very same type as the OrderedDictionary behind it.
// That is why the extern templates at the end of the header, which spell out the full name, also
// cover members declared as Table.
template <class K, class V>
using Table = Common::DataKeepers::OrderedDictionary<K, V>;

// Links to the product's pages on outside sites.
class SocialsUrl {
 public:
  // Each link is optional: an unset one has no value at all, which is not the same as an empty
  // string. Test it before reading the text.
  std::optional<std::string> FeedbackUrl;
  std::optional<std::string> DiscordUrl;
  std::optional<std::string> SkarnUrl;
  std::optional<std::string> TwitterUrl;
  std::optional<std::string> RedditUrl;
  std::optional<std::string> InstagramUrl;
  std::optional<std::string> TiktokUrl;

  template <class V>
  static void Reflect(V& v) {
    v.Field("FeedbackUrl", &SocialsUrl::FeedbackUrl);
    v.Field("DiscordUrl", &SocialsUrl::DiscordUrl);
    v.Field("SkarnUrl", &SocialsUrl::SkarnUrl);
    v.Field("TwitterUrl", &SocialsUrl::TwitterUrl);
    v.Field("RedditUrl", &SocialsUrl::RedditUrl);
    v.Field("InstagramUrl", &SocialsUrl::InstagramUrl);
    v.Field("TiktokUrl", &SocialsUrl::TiktokUrl);
  }
};
TORVANE_RECORD(SocialsUrl, void, "Torvane.CommonsEntity.GameSettings.Core.SocialsUrl", "Torvane.CommonsEntity");

// The ranged defence of a place: the fraction of ranged damage it absorbs.
class DefenceAttributesEntityItem {
 public:
  // With 0.25, a ranged hit of 100 loses 25. The default of 0 absorbs nothing.
  float Ranged = 0.0f;

  // Has to be spelled out, since declaring the constructor below removes the implicit default one,
  // and records also need to be created empty.
  DefenceAttributesEntityItem() = default;
  // Explicit, so that a bare float is never turned into a defence item by accident.
  explicit DefenceAttributesEntityItem(float ranged) : Ranged(ranged) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranged", &DefenceAttributesEntityItem::Ranged);
  }
};
TORVANE_RECORD(DefenceAttributesEntityItem, void, "Torvane.CommonsEntity.GameSettings.Core.DefenceAttributesEntityItem",
               "Torvane.CommonsEntity");

// Ranged defence of a unit in a city, a fort, a walled city and forest.
class DefenceAttributesEntity {
 public:
  // All four pointers start out null. A null place has no defence record, while a record with
  // Ranged 0 is a defence that absorbs nothing; readers need to handle both.
  std::shared_ptr<DefenceAttributesEntityItem> City;
  std::shared_ptr<DefenceAttributesEntityItem> Fort;
  std::shared_ptr<DefenceAttributesEntityItem> WallCity;
  std::shared_ptr<DefenceAttributesEntityItem> Forest;

  template <class V>
  static void Reflect(V& v) {
    v.Field("City", &DefenceAttributesEntity::City);
    v.Field("Fort", &DefenceAttributesEntity::Fort);
    v.Field("WallCity", &DefenceAttributesEntity::WallCity);
    v.Field("Forest", &DefenceAttributesEntity::Forest);
  }
};
TORVANE_RECORD(DefenceAttributesEntity, void, "Torvane.CommonsEntity.GameSettings.Core.DefenceAttributesEntity", "Torvane.CommonsEntity");

// General rule constants.
class CommandCoreParameters {
 public:
  // The numbers start at zero, so a record that was created but not filled gives zero for every
  // amount here.
  std::int32_t CountAddHPHeal = 0;
  std::int32_t AttackTempleFireDamageCenter = 0;
  std::int32_t AttackTempleFireDamageAdjacent = 0;
  std::int32_t ExploreCity = 0;
  std::int32_t ExploreHill = 0;
  std::int32_t MaxLenghtPlayerUIName = 0;
  std::int32_t CoinPerKillCityAi = 0;
  // Two pointers have to be checked on the way to a value: this one, and then the place inside it,
  // such as City.
  std::shared_ptr<DefenceAttributesEntity> DefenceAttributes;
  std::int32_t CountKilledForAddSummon = 0;
  // None stands for no unit chosen, so a reader should test for it before creating a unit from
  // this value.
  UnitTypeEnum VillageAiTypeUnit = UnitTypeEnum::None;
  std::int32_t RoadCost = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("CountAddHPHeal", &CommandCoreParameters::CountAddHPHeal);
    v.Field("AttackTempleFireDamageCenter", &CommandCoreParameters::AttackTempleFireDamageCenter);
    v.Field("AttackTempleFireDamageAdjacent", &CommandCoreParameters::AttackTempleFireDamageAdjacent);
    v.Field("ExploreCity", &CommandCoreParameters::ExploreCity);
    v.Field("ExploreHill", &CommandCoreParameters::ExploreHill);
    v.Field("MaxLenghtPlayerUIName", &CommandCoreParameters::MaxLenghtPlayerUIName);
    v.Field("CoinPerKillCityAi", &CommandCoreParameters::CoinPerKillCityAi);
    v.Field("DefenceAttributes", &CommandCoreParameters::DefenceAttributes);
    v.Field("CountKilledForAddSummon", &CommandCoreParameters::CountKilledForAddSummon);
    v.Field("VillageAiTypeUnit", &CommandCoreParameters::VillageAiTypeUnit);
    v.Field("RoadCost", &CommandCoreParameters::RoadCost);
  }
};
TORVANE_RECORD(CommandCoreParameters, void, "Torvane.CommonsEntity.GameSettings.Core.CommandCoreParameters", "Torvane.CommonsEntity");

// One city level; the Auto... and Manual... amounts are carried for the files, nothing reads them.
class CityLevelSettings {
 public:
  // A city's level value picks the record, so these amounts belong to exactly one level and are
  // not added up from the levels below it by this class.
  std::int32_t PopulationLimit = 0;
  std::int32_t FoodForUp = 0;
  std::int32_t CoinPerStep = 0;
  std::int32_t ActionsPerStep = 0;
  std::int32_t AutoCoinPerUp = 0;
  std::int32_t AutoWorkshopPerUp = 0;
  std::int32_t AutoWallsPerUp = 0;
  std::int32_t AutoBarracksPerUp = 0;
  std::int32_t AutoGrowthPerUp = 0;
  std::int32_t AutoReinforcementsPerUp = 0;
  std::int32_t AutoInfluencePerUp = 0;
  std::int32_t ManualCoinPerUp = 0;
  std::int32_t ManualWorkshopPerUp = 0;
  std::int32_t ManualWallsPerUp = 0;
  std::int32_t ManualBarracksPerUp = 0;
  std::int32_t ManualGrowthPerUp = 0;
  std::int32_t ManualReinforcementsPerUp = 0;
  std::int32_t ManualInfluencePerUp = 0;

  // The names are passed as text next to the member pointers. The compiler checks the pointer but
  // not the text, so a wrong pairing, such as an Auto name with a Manual member, would compile.
  template <class V>
  static void Reflect(V& v) {
    v.Field("PopulationLimit", &CityLevelSettings::PopulationLimit);
    v.Field("FoodForUp", &CityLevelSettings::FoodForUp);
    v.Field("CoinPerStep", &CityLevelSettings::CoinPerStep);
    v.Field("ActionsPerStep", &CityLevelSettings::ActionsPerStep);
    v.Field("AutoCoinPerUp", &CityLevelSettings::AutoCoinPerUp);
    v.Field("AutoWorkshopPerUp", &CityLevelSettings::AutoWorkshopPerUp);
    v.Field("AutoWallsPerUp", &CityLevelSettings::AutoWallsPerUp);
    v.Field("AutoBarracksPerUp", &CityLevelSettings::AutoBarracksPerUp);
    v.Field("AutoGrowthPerUp", &CityLevelSettings::AutoGrowthPerUp);
    v.Field("AutoReinforcementsPerUp", &CityLevelSettings::AutoReinforcementsPerUp);
    v.Field("AutoInfluencePerUp", &CityLevelSettings::AutoInfluencePerUp);
    v.Field("ManualCoinPerUp", &CityLevelSettings::ManualCoinPerUp);
    v.Field("ManualWorkshopPerUp", &CityLevelSettings::ManualWorkshopPerUp);
    v.Field("ManualWallsPerUp", &CityLevelSettings::ManualWallsPerUp);
    v.Field("ManualBarracksPerUp", &CityLevelSettings::ManualBarracksPerUp);
    v.Field("ManualGrowthPerUp", &CityLevelSettings::ManualGrowthPerUp);
    v.Field("ManualReinforcementsPerUp", &CityLevelSettings::ManualReinforcementsPerUp);
    v.Field("ManualInfluencePerUp", &CityLevelSettings::ManualInfluencePerUp);
  }
};
TORVANE_RECORD(CityLevelSettings, void, "Torvane.CommonsEntity.GameSettings.Core.CityLevelSettings", "Torvane.CommonsEntity");

// The city levels, indexed by the city's level value; the last index is the highest level.
class CitySettings {
 public:
  // With five entries the valid level values are 0 to 4, and 4 is the highest level. Inserting an
  // entry in the middle shifts the meaning of every later level value. The list may also be unset,
  // so test the optional before taking its size.
  std::optional<std::vector<std::shared_ptr<CityLevelSettings>>> Levels;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Levels", &CitySettings::Levels);
  }
};
TORVANE_RECORD(CitySettings, void, "Torvane.CommonsEntity.GameSettings.Core.CitySettings", "Torvane.CommonsEntity");

// One node of the technology tree.
class TechnologySettings {
 public:
  TechnologyEnum Id = TechnologyEnum::None;
  // Prices are looked up by tier minus one, so tier 1 uses element 0. The default 0 has no
  // matching element and only means that the tier was not set.
  std::int32_t Tier = 0;
  // The node opens when at least one parent is researched; [None] means no prerequisite.
  std::vector<TechnologyEnum> Parents;
  // Without a researched parent the node still opens when this holds two or more technologies
  // and all of them are researched.
  std::vector<TechnologyEnum> AdditionalUnlockConditions;
  // A whole number, while the growth factors in CostTechnologyParameters are floats; code that
  // combines them has to decide how to round.
  std::int32_t Cost = 0;
  // The three texts are optional, so a node can exist without any of them; check before showing
  // one.
  std::optional<std::string> Name;
  std::optional<std::string> Description;
  std::optional<std::string> Icon;
  // The position is stored as given, and no other member of this class depends on it.
  float X = 0.0f;
  float Y = 0.0f;

  TechnologySettings() = default;
  // The arguments follow the order of the members. Both technology lists have the same type and
  // stand side by side, so swapping them compiles and would turn parents into extra unlock
  // conditions. The lists and texts are taken by value and then moved, so a caller that passes
  // temporaries pays for no deep copy.
  TechnologySettings(TechnologyEnum id, std::int32_t tier, std::vector<TechnologyEnum> parents,
                     std::vector<TechnologyEnum> additionalUnlockConditions, std::int32_t cost,
                     std::optional<std::string> name, std::optional<std::string> description,
                     std::optional<std::string> icon, float x, float y)
      : Id(id),
        Tier(tier),
        Parents(std::move(parents)),
        AdditionalUnlockConditions(std::move(additionalUnlockConditions)),
        Cost(cost),
        Name(std::move(name)),
        Description(std::move(description)),
        Icon(std::move(icon)),
        X(x),
        Y(y) {}

  // Orders two nodes by tier, ascending: negative, zero or positive.
  static int TierComparer(const TechnologySettings& x, const TechnologySettings& y) {
    // Tiers 1 and 3 give -1, 3 and 1 give 1, and 2 and 2 give 0. Comparing instead of subtracting
    // avoids overflow for extreme values. The result is three-way, so std::sort needs a wrapper
    // that tests for less than zero; used directly, both -1 and 1 would count as true.
    return x.Tier < y.Tier ? -1 : (x.Tier > y.Tier ? 1 : 0);
  }

  // X and Y are reflected like the other members, so the layout of the tree travels with its
  // rules.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &TechnologySettings::Id);
    v.Field("Tier", &TechnologySettings::Tier);
    v.Field("Parents", &TechnologySettings::Parents);
    v.Field("AdditionalUnlockConditions", &TechnologySettings::AdditionalUnlockConditions);
    v.Field("Cost", &TechnologySettings::Cost);
    v.Field("Name", &TechnologySettings::Name);
    v.Field("Description", &TechnologySettings::Description);
    v.Field("Icon", &TechnologySettings::Icon);
    v.Field("X", &TechnologySettings::X);
    v.Field("Y", &TechnologySettings::Y);
  }
};
TORVANE_RECORD(TechnologySettings, void, "Torvane.CommonsEntity.GameSettings.Core.TechnologySettings",
               "Torvane.CommonsEntity");

// Growth of technology prices per city and per researched technology, indexed by tier minus one.
class CostTechnologyParameters {
 public:
  // Both lists are indexed the same way but are separate vectors, so each needs an element for
  // every tier in use. Tier 3 reads CityPower[2] and TechnologyPower[2], which requires at least
  // three elements in each. Adding a higher tier to the tree means extending both.
  std::vector<float> CityPower;
  std::vector<float> TechnologyPower;

  template <class V>
  static void Reflect(V& v) {
    v.Field("CityPower", &CostTechnologyParameters::CityPower);
    v.Field("TechnologyPower", &CostTechnologyParameters::TechnologyPower);
  }
};
TORVANE_RECORD(CostTechnologyParameters, void, "Torvane.CommonsEntity.GameSettings.Core.CostTechnologyParameters", "Torvane.CommonsEntity");

// The scoring of a match.
class ScoreSettings {
 public:
  // Every value starts at zero, so a record that was not filled awards no points. CoreGameSettings
  // does not create this record itself, so its Scores pointer can be null.
  std::int32_t KillingRegularUnitsPerCoinCost = 0;
  std::int32_t KillingChampionsPerCount = 0;
  std::int32_t OwningBuildingsPerCoinCost = 0;
  std::int32_t OwningCitiesPerCount = 0;
  std::int32_t OwningMonumentsPerCount = 0;
  std::int32_t TechsUnlockedPerCoinCost = 0;
  std::int32_t RevealingTilesPerCount = 0;
  std::int32_t EliminatingSide = 0;
  std::int32_t EarlyFinishBonus = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("KillingRegularUnitsPerCoinCost", &ScoreSettings::KillingRegularUnitsPerCoinCost);
    v.Field("KillingChampionsPerCount", &ScoreSettings::KillingChampionsPerCount);
    v.Field("OwningBuildingsPerCoinCost", &ScoreSettings::OwningBuildingsPerCoinCost);
    v.Field("OwningCitiesPerCount", &ScoreSettings::OwningCitiesPerCount);
    v.Field("OwningMonumentsPerCount", &ScoreSettings::OwningMonumentsPerCount);
    v.Field("TechsUnlockedPerCoinCost", &ScoreSettings::TechsUnlockedPerCoinCost);
    v.Field("RevealingTilesPerCount", &ScoreSettings::RevealingTilesPerCount);
    v.Field("EliminatingSide", &ScoreSettings::EliminatingSide);
    v.Field("EarlyFinishBonus", &ScoreSettings::EarlyFinishBonus);
  }
};
TORVANE_RECORD(ScoreSettings, void, "Torvane.CommonsEntity.GameSettings.Core.ScoreSettings", "Torvane.CommonsEntity");

// What exploring ruins gives: amounts and the relative weights of the four reward kinds.
class RuinsRewardParameters {
 public:
  // Coins, summon tokens and food each pair an amount with a weight. Technology has only a weight,
  // because there is no amount to store for it.
  std::int32_t CoinsVal = 0;
  // Weights count relative to their sum and need not add up to 1. With 3 for coins, 1 for
  // technology and 0 for the other two, coins have 3 chances in 4. If all four stay at the default
  // 0 there is no sum to divide by, so a reader needs at least one positive weight.
  float CoinsWeight = 0.0f;
  float TechnologyWeight = 0.0f;
  std::int32_t SummonTokenVal = 0;
  float SummonTokenWeight = 0.0f;
  std::int32_t FoodVal = 0;
  float FoodWeight = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("CoinsVal", &RuinsRewardParameters::CoinsVal);
    v.Field("CoinsWeight", &RuinsRewardParameters::CoinsWeight);
    v.Field("TechnologyWeight", &RuinsRewardParameters::TechnologyWeight);
    v.Field("SummonTokenVal", &RuinsRewardParameters::SummonTokenVal);
    v.Field("SummonTokenWeight", &RuinsRewardParameters::SummonTokenWeight);
    v.Field("FoodVal", &RuinsRewardParameters::FoodVal);
    v.Field("FoodWeight", &RuinsRewardParameters::FoodWeight);
  }
};
TORVANE_RECORD(RuinsRewardParameters, void, "Torvane.CommonsEntity.GameSettings.Core.RuinsRewardParameters", "Torvane.CommonsEntity");

// Inspiration in one game type.
class InspirationParametersItem {
 public:
  // Off by default, so a record that was created but not filled leaves inspiration disabled
  // whatever the two factors hold.
  bool IsOn = false;
  float PowerPriceCondition1 = 0.0f;
  float PowerPriceTarget1 = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("IsOn", &InspirationParametersItem::IsOn);
    v.Field("PowerPriceCondition1", &InspirationParametersItem::PowerPriceCondition1);
    v.Field("PowerPriceTarget1", &InspirationParametersItem::PowerPriceTarget1);
  }
};
TORVANE_RECORD(InspirationParametersItem, void, "Torvane.CommonsEntity.GameSettings.Core.InspirationParametersItem", "Torvane.CommonsEntity");

// Inspiration per game type; a missing type is an error for its reader.
class InspirationParameters {
 public:
  // To switch inspiration off for a game type, keep its entry and set IsOn to false. Removing the
  // entry is not equivalent, since readers expect every type they ask for to be present.
  Table<GameTypeEnum, std::shared_ptr<InspirationParametersItem>> Rules;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Rules", &InspirationParameters::Rules);
  }
};
TORVANE_RECORD(InspirationParameters, void, "Torvane.CommonsEntity.GameSettings.Core.InspirationParameters", "Torvane.CommonsEntity");

// The fast-turn bonus of one turn number.
class TurnBonusesParametersItem {
 public:
  // These zero defaults are what GetBonusForRound returns when the table has no entries, so a new
  // member should also have a default that means no bonus.
  float PlanningTime = 0.0f;
  float ShootingTimer = 0.0f;
  float TutorialTimeMultiplier = 0.0f;
  std::int32_t SpeedBonus = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("PlanningTime", &TurnBonusesParametersItem::PlanningTime);
    v.Field("ShootingTimer", &TurnBonusesParametersItem::ShootingTimer);
    v.Field("TutorialTimeMultiplier", &TurnBonusesParametersItem::TutorialTimeMultiplier);
    v.Field("SpeedBonus", &TurnBonusesParametersItem::SpeedBonus);
  }
};
TORVANE_RECORD(TurnBonusesParametersItem, void, "Torvane.CommonsEntity.GameSettings.Core.TurnBonusesParametersItem", "Torvane.CommonsEntity");

// The fast-turn coin bonus per turn number.
class TurnBonusesParameters {
 public:
  // The order of the entries matters as well as their keys, because the last one serves every turn
  // that is not listed. An entry added at the end therefore changes the result for all unlisted
  // turns, including those before its own number. The lookup returns the stored pointer, so
  // changing the item it gives back changes the table's entry too.
  Table<std::int32_t, std::shared_ptr<TurnBonusesParametersItem>> Items;

  // The entry of the turn; a zero item when there are no entries; otherwise the last entry in
  // table order (turns between and after the listed numbers use the last listed item).
  std::shared_ptr<TurnBonusesParametersItem> GetBonusForRound(std::int32_t turnNumber) const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Items", &TurnBonusesParameters::Items);
  }
};
TORVANE_RECORD(TurnBonusesParameters, void, "Torvane.CommonsEntity.GameSettings.Core.TurnBonusesParameters",
               "Torvane.CommonsEntity");

// One reward choice offered when a city levels up.
struct RewardCity {
  // The default is a real reward kind and not a None value, so a default-made object is told apart
  // from a filled one by its Count of 0 and not by its Type.
  RewardsCityTypeEnum Type = RewardsCityTypeEnum::Workshop;
  std::int32_t Count = 0;

  RewardCity() = default;
  // Takes the count as given, with no lower limit, so zero is accepted here.
  RewardCity(RewardsCityTypeEnum type, std::int32_t count) : Type(type), Count(count) {}
  // Naming only the kind means one of it: RewardCity(Workshop) has Count 1, whereas the default
  // constructor leaves 0. It is explicit, so an enum value does not silently become a reward.
  explicit RewardCity(RewardsCityTypeEnum type) : Type(type), Count(1) {}
  // Compares both members, so two Workshop rewards with counts 1 and 2 are different. A member
  // added later joins the comparison automatically.
  bool operator==(const RewardCity&) const = default;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Type", &RewardCity::Type);
    v.Field("Count", &RewardCity::Count);
  }
};
TORVANE_RECORD(RewardCity, void, "Torvane.CommonsEntity.GameSettings.Core.RewardCity", "Torvane.CommonsEntity");

// One core set. Members that the constructor leaves empty (null) are present in every complete set.
class CoreGameSettings : public BaseGameSettings {
 public:
  CoreGameSettings();  // out of line: its owned records are made in one source, not in every caller
  // Members initialised with MakeRecord have an object from the start, so their fields can be read
  // right after construction. Copying a core set copies the pointers, which means the copy and the
  // original share these records.
  std::shared_ptr<Core::SocialsUrl> SocialsUrls = Common::IO::Serialize::MakeRecord<Core::SocialsUrl>();
  // The member has the same name as its type and hides it inside the class, so the type is written
  // with Core:: in front. Dropping the qualifier would make the name ambiguous to the compiler.
  std::shared_ptr<Core::CommandCoreParameters> CommandCoreParameters =
      Common::IO::Serialize::MakeRecord<Core::CommandCoreParameters>();
  // No value and an empty list are separate states: the first means that no names were given, the
  // second that the list was given without names.
  std::optional<std::vector<std::string>> BotNames;
  std::shared_ptr<AISettingsEntity> AISettings = Common::IO::Serialize::MakeRecord<AISettingsEntity>();
  // Three checks lead to a usable attribute: the optional has a table, the table has the key, and
  // the pointer stored there is not null. The other optional tables in this class follow the same
  // pattern.
  std::optional<Table<BuildingTypeEnum, std::shared_ptr<CoreGame::BuildingAttribute>>> BuildingAttributes;
  std::optional<Table<ResourceGatheringTypeEnum, std::shared_ptr<CoreGame::ResourceGatheringAttribute>>> ResourceGatheringSettings;
  std::optional<Table<TerraformingTypeEnum, std::shared_ptr<CoreGame::TerraformingAttribute>>> TerraformingSettings;
  // Starts null, and Levels inside it is optional as well, so both have to be present before a
  // level value can be used as an index.
  std::shared_ptr<CitySettings> Cities;
  // The table finds a node by its technology, while Parents inside a node names other
  // technologies; following a parent therefore takes another lookup in this same table.
  std::optional<Table<TechnologyEnum, std::shared_ptr<TechnologySettings>>> TechnologySettingsList;
  std::optional<Table<GameTypeEnum, std::shared_ptr<CoreGame::GameRulesEntity>>> GameRules;
  // This table type has no extern template line below, so it is instantiated in each source that
  // uses it.
  std::optional<Table<MapSizeEnum, std::shared_ptr<CoreGame::GameMapRules>>> MapRules;
  std::shared_ptr<ScoreSettings> Scores;
  // Starts with two empty vectors, so the object exists but has no element for any tier until it
  // is filled.
  std::shared_ptr<CostTechnologyParameters> CostTechnology =
      Common::IO::Serialize::MakeRecord<CostTechnologyParameters>();
  std::shared_ptr<RuinsRewardParameters> RuinsReward = Common::IO::Serialize::MakeRecord<RuinsRewardParameters>();
  // The object exists from the start but its Rules table is empty, so looking up a game type finds
  // nothing before the set is filled.
  std::shared_ptr<InspirationParameters> Inspiration = Common::IO::Serialize::MakeRecord<InspirationParameters>();
  // Can be used straight away: with no entries yet, GetBonusForRound returns a zero item and not a
  // null pointer.
  std::shared_ptr<TurnBonusesParameters> TurnBonuses = Common::IO::Serialize::MakeRecord<TurnBonusesParameters>();

  template <class V>
  static void Reflect(V& v) {
    // Runs first so that the visitor meets the inherited members before the ones of the core set.
    BaseGameSettings::Reflect(v);
    // No member here carries the ReadOnly flag, unlike those of ContainerRewardsSettings, even
    // where the constructor already made an object.
    v.Field("SocialsUrls", &CoreGameSettings::SocialsUrls);
    v.Field("CommandCoreParameters", &CoreGameSettings::CommandCoreParameters);
    v.Field("BotNames", &CoreGameSettings::BotNames);
    v.Field("AISettings", &CoreGameSettings::AISettings);
    v.Field("BuildingAttributes", &CoreGameSettings::BuildingAttributes);
    v.Field("ResourceGatheringSettings", &CoreGameSettings::ResourceGatheringSettings);
    v.Field("TerraformingSettings", &CoreGameSettings::TerraformingSettings);
    v.Field("Cities", &CoreGameSettings::Cities);
    v.Field("TechnologySettingsList", &CoreGameSettings::TechnologySettingsList);
    v.Field("GameRules", &CoreGameSettings::GameRules);
    v.Field("MapRules", &CoreGameSettings::MapRules);
    v.Field("Scores", &CoreGameSettings::Scores);
    v.Field("CostTechnology", &CoreGameSettings::CostTechnology);
    v.Field("RuinsReward", &CoreGameSettings::RuinsReward);
    v.Field("Inspiration", &CoreGameSettings::Inspiration);
    v.Field("TurnBonuses", &CoreGameSettings::TurnBonuses);
  }
};
// BaseGameSettings is given as the base, matching the class declaration; the nested records above
// pass void because they derive from nothing.
TORVANE_RECORD(CoreGameSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.Core.CoreGameSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Core

// The tables of these members are compiled once, in CoreGameSettings.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::BuildingAttribute>>;
// Key and value types have to match the definition in CoreGameSettings.cpp exactly. Changing the
// value type of the member means changing both lines, or the pair no longer covers the member's
// table.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::ResourceGatheringAttribute>>;
// These lines stand outside the Torvane namespace because a template may only be explicitly
// instantiated in a namespace that encloses it, which is also why every name is written in full.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::TerraformingAttribute>>;
// Has to come after the classes above, since it names TechnologySettings, which this header
// declares.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum, std::shared_ptr<Torvane::CommonsEntity::GameSettings::Core::TechnologySettings>>;
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum, std::shared_ptr<Torvane::CommonsEntity::CoreGame::GameRulesEntity>>;
// Shares its key type with the line before but has another value type, so it is a separate table
// class and needs its own pair of lines.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum, std::shared_ptr<Torvane::CommonsEntity::GameSettings::Core::InspirationParametersItem>>;
