// Lookups and fall-backs of the settings parts (everything but the units part and the root).
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "app_base/RandomGenerator.h"
#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/AiBalanceHelper.h"
#include "model/settings/BattleRewardSettings.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/MapSettings.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/RankSystemSettings.h"
#include "model/settings/ShopSettings.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::GameSettings;
using CoreGame::TribesEnum;
using CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using CoreGame::Enums::GameTypeEnum;

// A stamp that was never set still answers every question. It counts as the part None, which gives
// the file name NoneSettings, but its full name shows neither part nor version and starts at the
// bare dash.
TEST(SettingsVersion, StampsNameTheirPartAndFile) {
  VersionSettingsData fresh;
  EXPECT_EQ(fresh.NameFile(), "NoneSettings");
  EXPECT_EQ(fresh.FullNameSettings(), "- DateUpd - 01/01/0001 00:00:00");
  EXPECT_EQ(fresh.ToString(), fresh.FullNameSettings());

  VersionSettingsData units;
  // Set with two arguments takes the part and its version. The part name is the enumerator's own
  // text, and the file name is that text with "Settings" behind it.
  units.Set(TypeGameSettingsEnum::Units, "12");
  EXPECT_EQ(units.NameSettings, "Units");
  EXPECT_EQ(units.NameFile(), "UnitsSettings");
  // rfind with start 0 can match only at the very beginning, so this is a prefix check. The date
  // that follows differs between runs and is left out of the comparison.
  EXPECT_EQ(units.FullNameSettings().rfind("Units-12 DateUpd - ", 0), 0u) << units.FullNameSettings();
  EXPECT_EQ(units.DateUpdate.Kind(), Common::DateTimeKind::Utc);

  VersionSettingsData core;
  // With three arguments the full name is the second one alone: neither the 7 nor a date shows in
  // it. The file name still follows the part type, so it is CoreSettings and not DefaultSettings.
  core.Set(TypeGameSettingsEnum::Core, "Default", "7");
  EXPECT_EQ(core.FullNameSettings(), "Default");
  EXPECT_EQ(core.NameFile(), "CoreSettings");
}

// Difficulty entries Trainer (fame 0), Easy (100), Medium (300).
Meta::SingleGameDifficultyData MakeDifficulties() {
  // Hard and VeryHard get no entry here, so the tests can use them as missing keys. The entries
  // are added in rising order of fame.
  Meta::SingleGameDifficultyData data;
  int fame = 0;
  for (auto [type, f] : {std::pair{SingleGameDifficultyEnum::Trainer, 0}, std::pair{SingleGameDifficultyEnum::Easy, 100},
                         std::pair{SingleGameDifficultyEnum::Medium, 300}}) {
    auto item = std::make_shared<Meta::SingleGameDifficultyDataItem>();
    item->Type = type;
    item->Fame = f;
    // This has to differ from 1.0, the answer for a missing difficulty, or a failed lookup would
    // look like a found one.
    item->ScoreModifier = 1.5f;
    // The tens digit is the player count and the last digit the place, so 32 means three players,
    // second place. A lookup that picks the wrong field shows in the failure message which one it
    // took.
    item->SP2PRewardScrolls1st = 21;
    item->SP2PRewardScrolls2nd = 22;
    item->SP3PRewardScrolls1st = 31;
    item->SP3PRewardScrolls2nd = 32;
    item->SP3PRewardScrolls3rd = 33;
    item->SP4PRewardScrolls1st = 41;
    item->SP4PRewardScrolls2nd = 42;
    item->SP4PRewardScrolls3rd = 43;
    item->SP4PRewardScrolls4th = 44;
    item->SP2PSurvivalbonus = 2;
    item->SP3PSurvivalBonus = 3;
    item->SP4PSurvivalBonus = 4;
    data.DifficultyData.Add(type, item);
    fame = f;
  }
  (void)fame;
  return data;
}

