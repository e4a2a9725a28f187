// A reward applied to the stored profile at once: what it changes, what it leaves for the next
// server profile, and the quest results that only show a toast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/LocalReward.h"
#include "meta_files/ProfileFile.h"

namespace Torvane::Meta::Files {
namespace {

using CommonsEntity::MetaGame::MetaReward;
using Unit = ProfileFile::UnitTypeEnum;
using Tribe = ProfileFile::TribesEnum;
using Tech = ProfileFile::TechnologyEnum;
using Rules::RewardFeedback;

// Checks how a reward changes a profile that keeps its state twice, in its own observable members
// and in the PlayerMeta record behind them; the two must stay equal. The first test applies one
// reward twice to tell what adds up from what opens only once. The second goes through the
// overload that takes a quest result, where the result decides between applying the reward and
// showing a toast.
TEST(LocalReward, AddsCurrenciesAndOpensItemsOnceInBothCopies) {
  ProfileFile profile;
  profile.Gold.Set(100);
  profile.PlayerMeta.Get()->Gold = 100;
  // The champion is owned in both copies from the start, so both calls must skip it. The tribe and
  // the technology start absent: the first call opens them and the second must skip them.
  profile.OpenedChampions.Add(Unit::ExileKing);
  profile.PlayerMeta.Get()->Champions.push_back(Unit::ExileKing);
  int sounds = 0;
  RewardFeedback feedback;
  feedback.ChampionSound = [&] { ++sounds; };

  MetaReward reward;
  reward.Gold = 50;
  reward.Hammers = 7;
  reward.Gems = 9;
  reward.Experience = 30;
  reward.UnitShards = {Unit::Spearman};
  reward.Champion = Unit::ExileKing;
  reward.Tribe = Tribe::Europeans;
  reward.Technology = Tech::Fishing;
  Rules::SetReward(profile, reward, feedback);
  // The repeat separates the two kinds of reward: gold goes 100 + 50 + 50 = 200 and hammers 0 + 7
  // + 7 = 14, while the item lists stay at one entry.
  Rules::SetReward(profile, reward, feedback);

  const auto& meta = *profile.PlayerMeta.Get();
  EXPECT_EQ(profile.Gold.Get(), 200);
  EXPECT_EQ(meta.Gold, 200);
  EXPECT_EQ(profile.Hammers.Get(), 14);
  EXPECT_EQ(meta.Hammers, 14);
  EXPECT_EQ(profile.Gems.Get(), 0) << "gems come with the next server profile";
  EXPECT_EQ(profile.Experience.Get(), 0);
  EXPECT_EQ(profile.OpenedChampions.Count(), 1) << "a champion already owned is not added again";
  EXPECT_EQ(meta.Champions, std::vector<Unit>{Unit::ExileKing});
  EXPECT_EQ(profile.OpenedTribes.Count(), 1);
  EXPECT_EQ(meta.Tribes, std::vector<Tribe>{Tribe::Europeans});
  EXPECT_EQ(meta.Technologies, std::vector<Tech>{Tech::Fishing});
  EXPECT_EQ(sounds, 2) << "the purchase sound plays for each champion reward";

  ProfileFile untouched;
  // A default reward must open nothing and stay silent; the counter still stands at 2 from the
  // calls above.
  Rules::SetReward(untouched, MetaReward(), feedback);
  EXPECT_EQ(untouched.OpenedChampions.Count() + untouched.OpenedTribes.Count() + untouched.OpenedTechnologies.Count(), 0);
  EXPECT_EQ(sounds, 2);
}

TEST(LocalReward, QuestResultsApplyTheRewardOrShowTheirToast) {
  using R = CommonsEntity::GameQuests::ResultEndGameTaskEnum;
  struct Case {
    R Result;
    const char* Toast;
    int Gold;
  };
  // Only Ok pays out the 25 gold. The last row casts a number outside the named results: it must
  // neither pay nor show a toast, so an unknown result is passed over quietly.
  const Case cases[] = {{R::Ok, "", 25},
                        {R::None, "TXT_NONE", 0},
                        {R::EndOfDate, "TXT_META_QUEST_END_OF_DATE", 0},
                        {R::NoQuest, "TXT_META_QUEST_NO_QUEST_MSG", 0},
                        {R::CompletedQuest, "TXT_META_QUEST_COMPLETED_MSG", 0},
                        {static_cast<R>(42), "", 0}};
  MetaReward reward;
  reward.Gold = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Result));
    ProfileFile profile;
    std::vector<std::string> toasts;
    RewardFeedback feedback;
    // Every key is collected rather than just the last, so a second toast for one result would
    // fail the comparison too.
    feedback.Toast = [&](const std::string& key) { toasts.push_back(key); };
    Rules::SetReward(profile, c.Result, &reward, feedback);
    EXPECT_EQ(profile.Gold.Get(), c.Gold);
    EXPECT_EQ(toasts, std::string(c.Toast).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Toast});
  }
}

}  // namespace
}  // namespace Torvane::Meta::Files
