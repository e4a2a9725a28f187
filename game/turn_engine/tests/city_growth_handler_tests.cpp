/*
 * Runs the handler for a city's level-up reward directly, without the calculator and its door. One
 * city owed a reward for level 2 gets a refused choice, an accepted one and the accepted one
 * again, each meeting the state the previous call left. The log text is replaced by each call,
 * while the refusals add up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UnitHandlerScene.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/state/city/City.h"
#include "turn_engine/handlers/growth/RewardPerUpCityCalculator.h"

namespace TurnEngineTests {
namespace {

using CoreGameEnums::RewardsCityTypeEnum;
using Intents::Items::RewardPerUpCityIntent;
using ::testing::HasSubstr;

TEST(RewardPerUpCityCalculator, TakesTheTablesRewardAndAnswersNoEvent) {
  UnitHandlerScene s;
  // The scene already holds one level row, so these three bring the table to four.
  auto& levels = *s.S().GameSettings->Core->Cities->Levels;
  for (int food : {3, 5, 8}) {
    auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
    row->FoodForUp = food;
    levels.push_back(row);
  }
  auto city = s.b.AddCity(*s.a, {3, 3});
  city->Level.Set(2);
  city->UnReceivedRewardOnLevels.Add(2);
  // This tile is outside the city's own territory until the accepted reward moves the border out.
  city->ExtendedTerritory.Add(Tile(5, 5));

  auto refused = std::make_shared<RewardPerUpCityIntent>(city->Id(), 2, RewardsCityTypeEnum::Festival);
  refused->PlayerId = s.a->Id;
  EXPECT_TRUE(s.Perform<RewardPerUpCityCalculator>(refused).empty());
  EXPECT_EQ(s.RefusedData(), std::vector<std::string>{"NotReward"});
  EXPECT_THAT(s.logText, HasSubstr("[Handler:RewardPerUpCityCalculator]RewardPerUpCity PlayerId=A CityId=" +
                                   city->Id().ToString() + " Level=2 reawrd = Festival\n" +
                                   "[Handler:RewardPerUpCityCalculator][NotValid]NotValid RewardPerUpCity id " +
                                   refused->Id.ToString() + " - NotReward\n"));
  EXPECT_EQ(s.a->Coins.GetValue(), 0);

  auto harvest = std::make_shared<RewardPerUpCityIntent>(city->Id(), 2, RewardsCityTypeEnum::Harvest);
  harvest->PlayerId = s.a->Id;
  // The event list is empty for refused and accepted choices alike, so success has to be read from
  // the city, the log and the unchanged number of refusals.
  EXPECT_TRUE(s.Perform<RewardPerUpCityCalculator>(harvest).empty());
  EXPECT_EQ(city->Food.Get(), 2);  // the count of level 2's Harvest
  EXPECT_TRUE(city->Territory.Contains(Tile(5, 5)));
  EXPECT_TRUE(city->UnReceivedRewardOnLevels.List().empty());
  EXPECT_THAT(s.logText, HasSubstr("#[Handler:RewardPerUpCityCalculator]RewardPerUpCity valid\n"));
  EXPECT_EQ(s.refused.size(), 1u);

  // The accepted choice took level 2 off the owed list, so repeating it cannot pay twice.
  EXPECT_TRUE(s.Perform<RewardPerUpCityCalculator>(harvest).empty());
  EXPECT_EQ(s.refused.back().Data, "NoLevelUp");
}

}  // namespace
}  // namespace TurnEngineTests