TEST(SettingsMeta, DifficultyLookupsAndTheirFallBacks) {
  const auto data = MakeDifficulties();
  EXPECT_FLOAT_EQ(data.GetScorePowerForSingleGame(SingleGameDifficultyEnum::Easy), 1.5f);
  // Hard has no entry, so the score factor falls back to 1, which leaves a multiplied score as it
  // was.
  EXPECT_FLOAT_EQ(data.GetScorePowerForSingleGame(SingleGameDifficultyEnum::Hard), 1.0f);

  // Places count from 0: {3, 2} is the third place among three players and gives 33. A place
  // outside the table, such as {2, 2} or {3, -1}, and a player count without rewards, such as 1 or
  // 5, give 0 and do not throw.
  struct Scrolls {
    int players, place, scrolls;
  } scrolls[] = {{2, 0, 21}, {2, 1, 22}, {3, 0, 31}, {3, 1, 32}, {3, 2, 33}, {4, 0, 41},
                 {4, 3, 44}, {4, 4, 0},  {5, 0, 0},  {1, 0, 0},  {2, 2, 0},  {3, -1, 0}};
  for (const auto& c : scrolls) {
    EXPECT_EQ(data.GetBaseScrolls(SingleGameDifficultyEnum::Easy, c.players, c.place), c.scrolls)
        << c.players << " players, place " << c.place;
  }
  // A missing difficulty throws when the player count is one that has rewards. With 5 players the
  // same missing difficulty answers 0, so the player count settles that case before the missing
  // entry can matter.
  EXPECT_THROW(data.GetBaseScrolls(SingleGameDifficultyEnum::Hard, 2, 0), std::out_of_range);
  EXPECT_EQ(data.GetBaseScrolls(SingleGameDifficultyEnum::Hard, 5, 0), 0);
  auto withNull = data;  // an entry a stream left null counts as missing
  // The null goes into the copy's table only. The survival checks below still find Easy in the
  // first object.
  withNull.DifficultyData.At(SingleGameDifficultyEnum::Easy) = nullptr;
  EXPECT_THROW(withNull.GetBaseScrolls(SingleGameDifficultyEnum::Easy, 2, 0), std::out_of_range);

  // Survival scrolls depend on the player count but not on a place. Here a missing difficulty
  // gives 0, unlike the base scrolls, which throw for it.
  EXPECT_EQ(data.GetSurvivalScrolls(SingleGameDifficultyEnum::Easy, 3), 3);
  EXPECT_EQ(data.GetSurvivalScrolls(SingleGameDifficultyEnum::Easy, 4), 4);
  EXPECT_EQ(data.GetSurvivalScrolls(SingleGameDifficultyEnum::Easy, 5), 0);
  EXPECT_EQ(data.GetSurvivalScrolls(SingleGameDifficultyEnum::Hard, 2), 0);

  // The answer is the entry with the highest fame that is not above the given one. 299 stays Easy
  // because Medium needs 300, and 300 itself already counts. Below the lowest entry, as with -1,
  // no entry fits and the answer is VeryHard.
  struct Fame {
    int fame;
    SingleGameDifficultyEnum expected;
  } fames[] = {{299, SingleGameDifficultyEnum::Easy},    {300, SingleGameDifficultyEnum::Medium},
               {5000, SingleGameDifficultyEnum::Medium}, {0, SingleGameDifficultyEnum::Trainer},
               {-1, SingleGameDifficultyEnum::VeryHard}};
  for (const auto& c : fames) EXPECT_EQ(data.GetDifficultyForFame(c.fame), c.expected) << c.fame;
  // An empty table has no entry that could fit, so it takes the same way out as a fame below the
  // lowest entry.
  EXPECT_EQ(Meta::SingleGameDifficultyData().GetDifficultyForFame(100), SingleGameDifficultyEnum::VeryHard);
}

TEST(SettingsMeta, GameModeByTypeAndPlayerCount) {
  using Meta::GameModeEnum;
  // Type and player count pick the mode together. A count the type has no mode for gives None,
  // such as Multiplayer with 1 or Singleplayer with 5. Sandbox and Journey give None even with
  // counts that are valid for other types.
  struct Case {
    GameTypeEnum type;
    int players;
    GameModeEnum mode;
  } cases[] = {{GameTypeEnum::Multiplayer, 2, GameModeEnum::Multiplayer2},
               {GameTypeEnum::Multiplayer, 4, GameModeEnum::Multiplayer4},
               {GameTypeEnum::Multiplayer, 1, GameModeEnum::None},
               {GameTypeEnum::Singleplayer, 3, GameModeEnum::Singleplayer3},
               {GameTypeEnum::Singleplayer, 5, GameModeEnum::None},
               {GameTypeEnum::Sandbox, 3, GameModeEnum::None},
               {GameTypeEnum::Journey, 2, GameModeEnum::None}};
  for (const auto& c : cases) {
    EXPECT_EQ(Meta::GameModeEnumExtention::GetGameMode(c.type, c.players), c.mode)
        << static_cast<int>(c.type) << " " << c.players;
  }
}

