// The real meta server on loopback with quest-generation settings of the test's own: a new
// player's start quests, the list filled up by the server, progress taken only within a quest's
// bounds, rewards paid once within the period, and ended quests replaced.
#include <gtest/gtest.h>

#include "MetaServerHarness.h"
#include "QuestSettings.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
namespace Q = CommonsEntity::GameQuests;
using R = W::ResultEndGameTaskEnum;

class MetaServerQuests : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path clock = dir / "clock-offset";
  std::unique_ptr<ServerProcess> server = std::make_unique<ServerProcess>(
      dir / "data", std::vector<std::string>{"--settings", QuestSettings(dir).string(), "--clock-offset-file", clock.string()});
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << seconds << "\n"; }
};

TEST_F(MetaServerQuests, ProgressIsBoundedRewardsArePaidOnceAndEndedQuestsAreReplaced) {
  TestClient c(server->Url());
  ASSERT_TRUE(c.SignIn());
  auto quests = c.host.meta->GameQuests;
  ASSERT_EQ(quests.size(), 3u);  // the start quest, then two generated ones
  auto start = quests[0];
  EXPECT_EQ(start->TargetValue, 3);
  EXPECT_EQ(quests[1]->TargetValue, 5);
  EXPECT_EQ(quests[1]->Reward->Gold, 40);

  auto report = [&](const Common::Guid& id, std::int32_t progress) {
    auto status = std::make_shared<Q::GameQuestPlayerStatus>();
    status->IdQuest = id;
    status->Progress = progress;
    auto request = std::make_shared<W::UpdateGameQuestStatusRequest>();
    request->PlayerStatusGameQuest = std::vector<std::shared_ptr<Q::GameQuestPlayerStatus>>{status};
    auto reply = c.Call<W::UpdateGameQuestStatusResponse>("UpdateGameQuestStatus", request).reply;
    for (const auto& q : *reply->GameQuests)
      if (q->IdQuest == id) return q->Value;
    return -1;
  };
  auto complete = [&](const Common::Guid& id) {
    auto request = std::make_shared<W::CompleteGameQuestRequest>();
    request->IdQuest = id;
    return c.Call<W::CompleteGameQuestResponse>("CompleteGameQuest", request).reply;
  };
  EXPECT_EQ(report(start->IdQuest, 2), 2);
  EXPECT_EQ(complete(start->IdQuest)->Result, R::None);  // not reached yet
  EXPECT_EQ(report(start->IdQuest, 99), 3);              // never past the target
  EXPECT_EQ(report(start->IdQuest, 1), 3);               // never lower than stored
  EXPECT_EQ(report(Common::Guid::NewGuid(), 5), -1);     // unknown quests are ignored
  auto paid = complete(start->IdQuest);
  ASSERT_EQ(paid->Result, R::Ok);
  EXPECT_EQ(paid->Reward->Gold, 10);
  EXPECT_EQ(paid->MetaData->Gold, c.host.meta->Gold + 10);
  EXPECT_EQ(complete(start->IdQuest)->Result, R::CompletedQuest);
  EXPECT_EQ(complete(Common::Guid::NewGuid())->Result, R::NoQuest);

  // A claimed quest goes after its refresh time; ended ones go at their end; the list fills up.
  auto generated = quests[1];
  EXPECT_EQ(report(generated->IdQuest, 5), 5);
  MoveClock(24 * 3600 + 1);
  EXPECT_EQ(complete(generated->IdQuest)->Result, R::EndOfDate);
  auto fresh = c.Call<W::ClearAndUpdateGameQuestsResponse>("ForceUpdateGameQuest", std::make_shared<W::ClearAndUpdateGameQuestsRequest>());
  ASSERT_TRUE(fresh.reply);
  ASSERT_EQ(fresh.reply->GameQuests->size(), 3u);
  for (const auto& q : *fresh.reply->GameQuests) {
    EXPECT_NE(q->IdQuest, start->IdQuest);
    EXPECT_NE(q->IdQuest, generated->IdQuest);
    EXPECT_EQ(q->Value, 0);
  }
}

}  // namespace
}  // namespace Torvane::MetaTests
