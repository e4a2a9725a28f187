/*
 * Checks how the AI chooses city level-up rewards, mostly by seeding two equal random streams,
 * installing one for the match and predicting the choices from the other. The twin has to be drawn
 * from in the same order and with the same bound as the tested code, or the predictions drift. The
 * first two tests call the static choice directly. The later ones run the whole module on the city
 * scene through Rewards, then read the intents and the state it left behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/cities/AiCityRewardLevelUp.h"
#include "ai/tests/CityScene.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "rules/cities/CityLevelUpRules.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::Economics::AiCityRewardLevelUp;
using Torvane::CoreGameLogic::CoreRules::Cities::CityLevelUpRules;
using Reward = CoreGameEnums::RewardsCityTypeEnum;

TEST(AiCityRewardLevelUp, EachLevelSplitsOneDrawAtItsThreshold) {
  struct Split {
    int level;
    // The highest draw that still gives atMost; the next one up gives above. At level 3 a draw of
    // 30 is a Workshop and 31 is Barracks.
    int threshold;
    Reward atMost;
    Reward above;
  };
  const std::vector<Split> splits = {
      {1, 50, Reward::Festival, Reward::Workshop}, {2, 50, Reward::Harvest, Reward::CityWalls},
      {3, 30, Reward::Workshop, Reward::Barracks}, {4, 50, Reward::Festival, Reward::Harvest},
      {5, 50, Reward::Workshop, Reward::Barracks}, {6, 50, Reward::Festival, Reward::Harvest},
      {9, 50, Reward::Festival, Reward::Harvest},
  };
  for (const Split& s : splits) {
    Torvane::Core::RandomExtension stream(s.level), twin(s.level);
    Torvane::Core::MatchRandom::Scope scope(stream);
    std::set<int> draws;
    int first = 0;
    for (int i = 0; i < 2000; ++i) {
      // The twin draws once per choice, so a choice that took a second number from the stream
      // would upset the comparisons that follow.
      const int r = twin.GetRandom(100);
      draws.insert(r);
      const Reward chosen = AiCityRewardLevelUp::SelectRewardForLevel(s.level);
      EXPECT_EQ(chosen, r <= s.threshold ? s.atMost : s.above) << "level " << s.level << " draw " << r;
      first += chosen == s.atMost;
      // Every choice is one the rules offer for the level.
      bool offered = false;
      for (const auto& choice : CityLevelUpRules::GetLevelUpReward(s.level)) offered = offered || choice.Type == chosen;
      EXPECT_TRUE(offered) << "level " << s.level;
    }
    // The draws passed both sides of the threshold.
    EXPECT_TRUE(draws.count(s.threshold) && draws.count(s.threshold + 1)) << "level " << s.level;
    // Draws start at 0, so a threshold of 50 covers 51 of 100 values and the expected share is
    // 0.51, not 0.50. The tolerance of 0.04 allows 80 of the 2000 choices either way.
    EXPECT_NEAR(first / 2000.0, (s.threshold + 1) / 100.0, 0.04) << "level " << s.level;
  }
}

TEST(AiCityRewardLevelUp, ALevelBelowOneFailsWithoutADraw) {
  Torvane::Core::RandomExtension stream(5), twin(5);
  Torvane::Core::MatchRandom::Scope scope(stream);
  for (int level : {0, -1}) {
    try {
      AiCityRewardLevelUp::SelectRewardForLevel(level);
      ADD_FAILURE() << "no error for level " << level;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Unsupported city level reward");
    }
  }
  // Both streams began at seed 5, so an equal next number shows that neither failed call drew from
  // the match's stream.
  EXPECT_EQ(stream.GetRandom(1000), twin.GetRandom(1000));
}

struct Rewards : CityScene {
  std::vector<std::pair<int, Reward>> Chosen() const {
    std::vector<std::pair<int, Reward>> out;
    for (const auto& intent : intents) {
      // The cast to a reference throws on an intent of another type, so a foreign intent fails the
      // test instead of being skipped.
      const auto& r = dynamic_cast<const Intents::Items::RewardPerUpCityIntent&>(*intent);
      EXPECT_EQ(r.CityId, city->Id());
      out.emplace_back(r.Level, r.RewardTypeEnum);
    }
    return out;
  }
  // The seeded stream is installed only while the module runs. A test that predicts the result
  // must seed its twin with the same number.
  Lines Select(int seed) {
    Torvane::Core::RandomExtension stream(seed);
    Torvane::Core::MatchRandom::Scope scope(stream);
    return Run([&] { AiCityRewardLevelUp(State(), memory, intents).SelectRewards(*city); });
  }
};

// The first seed whose first draw is on the wanted side of 50.
int SeedWithFirstDraw(bool atMost50) {
  // The loop has no upper bound and ends at the first seed that fits. A fresh stream per seed
  // means the tested number is the one Select will draw first with that seed.
  for (int seed = 1;; ++seed) {
    if ((Torvane::Core::RandomExtension(seed).GetRandom(100) <= 50) == atMost50) return seed;
  }
}

TEST(AiCityRewardLevelUp, EveryWaitingLevelGetsItsOwnDrawAndIntentInOrder) {
  Rewards r;
  // The city's level differs from both waiting levels, so the intents must follow the waiting list
  // and not the current level.
  r.city->Level.Set(2);
  r.city->UnReceivedRewardOnLevels.Add(1);
  r.city->UnReceivedRewardOnLevels.Add(3);
  const int seed = 11;
  Torvane::Core::RandomExtension twin(seed);
  // These two draws must stay in the order of the waiting levels: level 1 splits at 50, then level
  // 3 at 30.
  const Reward first = twin.GetRandom(100) <= 50 ? Reward::Festival : Reward::Workshop;
  const Reward second = twin.GetRandom(100) <= 30 ? Reward::Workshop : Reward::Barracks;
  // Read before the run, because applying the reward changes this same bot's coins.
  const int coins = r.bot->Coins.GetValue();
  const auto log = r.Select(seed);
  EXPECT_EQ(r.Chosen(), (std::vector<std::pair<int, Reward>>{{1, first}, {3, second}}));
  EXPECT_EQ(r.city->UnReceivedRewardOnLevels.Count(), 0);
  EXPECT_EQ(log.front(), "LevelUp|Selecting level up reward for Tile 5,5 " + ::Common::IO::Serialize::EnumName(first));
  // The offered reward was applied to the working copy: a festival pays 5 coins.
  EXPECT_EQ(r.bot->Coins.GetValue(), coins + (first == Reward::Festival ? 5 : 0));
}

TEST(AiCityRewardLevelUp, AHarvestThatRaisesTheCityAgainIsFollowedByTheNewLevel) {
  for (const bool harvest : {true, false}) {
    Rewards r;
    r.city->Level.Set(2);
    r.city->UnReceivedRewardOnLevels.Add(2);
    // Level 2 splits at 50, so the seed decides the branch: a Harvest lifts the city from 2 to 3
    // and level 3 is rewarded in the same run, while CityWalls leave it at 2.
    r.Select(SeedWithFirstDraw(harvest));
    const auto chosen = r.Chosen();
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen[0], std::make_pair(2, harvest ? Reward::Harvest : Reward::CityWalls));
    ASSERT_EQ(chosen.size(), harvest ? 2u : 1u);
    if (harvest) {
      // Only the level is checked, because the reward depends on the second draw, which the seed
      // search does not control.
      EXPECT_EQ(chosen[1].first, 3);
    }
    EXPECT_EQ(r.city->Level.Get(), harvest ? 3 : 2);
    EXPECT_EQ(r.city->UnReceivedRewardOnLevels.Count(), 0);
  }
}

TEST(AiCityRewardLevelUp, NoWaitingLevelNoIntent) {
  Rewards r;
  // The round's level-up flag is set while the waiting list stays empty: the flag alone must not
  // produce an intent.
  r.city->RoundData->LevelUpInRound.Set(true);
  r.Select(3);
  EXPECT_TRUE(r.intents.empty());
}

}  // namespace
}  // namespace AiTests