// Some members of a fresh part are built along with it and can be read at once, such as the
// conversion rates and the golden age. MetaParameters starts as null, so a reader has to test it
// first.
TEST(SettingsMeta, FreshPartHasItsDefaults) {
  Meta::MetaGameSettings meta;
  EXPECT_EQ(meta.MetaParameters, nullptr);
  EXPECT_FLOAT_EQ(meta.MetaGemsConversionRates->MinutesForGems, 10.0f);
  EXPECT_FLOAT_EQ(meta.MetaGemsConversionRates->GemsForGold, 50.0f);
  EXPECT_FLOAT_EQ(meta.MetaGemsConversionRates->GemsForHammer, 5.0f);
  EXPECT_FLOAT_EQ(meta.MetaGemsConversionRates->GemsForInstanceOpenChest, 25.0f);
  ASSERT_NE(meta.LandsSetting, nullptr);
  EXPECT_EQ(meta.GoldenAge->DurationMain, Common::TimeSpan::Zero());
}

TEST(SettingsRanks, TrackQueriesChallengeAndStars) {
  using namespace RankSystem::Settings;
  RankSettings rank;
  auto tribe = std::make_shared<TribeRankItemSettings>();
  // The casts stand for arbitrary enum values. Only their equality counts, and the tribe item and
  // the reward item share tribe 2 on purpose.
  tribe->Tribe = static_cast<TribesEnum>(2);
  auto reward = std::make_shared<RewardRankItemSettings>();
  reward->Tribe = static_cast<TribesEnum>(2);
  reward->Technology = static_cast<TechnologyEnum>(5);
  auto champion = std::make_shared<ChampionRankItemSettings>();
  champion->Champion = UnitTypeEnum::Cesar;
  // The null in the middle checks that the queries skip an empty slot and go on to the items
  // behind it.
  rank.Items = {tribe, nullptr, reward, champion};
  // Both the tribe item and the reward item add their tribe, in track order, and duplicates stay:
  // the result is {2, 2}, not {2}. A caller that needs distinct tribes has to remove repeats
  // itself.
  EXPECT_EQ(rank.GetRankTribes(), (std::vector<TribesEnum>{static_cast<TribesEnum>(2), static_cast<TribesEnum>(2)}));
  EXPECT_EQ(rank.GetRankChampions(), (std::vector<UnitTypeEnum>{UnitTypeEnum::Cesar}));
  EXPECT_EQ(rank.GetRankTechnologies(), (std::vector<TechnologyEnum>{static_cast<TechnologyEnum>(5)}));

  // No challenge can be expressed in two ways, by a null pointer or by the record from Empty(),
  // and both have to answer false.
  EXPECT_FALSE(rank.IsChallengeBattle());
  rank.ChallengeBattle = RankChallengeBattleSettings::Empty();
  EXPECT_FALSE(rank.IsChallengeBattle());
  // Each call builds a new object, as the differing pointers show. That matters for the next step:
  // writing an Id into one empty record must not turn another rank's empty record into a
  // challenge.
  EXPECT_NE(RankChallengeBattleSettings::Empty(), RankChallengeBattleSettings::Empty());
  // Giving the record an Id is enough to make it a challenge battle. The stars and the other
  // members are not touched here.
  rank.ChallengeBattle->Id = "";
  EXPECT_TRUE(rank.IsChallengeBattle());

  RankChallengeBattleSettings challenge;
  challenge.Star1 = 100;
  challenge.Star2 = 250;
  challenge.Star3 = 500;
  // The thresholds come back in star order, so index 0 belongs to the first star.
  EXPECT_EQ(challenge.GetStars(), (std::vector<std::int32_t>{100, 250, 500}));

  reward->ScrollsReward = 7;
  reward->FameReward = 9;
  // The cost is what the player pays and must stay out of the reward: the 99 shows up nowhere
  // below, and Gems stays 0.
  reward->Cost = 99;
  auto meta = reward->GetMetaReward();
  EXPECT_EQ(meta->Scrolls, 7);
  EXPECT_EQ(meta->Fames, 9);
  EXPECT_EQ(meta->Gems, 0);
  EXPECT_EQ(meta->Technology, static_cast<TechnologyEnum>(5));
}

