/*
 * Checks how a city turns food into levels, which rewards a level offers and what they do, and how
 * its population is counted. Each test builds its own Town, whose red city starts at level 1
 * without food. Food that crosses a threshold raises the level and puts it on the waiting list
 * that Unreceived reads; Take then uses up a waiting level and applies a reward. Take does not go
 * through Check, so a test can also apply rewards that no level offers.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/state/city/City.h"
#include "rules/cities/AddFoodDetail.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/tests/UnitScene.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {
namespace {

using Cities::ActionBlockReasonCityLevelUp;
using Cities::CityLevelUpRules;
using CoreGameEnums::RewardsCityTypeEnum;
using Extentions::CityFoodExtention;
using Extentions::CityPopulationExtension;
using RewardCity = GameSettings::Core::RewardCity;
using Levels = std::vector<std::int32_t>;

// Levels 0..4 with FoodForUp 2, 3, 5, 8 and 0 (the last is the highest level).
struct Town : UnitScene {
  Town() {
    // The middle number of a row is the food needed to leave that level, the last one the coins
    // per step: level 3 is {6, 8, 4}, needs 8 food and yields 4 coins.
    CityLevels({{1, 2, 1}, {2, 3, 2}, {4, 5, 3}, {6, 8, 4}, {8, 0, 5}});
    city = b.AddCity(*red, {3, 3});
    city->Level.Set(1);
    // These five tiles stay apart from Territory until a reward is taken; Tile(5, 1) is the one
    // the reward test looks for.
    for (int x = 1; x <= 5; ++x) city->ExtendedTerritory.Add(Tile(x, 1));
  }
  Levels Unreceived() const { return city->UnReceivedRewardOnLevels.List(); }
  // Answers whether this food raised the city. The level and the surplus are left on the city
  // itself, and Tile(3, 4) is the source that the IncFoodStart event reports.
  bool Feed(int food) {
    bool up = false;
    CityFoodExtention::AddFood(*city, food, *S().GameSettings, Tile(3, 4), up);
    return up;
  }
  ActionBlockReasonCityLevelUp Check(int level, RewardsCityTypeEnum type) {
    ActionBlockReasonCityLevelUp reason = ActionBlockReasonCityLevelUp::None;
    const bool ok = CityLevelUpRules::IsValidApplyReward(S(), red->Id, city->Id(), level, type, reason);
    // The answer and the reason must agree: a refusal always names its reason, and an acceptance
    // leaves None.
    EXPECT_EQ(ok, reason == ActionBlockReasonCityLevelUp::None);
    return reason;
  }
  bool Take(int level, RewardCity reward) {
    bool up = false;
    CityLevelUpRules::ApplyReward(S(), *city, level, reward, up);
    return up;
  }
  std::shared_ptr<City> city;
};

TEST(CityFoodExtention, FoodRaisesSeveralLevelsAndKeepsTheSurplus) {
  Town t;
  std::vector<std::string> events;
  // The payload type depends on the event, and any_cast throws on a mismatch, so the argument is
  // unpacked only for the two events whose type is known here.
  t.city->Events.AddListener([&](CityEventType type, const std::any& arg) {
    std::string line = Common::IO::Serialize::EnumName(type);
    if (type == CityEventType::IncFoodStart) {
      const auto& d = std::any_cast<const Extentions::AddFoodDetail&>(arg);
      line += " " + d.tile.ToString() + " " + std::to_string(d.food);
    }
    if (type == CityEventType::RemoveFood) line += " " + std::to_string(std::any_cast<int>(arg));
    events.push_back(line);
  });
  // Level 1 needs 3 food, so exactly 3 is enough and 2 is not. Asking must not store the food,
  // which is why Food is still 0 afterwards.
  EXPECT_TRUE(CityFoodExtention::IsWillCauseLevelUp(*t.city, 3, *t.S().GameSettings));
  EXPECT_FALSE(CityFoodExtention::IsWillCauseLevelUp(*t.city, 2, *t.S().GameSettings));
  EXPECT_EQ(t.city->Food.Get(), 0);

  EXPECT_TRUE(t.Feed(9));  // 3 for level 2, 5 for level 3, 1 left
  EXPECT_EQ(t.city->Level.Get(), 3);
  EXPECT_EQ(t.city->Food.Get(), 1);
  EXPECT_EQ(t.Unreceived(), (Levels{2, 3}));
  // 1 + 6 = 7 stays one short of the 8 that level 3 needs.
  EXPECT_FALSE(t.Feed(6));
  EXPECT_EQ(t.city->Level.Get(), 3);
  EXPECT_EQ(CityFoodExtention::GetCoinPerStep(*t.city, *t.S().GameSettings), 4);

  // Removal may push the store below zero, 7 - 10 = -3, and it never takes a level back.
  CityFoodExtention::RemoveFood(*t.city, 10);
  EXPECT_EQ(t.city->Food.Get(), -3);
  EXPECT_EQ(t.city->Level.Get(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"IncFoodStart Tile 3,4 9", "IncFoodFinish", "IncFoodStart Tile 3,4 6",
                                              "IncFoodFinish", "RemoveFood 10"}));
}

TEST(CityFoodExtention, TheHighestLevelCollectsFoodWithoutRising) {
  Town t;
  t.city->Level.Set(4);
  EXPECT_TRUE(CityLevelUpRules::IsMaxLevel(*t.city, *t.S().GameSettings));
  // The last row has FoodForUp 0, so comparing food with the threshold alone would report a rise
  // here. The maximum level has to be checked first.
  EXPECT_FALSE(t.Feed(100));
  EXPECT_EQ(t.city->Level.Get(), 4);
  EXPECT_EQ(t.city->Food.Get(), 100);
  // A direct LevelUp is ignored at the top as well, and no reward is left waiting for it.
  CityLevelUpRules::LevelUp(*t.city, *t.S().GameSettings);
  EXPECT_EQ(t.city->Level.Get(), 4);
  EXPECT_TRUE(t.Unreceived().empty());
}

TEST(CityLevelUpRules, RewardChoicesAreFixedPerLevel) {
  using T = RewardsCityTypeEnum;
  // Levels 1 to 4 have pairs of their own. Level 40 answers the same as level 6, so high levels
  // need no entries of their own.
  const std::vector<std::pair<int, std::vector<RewardCity>>> table = {
      {1, {{T::Workshop, 1}, {T::Festival, 5}}},  {2, {{T::CityWalls, 1}, {T::Harvest, 2}}},
      {3, {{T::Barracks, 1}, {T::Workshop, 1}}},  {4, {{T::Harvest, 2}, {T::Festival, 10}}},
      {5, {{T::Barracks, 1}, {T::Workshop, 1}}},  {6, {{T::Harvest, 3}, {T::Festival, 10}}},
      {40, {{T::Harvest, 3}, {T::Festival, 10}}},
  };
  for (const auto& [level, choices] : table) EXPECT_EQ(CityLevelUpRules::GetLevelUpReward(level), choices) << level;
  // Levels start at 1 here; zero and negative ones throw instead of answering with an empty
  // choice.
  for (int level : {0, -1}) {
    try {
      CityLevelUpRules::GetLevelUpReward(level);
      ADD_FAILURE() << level;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Unsupported city level");
    }
  }
}

TEST(CityLevelUpRules, RewardChecksAndEffects) {
  using T = RewardsCityTypeEnum;
  Town t;
  t.Feed(9);  // levels 2 and 3 wait
  // The two refusals differ: Festival is not among the choices of level 2, while Harvest is a
  // choice of level 4 but the city has not reached that level.
  EXPECT_EQ(t.Check(2, T::Festival), ActionBlockReasonCityLevelUp::NotReward);
  EXPECT_EQ(t.Check(4, T::Harvest), ActionBlockReasonCityLevelUp::NoLevelUp);
  EXPECT_EQ(t.Check(2, T::Harvest), ActionBlockReasonCityLevelUp::None);
  ActionBlockReasonCityLevelUp reason{};
  // Another player and an unknown player get the same NoCity, since the city is looked up among
  // the cities of the player who asks.
  EXPECT_FALSE(CityLevelUpRules::IsValidApplyReward(t.S(), t.blue->Id, t.city->Id(), 2, T::Harvest, reason));
  EXPECT_EQ(reason, ActionBlockReasonCityLevelUp::NoCity);
  EXPECT_FALSE(CityLevelUpRules::IsValidApplyReward(t.S(), PlayerId("C"), t.city->Id(), 2, T::Harvest, reason));
  EXPECT_EQ(reason, ActionBlockReasonCityLevelUp::NoCity);

  // The level-2 reward brings in the extended territory, whichever choice; Harvest 2 with 1 food
  // in store does not reach the 8 of level 3.
  EXPECT_FALSE(t.Take(2, {T::Harvest, 2}));
  EXPECT_TRUE(t.city->Territory.Contains(Tile(5, 1)));
  EXPECT_TRUE(t.red->OwnedTerritory.Contains(Tile(5, 1)));
  EXPECT_EQ(t.city->Food.Get(), 3);
  EXPECT_EQ(t.Unreceived(), (Levels{3}));
  // A level pays once. Taking its reward removed 2 from the waiting list, so the other choice is
  // gone too.
  EXPECT_EQ(t.Check(2, T::CityWalls), ActionBlockReasonCityLevelUp::NoLevelUp);

  // A Harvest that crosses the next threshold answers true and leaves the new level waiting.
  t.city->UnReceivedRewardOnLevels.Add(4);
  EXPECT_TRUE(t.Take(4, {T::Harvest, 5}));
  EXPECT_EQ(t.city->Level.Get(), 4);
  EXPECT_EQ(t.Unreceived(), (Levels{3, 4}));

  t.red->Coins.SetValue(1);
  const int summon = t.red->SummonToken.Get();
  // Each entry pairs a reward with the state it must leave behind. The entries share one town,
  // which works because each touches a different field; Festival, for example, turns 1 coin into
  // 11.
  const struct {
    RewardCity reward;
    std::function<bool()> done;
  } effects[] = {
      {{T::Workshop, 2}, [&] { return t.city->BonusCoins.Get() == 2; }},
      {{T::Barracks, 1}, [&] { return t.city->BonusPopulation.Get() == 1; }},
      {{T::CityWalls, 1}, [&] { return t.city->HasWalls.Get(); }},
      {{T::Festival, 10}, [&] { return t.red->Coins.GetValue() == 11; }},
      {{T::Summon, 2}, [&] { return t.red->SummonToken.Get() == summon + 2; }},
      {{T::Monument, 1}, [&] { return t.city->HasMonument.Get(); }},
  };
  for (const auto& e : effects) {
    // The city never reaches level 5; the entry just gives the next Take a level to use up.
    t.city->UnReceivedRewardOnLevels.Add(5);
    EXPECT_FALSE(t.Take(5, e.reward));
    EXPECT_TRUE(e.done()) << Common::IO::Serialize::EnumName(e.reward.Type);
  }
  t.city->UnReceivedRewardOnLevels.Add(5);
  // The waiting 5 is removed before the unknown type throws, so the list is back to {3, 4} even
  // though nothing was granted.
  EXPECT_THROW(t.Take(5, {static_cast<T>(9), 1}), std::out_of_range);
  EXPECT_EQ(t.Unreceived(), (Levels{3, 4}));
}

TEST(CityPopulationExtension, LimitAndUse) {
  Town t;
  t.b.BuildingKind(CoreGameEnums::BuildingTypeEnum::Farm).Population = 2;
  t.b.AddBuilding(*t.city, CoreGameEnums::BuildingTypeEnum::Farm, {3, 2});
  t.city->BonusPopulation.Set(1);
  // The sum is 2 from level 1, 2 from the farm and 1 from the bonus.
  EXPECT_EQ(CityPopulationExtension::GetCityPopulationLimit(*t.city, t.S()), 2 + 2 + 1);

  t.Row(UnitTypeEnum::Warrior).Core->PopulationCost = 2;
  t.Add(*t.red, UnitTypeEnum::Warrior, {3, 3});
  t.Add(*t.red, UnitTypeEnum::Warrior, {3, 4});
  auto stranger = t.Add(*t.blue, UnitTypeEnum::Warrior, {4, 4});
  t.city->Units.Add(stranger->Id);  // listed, but another player's
  // Two red warriors at cost 2 make 4. The blue one would make it 6 if the city's list were
  // counted without checking the owner.
  EXPECT_EQ(CityPopulationExtension::GetCityPopulation(*t.city, t.S()), 4);

  // The table ends at level 4, and a level beyond it throws rather than falling back to the last
  // row.
  t.city->Level.Set(9);
  EXPECT_THROW(CityPopulationExtension::GetCityPopulationLimit(*t.city, t.S()), std::out_of_range);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