TEST(SettingsMetaBuildings, LevelRowsClampToFirstAndLast) {
  MetaBuildings::MetaBuildingsSettings part;
  EXPECT_EQ(part.Fortress->GetCountLevels(), 0);
  EXPECT_EQ(part.Harbor->GetCountLevels(), 0);
  EXPECT_EQ(part.Ship->GetCountLevels(), 0);
  // Clamping needs at least one row. With an empty list there is no first or last row to fall back
  // to, so the lookup throws, and a caller should ask GetCountLevels first.
  EXPECT_THROW(part.Fortress->GetLevelSettings(0), std::out_of_range);
  for (int gold : {10, 20, 30}) {
    auto row = std::make_shared<MetaBuildings::MetaBuildingsFortressLevelSettings>();
    row->StartGold = gold;
    part.Fortress->Levels.push_back(row);
  }
  // Levels count from 0, so the three rows answer to 0, 1 and 2. A negative level gets the first
  // row and anything past the end the last: -1 gives 10 and 9 gives 30.
  struct Case {
    int level, gold;
  } cases[] = {{-1, 10}, {0, 10}, {1, 20}, {2, 30}, {9, 30}};
  for (const auto& c : cases) EXPECT_EQ(part.Fortress->GetLevelSettings(c.level)->StartGold, c.gold) << c.level;
  // The next level is clamped as well: after level 2 comes row 3, which does not exist, so the
  // last row is returned again. The result alone does not tell that the top is reached; compare
  // the level with GetCountLevels for that.
  EXPECT_EQ(part.Fortress->GetNextLevelSettings(2)->StartGold, 30);
  EXPECT_EQ(part.Fortress->GetNextLevelSettings(0)->StartGold, 20);
}

TEST(SettingsShop, OfferRewardSetsAmountsAndAppendsShards) {
  using namespace Shop;
  // The unit matters only for shard lines, so the other content types leave it at None.
  auto line = [](TypeOfferContentItemEnum type, int value, UnitTypeEnum unit = UnitTypeEnum::None) {
    auto item = std::make_shared<OfferContentItemShopSettings>();
    item->Type = type;
    item->Value = value;
    item->TypeShardUnit = unit;
    return item;
  };
  OfferShopSettings offer;
  // An offer without content still gives a reward object with zero amounts, never a null pointer.
  EXPECT_EQ(offer.GetReward()->Gems, 0);
  EXPECT_TRUE(offer.GetReward()->ChampionShards.empty());
  offer.ContentItems = {line(TypeOfferContentItemEnum::Gems, 100),
                        line(TypeOfferContentItemEnum::ChampionShards, 3, UnitTypeEnum::Thief),
                        line(TypeOfferContentItemEnum::Gems, 50), line(TypeOfferContentItemEnum::GoldBars, 5),
                        line(TypeOfferContentItemEnum::TribeCoins, 6), line(TypeOfferContentItemEnum::Hammers, 7),
                        line(TypeOfferContentItemEnum::ChampionShards, 0, UnitTypeEnum::Golem)};
  auto reward = offer.GetReward();
  // The offer has two gem lines, 100 and 50. An amount is set and not added up, so the later line
  // wins and the result is 50, not 150.
  EXPECT_EQ(reward->Gems, 50);
  EXPECT_EQ(reward->Gold, 5);
  EXPECT_EQ(reward->TribalCoins, 6);
  EXPECT_EQ(reward->Hammers, 7);
  // Shards are stored as one list element per shard: a value of 3 for Thief becomes three Thief
  // entries. The Golem line with value 0 adds nothing and is no error.
  EXPECT_EQ(reward->ChampionShards, (std::vector<UnitTypeEnum>(3, UnitTypeEnum::Thief)));

  // A content type the reward cannot express fails the whole offer. Skipping the line would hand
  // out less than the offer lists without anyone noticing.
  for (auto bad : {TypeOfferContentItemEnum::None, static_cast<TypeOfferContentItemEnum>(42)}) {
    OfferShopSettings wrong;
    wrong.ContentItems = {line(bad, 1)};
    EXPECT_THROW(wrong.GetReward(), std::out_of_range);
  }
  // A bad shard count fails instead of allocating: alone, or summed over several lines.
  OfferShopSettings huge;
  // Since each shard takes a list element, the count has to be checked before the list grows.
  huge.ContentItems = {line(TypeOfferContentItemEnum::ChampionShards, 2000000000, UnitTypeEnum::Thief)};
  EXPECT_THROW(huge.GetReward(), std::out_of_range);
  // The limit is inclusive and covers all units together: max - 1 Thief shards and 1 Golem shard
  // make exactly max and pass. The extra Golem line brings the sum to max + 1, and that throws
  // although each line alone is within the limit.
  const int max = OfferShopSettings::MaxChampionShards;
  huge.ContentItems = {line(TypeOfferContentItemEnum::ChampionShards, max - 1, UnitTypeEnum::Thief),
                       line(TypeOfferContentItemEnum::ChampionShards, 1, UnitTypeEnum::Golem)};
  EXPECT_EQ(huge.GetReward()->ChampionShards.size(), static_cast<std::size_t>(max));
  huge.ContentItems.push_back(line(TypeOfferContentItemEnum::ChampionShards, 1, UnitTypeEnum::Golem));
  EXPECT_THROW(huge.GetReward(), std::out_of_range);

  DailyDealsShopSettingsItem deals;
  // Minimum and maximum are equal by default, which makes the total amount a fixed 3. Quantity has
  // no such default and is null until something fills it.
  EXPECT_EQ(deals.ShardsDeals->AmountTotalDeals->MinValue, 3);
  EXPECT_EQ(deals.ShardsDeals->AmountTotalDeals->MaxValue, 3);
  EXPECT_EQ(deals.CommonTierProperties->Quantity, nullptr);
}

TEST(SettingsJourney, StarLookupsAndCompletionRequirements) {
  Journey::JourneyLevelSettings level;
  EXPECT_TRUE(level.LevelCompletedRequirement.empty());
  EXPECT_EQ(level.Reward1, nullptr);
  EXPECT_EQ(level.AiStartSettings, nullptr);
  level.Score1 = 1;
  level.Score2 = 2;
  level.Score3 = 3;
  level.Reward2 = std::make_shared<MetaGame::MetaReward>();
  // Stars are indexed from 0, so index 0 reads Score1 and index 2 reads Score3. Outside 0 to 2 the
  // lookups throw and do not clamp, unlike the level rows of the meta buildings.
  EXPECT_EQ(level.GetScore(0), 1);
  EXPECT_EQ(level.GetScore(2), 3);
  // This compares pointers: the level hands out its own reward object and not a copy, so a change
  // made through the result changes the level.
  EXPECT_EQ(level.GetReward(1), level.Reward2);
  EXPECT_THROW(level.GetScore(3), std::out_of_range);
  EXPECT_THROW(level.GetReward(-1), std::out_of_range);

  // Entries that hold nothing but white space name no level and are dropped, so a list made only
  // of them means no requirement at all.
  level.LevelCompletedRequirement = {"  ", "", "\t"};
  EXPECT_TRUE(level.GetLevelCompletedRequirement().empty());
  // Entries that do name a level are trimmed and keep their order: " L1 " becomes "L1", which can
  // then be compared with a level id.
  level.LevelCompletedRequirement = {" L1 ", "", "L2"};
  EXPECT_EQ(level.GetLevelCompletedRequirement(), (std::vector<std::string>{"L1", "L2"}));
}

TEST(SettingsConquest, LevelIndexIsTheFirstLevelCoveringTheRating) {
  ConquestSettings conquest;
  // Without levels the two lookups differ: the index is -1, while asking for the settings throws
  // because there is nothing to return.
  EXPECT_EQ(conquest.GetDifficultLevelIndex(10), -1);
  EXPECT_THROW(conquest.GetDifficultLevelSettings(10), std::out_of_range);
  auto level = [](int exp) {
    auto l = std::make_shared<ConquestDiffLevelSettings>();
    l->RequiredExp = exp;
    return l;
  };
  // A single level covers every rating, below its RequiredExp and far above it.
  conquest.conquestDiffsLevels = {level(100)};
  for (int exp : {-5, 100, 100000}) EXPECT_EQ(conquest.GetDifficultLevelIndex(exp), 0) << exp;
  conquest.conquestDiffsLevels = {level(100), level(200), level(300)};
  // The first level whose RequiredExp is not below the rating is chosen, so the bound is
  // inclusive: 100 still belongs to index 0 and 101 moves on to index 1. A rating above all of
  // them gets the last level. The levels are listed in rising order, which taking the first match
  // depends on.
  struct Case {
    int exp, index;
  } cases[] = {{50, 0}, {100, 0}, {101, 1}, {200, 1}, {300, 2}, {1000, 2}};
  for (const auto& c : cases) EXPECT_EQ(conquest.GetDifficultLevelIndex(c.exp), c.index) << c.exp;
  EXPECT_EQ(conquest.GetDifficultLevelSettings(150)->RequiredExp, 200);
  EXPECT_EQ(ConquestDiffLevelSettings().PlayersCount, nullptr);
}

TEST(SettingsCore, TurnBonusFallsBackToTheLastListedEntry) {
  Core::TurnBonusesParameters bonuses;
  // With no entries at all the answer is an item with zero bonuses and not null, so a caller can
  // read it without a check.
  auto zero = bonuses.GetBonusForRound(4);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->SpeedBonus, 0);
  EXPECT_FLOAT_EQ(zero->PlanningTime, 0.0f);
  for (int turn : {1, 5, 2}) {  // listed out of numeric order: the last listed is turn 2
    auto item = std::make_shared<Core::TurnBonusesParametersItem>();
    item->SpeedBonus = turn * 10;
    bonuses.Items.Add(turn, item);
  }
  // A turn without its own entry gets the one added last, not the nearest or the highest: turn 3
  // gives 20 from turn 2, although turn 5 is listed with 50. This relies on Items keeping the
  // order of insertion; a container sorted by key would answer 50.
  struct Case {
    int turn, bonus;
  } cases[] = {{1, 10}, {2, 20}, {5, 50}, {3, 20}, {9, 20}, {0, 20}};
  for (const auto& c : cases) EXPECT_EQ(bonuses.GetBonusForRound(c.turn)->SpeedBonus, c.bonus) << c.turn;
}

TEST(SettingsCore, FreshCoreSetAndSmallRecords) {
  Core::CoreGameSettings core;
  // These members are optional, so a list that was never given can be told from one that was given
  // empty. Cities and Scores are pointers and start as null.
  EXPECT_FALSE(core.BotNames.has_value());
  EXPECT_EQ(core.Cities, nullptr);
  EXPECT_EQ(core.Scores, nullptr);
  EXPECT_FALSE(core.BuildingAttributes.has_value());
  EXPECT_FALSE(core.GameRules.has_value());
  ASSERT_NE(core.CommandCoreParameters, nullptr);
  EXPECT_EQ(core.CommandCoreParameters->DefenceAttributes, nullptr);
  ASSERT_NE(core.Version, nullptr);

  const auto& ai = *core.AISettings;
  EXPECT_EQ(ai.AgressiveUnitMeleeThreshold, 3);
  EXPECT_EQ(ai.TurnBeforeActiveHomeGuard, 5);
  EXPECT_EQ(ai.DisableUnitMoveBeforTurnOnEasyMode, 5);
  EXPECT_EQ(ai.SkipCreateUnitsTurnsOnEasyMode, 3);
  EXPECT_EQ(ai.DisableUnitMoveBeforTurnOnMediumMode, 3);
  EXPECT_EQ(ai.SkipCreateUnitsTurnsOnMediumMode, 2);
  EXPECT_EQ(ai.AiComplexityForRaids, SingleGameDifficultyEnum::Medium);
  EXPECT_EQ(ai.SkipCreateUnitsPerTurnsOnRaids, 5);
  EXPECT_EQ(ai.AiRecrutingSettings->MaxSummonCount, -1);
  EXPECT_EQ(ai.AiRecrutingSettings->RecrutingChancesInDangers->ChanceAggressiveLandUnit, 80);
  EXPECT_EQ(ai.AiRecrutingSettings->RecrutingChancesInDangers->ChanceWarship, 0);
  EXPECT_EQ(ai.AiRecrutingSettings->RecrutingChancesInSafety->ChanceSupportLandUnit, 50);
  // A bare record starts with 40 for this chance, yet the danger set above has 80. The recruiting
  // settings therefore put their own numbers into their sets, and changing the record's default
  // does not change those.
  EXPECT_EQ(Core::AiChancesToRecruteUnits().ChanceAggressiveLandUnit, 40);
  EXPECT_EQ(ai.AiEconomicSettings->ThresholdDistanceToEnemiesCities, 4);
  EXPECT_FLOAT_EQ(ai.AiUnitsBehaviourSettings->CowardEnemiesSuperiority, 2.0f);

  // A reward built from its type alone stands for one piece.
  EXPECT_EQ(Core::RewardCity(Core::RewardsCityTypeEnum::Harvest).Count, 1);
  Core::TechnologySettings a, b;
  a.Tier = b.Tier = 2;
  // Technologies are ordered by rising tier. Only the sign of the result counts, so the second
  // check asks for less than 0 and not for -1.
  EXPECT_EQ(Core::TechnologySettings::TierComparer(a, b), 0);
  b.Tier = 3;
  EXPECT_LT(Core::TechnologySettings::TierComparer(a, b), 0);
}

TEST(SettingsCore, ConquestBalanceTableAndGroups) {
  using Core::AiBalanceHelper;
  using CoreGame::CoreGameEnums::AIDifficulty;
  // None is a row of its own and not an error. It has the largest numbers of the table, such as 50
  // starting coins and 20 units, so passing it by mistake gives a much stronger opponent than
  // Hard.
  struct Case {
    AIDifficulty difficulty;
    int startCoin, perTurn, incPerStep, maxUnits, delay;
  } cases[] = {{AIDifficulty::Easy, 5, 1, 1, 4, 1},
               {AIDifficulty::Normal, 10, 3, 1, 5, 0},
               {AIDifficulty::Hard, 10, 9, 1, 7, 0},
               {AIDifficulty::None, 50, 10, 0, 20, 0}};
  for (const auto& c : cases) {
    auto b = AiBalanceHelper::GetConquestBalance(c.difficulty);
    EXPECT_EQ(b->Economic->startCoin, c.startCoin);
    EXPECT_EQ(b->Economic->startCoinPerTurn, c.perTurn);
    EXPECT_EQ(b->Economic->coinIncPerStep, c.incPerStep);
    EXPECT_EQ(b->Economic->incStepInTurn, 0);
    EXPECT_EQ(b->UnitSpawn->MaxUnitCount, c.maxUnits);
    EXPECT_EQ(b->UnitSpawn->UnitSpawnTurnDelay, c.delay);
  }
  auto easy = AiBalanceHelper::GetConquestBalance(AIDifficulty::Easy);
  AiBalanceHelper::BalancesGroup group(easy, AiBalanceHelper::GetConquestBalance(AIDifficulty::Normal),
                                       AiBalanceHelper::GetConquestBalance(AIDifficulty::Hard));
  // The group hands back the object it was given, as the equal pointers show.
  EXPECT_EQ(group.GetBalance(AIDifficulty::Easy), easy);
  // None is not one of the three balances in the group. The answer is not one of them either: its
  // incStepInTurn is 3, while the table rows above all have 0. Its unit limit of 5 equals that of
  // Normal.
  auto fallback = group.GetBalance(AIDifficulty::None);
  EXPECT_EQ(fallback->Economic->incStepInTurn, 3);
  EXPECT_EQ(fallback->UnitSpawn->MaxUnitCount, 5);
  EXPECT_FLOAT_EQ(AiBalanceHelper::BrutTargetFactor().At(UnitTypeEnum::Badfang), 2.2f);
  // Berserker is listed, but with a null entry, so finding the key is not enough and the result
  // has to be tested before use.
  EXPECT_EQ(AiBalanceHelper::FitTargetsFactor().At(UnitTypeEnum::Berserker), nullptr);
}

TEST(SettingsLands, FreshPartAndLevelFallBacks) {
  Land::LandsGameSettings lands;
  EXPECT_EQ(lands.GenerationLandReward, nullptr);
  ASSERT_NE(lands.Parameters, nullptr);
  ASSERT_NE(lands.AvailableUnitsByTier, nullptr);
  // Without rows this lookup returns null, where the meta buildings throw, so its callers need a
  // null check.
  EXPECT_EQ(lands.LandRaidsPillageBonuses->ForCityLevel(3), nullptr);
  for (int tokens : {1, 2, 3}) {
    auto item = std::make_shared<Land::LandRaidsPillageBonusesSettingsItems>();
    item->Tokens = tokens;
    lands.LandRaidsPillageBonuses->CityLevels.push_back(item);
  }
  // City levels index the rows from 0: level 1 reads the second row with 2 tokens. A level past
  // the end, such as 7, gets the last row with 3.
  EXPECT_EQ(lands.LandRaidsPillageBonuses->ForCityLevel(1)->Tokens, 2);
  EXPECT_EQ(lands.LandRaidsPillageBonuses->ForCityLevel(7)->Tokens, 3);
  auto& weights = *lands.LandStateConversionValues;
  // Comparing addresses proves that a reference to the member itself comes back, so writing
  // through it changes the weights. Level 4 still has its own member, while 5 and 7 share
  // CityLevelOther.
  EXPECT_EQ(&weights.ForCityLevel(7), &weights.CityLevelOther);
  EXPECT_EQ(&weights.ForCityLevel(5), &weights.CityLevelOther);
  EXPECT_EQ(&weights.ForCityLevel(4), &weights.CityLevel4);
}

TEST(SettingsSmallParts, FreshRecordsHaveTheirDefaults) {
  GameSettings::Map::MapPreset preset;
  EXPECT_EQ(preset.WhaleMaxCount, 2);
  EXPECT_EQ(preset.GuaranteeResourcesInFirstRing, 3);
  EXPECT_EQ(preset.GuaranteeEnvResourcesInFirstRing, 2);
  EXPECT_EQ(preset.LandArea, 0);
  GameSettings::Map::MapSettings map;
  EXPECT_FALSE(map.Size.has_value());
  EXPECT_FALSE(map.Presets.has_value());

  BattleReward::MultiplayerBattleRewardSettingsItem multi;
  // The ranges exist in a fresh item and print as two bounds with a dash between them, so they can
  // be read without a null check.
  EXPECT_EQ(multi.Experience->ToString(), "0-0");
  EXPECT_EQ(multi.TotalRaidUnits->ToString(), "0-0");
  EXPECT_EQ(multi.PercentOfT3RaidUnits, 0);

  ContainerRewards::ContainerRewardsSettings containers;
  containers.ChestTimeouts.Add(RewardContainers::ChestType::GreatChest, 3600);
  EXPECT_EQ(containers.GetChestTimeout(RewardContainers::ChestType::GreatChest), 3600);
  // A chest type without an entry has a timeout of 0 and does not throw, which reads the same as a
  // chest listed with 0.
  EXPECT_EQ(containers.GetChestTimeout(RewardContainers::ChestType::BattleChest), 0);

  AdsRewards::AdsRewardRankedItem ad;
  EXPECT_EQ(ad.PlacementId, "");
  EXPECT_EQ(ad.Reward, nullptr);
}

TEST(SettingsRanges, DrawsStayInsideTheirBoundsAndReachBoth) {
  // The generator is shared by the whole program, so the fixed seed makes the draws below repeat
  // from run to run, whatever test drew numbers before.
  Torvane::Core::RandomGenerator::Reinit(1234);
  // Equal bounds leave one possible value, so each draw has to give 3.
  TableRangedAttribute three(3, 3);
  TableRangedAttribute bit(0, 1);
  RangeEntity ring(2, 4);
  std::set<int> bits, rings;
  // 200 draws are plenty for at most three values: with even odds, the chance of missing a given
  // one of three is (2/3) to the power of 200.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(three.GetCurrentRandomValue(), 3);
    bits.insert(bit.GetCurrentRandomValue());
    rings.insert(ring.GetRandomVal());
  }
  // Comparing whole sets checks two things at once: no draw fell outside the bounds, and each
  // value came up, both bounds included. An exclusive upper bound would leave out the 1 here and
  // the 4 below.
  EXPECT_EQ(bits, (std::set<int>{0, 1}));
  EXPECT_EQ(rings, (std::set<int>{2, 3, 4}));
}

}  // namespace
