// The real meta server on loopback: journey levels start on the stored profile's requirements,
// end once per start, earn stars by the level's score thresholds, pay each star's reward once,
// and rank the players who passed a level by their best score.
#include <gtest/gtest.h>

#include "JourneyTestSettings.h"
#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
using Result = W::ResultCommonEnum;

class MetaServerJourney : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<ServerProcess> server = std::make_unique<ServerProcess>(dir / "data");
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  static auto Start(TestClient& c, const std::string& level, const std::string& chapter = "Chapter1") {
    auto request = std::make_shared<W::PlayerStartJourneyRequest>();
    request->ChapterId = chapter;
    request->LevelId = level;
    return c.Call<W::PlayerStartJourneyResponse>("PlayerStartJourney", request);
  }
  static auto End(TestClient& c, const std::string& level, bool win, std::int32_t score,
                  const std::string& chapter = "Chapter1") {
    auto request = std::make_shared<W::PlayerEndJourneyRequest>();
    request->ChapterId = chapter;
    request->LevelId = level;
    request->Win = win;
    request->Score = score;
    return c.Call<W::PlayerEndJourneyResponse>("PlayerEndJourney", request);
  }
  static auto Claim(TestClient& c, const std::string& level, const std::string& chapter = "Chapter1") {
    auto request = std::make_shared<W::ClaimJourneyRewardRequest>();
    request->ChapterId = chapter;
    request->LevelId = level;
    return c.Call<W::ClaimJourneyRewardResponse>("ClaimJourneyReward", request);
  }
};

TEST_F(MetaServerJourney, ALevelCountsOncePerStartAndEachStarRewardIsPaidOnce) {
  TestClient c(server->Url());
  ASSERT_TRUE(c.SignIn());
  // Requirements and names are checked on the server: level 2 needs 50 experience.
  EXPECT_EQ(Start(c, "Chapter1Level2").reply->Result, Result::Failed);
  EXPECT_EQ(Start(c, "NoSuchLevel").error->Status, ErrorApiCodeEnum::ErrorParams);
  EXPECT_EQ(Start(c, "Chapter1Level1", "NoSuchChapter").error->Status, ErrorApiCodeEnum::ErrorParams);
  // An end without a start, or a second end of one start, counts for nothing.
  EXPECT_EQ(End(c, "Chapter1Level1", true, 900).error->Status, ErrorApiCodeEnum::MisbehaveError);
  ASSERT_EQ(Start(c, "Chapter1Level1").reply->Result, Result::Ok);
  EXPECT_EQ(End(c, "Chapter1Level1", true, 1000001).error->Status, ErrorApiCodeEnum::ErrorParams);
  auto won = End(c, "Chapter1Level1", true, 900);  // thresholds 500, 800, 1200: two stars
  ASSERT_TRUE(won.reply);
  EXPECT_TRUE(won.reply->UpdatedResult);
  auto result = won.reply->PlayerMeta->Journey->GetLevelResult("Chapter1", "Chapter1Level1");
  EXPECT_TRUE(result->Passed);
  EXPECT_EQ(result->Star, 2);
  EXPECT_EQ(result->Score, 900);
  EXPECT_EQ(End(c, "Chapter1Level1", true, 900).error->Status, ErrorApiCodeEnum::MisbehaveError);

  // The two stars' rewards (50 gold; 5 gems and 5 hammers), once.
  auto first = Claim(c, "Chapter1Level1");
  ASSERT_EQ(first.reply->Result, Result::Ok);
  EXPECT_EQ(first.reply->PlayerMeta->Gold, won.reply->PlayerMeta->Gold + 50);
  EXPECT_EQ(first.reply->PlayerMeta->Gems, won.reply->PlayerMeta->Gems + 5);
  EXPECT_EQ(first.reply->PlayerMeta->Hammers, won.reply->PlayerMeta->Hammers + 5);
  EXPECT_EQ(Claim(c, "Chapter1Level1").reply->Result, Result::Failed);

  // A lost replay keeps the best result; a better one adds the third star and only its reward.
  ASSERT_EQ(Start(c, "Chapter1Level1").reply->Result, Result::Ok);
  auto lost = End(c, "Chapter1Level1", false, 5000);
  EXPECT_FALSE(lost.reply->UpdatedResult);
  EXPECT_EQ(lost.reply->PlayerMeta->Journey->GetLevelResult("Chapter1", "Chapter1Level1")->Score, 900);
  ASSERT_EQ(Start(c, "Chapter1Level1").reply->Result, Result::Ok);
  auto best = End(c, "Chapter1Level1", true, 1300);
  EXPECT_EQ(best.reply->PlayerMeta->Journey->GetLevelResult("Chapter1", "Chapter1Level1")->Star, 3);
  auto third = Claim(c, "Chapter1Level1");
  ASSERT_EQ(third.reply->Result, Result::Ok);
  EXPECT_EQ(third.reply->PlayerMeta->Gold, first.reply->PlayerMeta->Gold);
  EXPECT_EQ(third.reply->PlayerMeta->Chests->GetChestAtIndex(0)->Type, CommonsEntity::RewardContainers::ChestType::JourneyChest);
}

TEST_F(MetaServerJourney, TheLeaderboardRanksThePlayersWhoPassedByBestScore) {
  TestClient a(server->Url()), b(server->Url()), idle(server->Url());
  for (TestClient* c : {&a, &b, &idle}) ASSERT_TRUE(c->SignIn());
  for (auto [c, score] : {std::pair{&a, 700}, std::pair{&b, 2000}}) {
    ASSERT_EQ(Start(*c, "Chapter1Level1").reply->Result, Result::Ok);
    ASSERT_TRUE(End(*c, "Chapter1Level1", true, score).reply);
  }
  auto request = std::make_shared<W::JourneyLeaderboardRequest>();
  request->ChapterId = "Chapter1";
  request->LevelId = "Chapter1Level1";
  auto board = idle.Call<W::JourneyLeaderboardResponse>("GetFullJourneyLeaderboard", request);
  ASSERT_TRUE(board.reply);
  ASSERT_EQ(board.reply->Rows->size(), 2u);
  const auto& rows = *board.reply->Rows;
  EXPECT_EQ(rows[0]->UserId.value_or(""), b.host.userId.ToString());
  EXPECT_EQ(rows[0]->Place, 0);  // places count from 0
  EXPECT_EQ(rows[0]->Score, 2000);
  EXPECT_EQ(rows[1]->UserId.value_or(""), a.host.userId.ToString());
  EXPECT_EQ(rows[1]->Place, 1);
  // A new name and a better score show on the board; a worse one changes nothing.
  auto rename = std::make_shared<W::ChangePlayerNameRequest>();
  rename->NewPlayerName = "Kim";
  ASSERT_EQ(a.Call<W::ChangePlayerNameResponse>("ChangePlayerName", rename).reply->Result, W::SetDisplayNameResultEnum::Ok);
  for (auto [c, score] : {std::pair{&a, 2500}, std::pair{&b, 100}}) {
    ASSERT_EQ(Start(*c, "Chapter1Level1").reply->Result, Result::Ok);
    ASSERT_TRUE(End(*c, "Chapter1Level1", true, score).reply);
  }
  server->Restart();  // the board is the store's, not the process's
  auto after = idle.Call<W::JourneyLeaderboardResponse>("GetFullJourneyLeaderboard", request);
  ASSERT_TRUE(after.reply);
  ASSERT_EQ(after.reply->Rows->size(), 2u);
  const auto& now = *after.reply->Rows;
  EXPECT_EQ(now[0]->UserId.value_or(""), a.host.userId.ToString());
  EXPECT_EQ(now[0]->Name.value_or(""), "Kim");
  EXPECT_EQ(now[0]->Score, 2500);
  EXPECT_EQ(now[1]->Score, 2000);
  EXPECT_EQ(now[1]->Place, 1);
  request->LevelId = "Chapter1Level2";
  EXPECT_TRUE(idle.Call<W::JourneyLeaderboardResponse>("GetFullJourneyLeaderboard", request).reply->Rows->empty());
}

// Requirements name levels of the level's own chapter (blank entries dropped, the others
// trimmed), a chapter may need unlocked content, and one account's progress or start opens
// nothing for another.
TEST_F(MetaServerJourney, RequirementsAreTheLevelsOwnChapterAndEachAccountsOwn) {
  server.reset();
  const auto settings = JourneyTestSettings(dir / "settings");
  server = std::make_unique<ServerProcess>(dir / "data", std::vector<std::string>{"--settings", settings.string()});
  TestClient a(server->Url()), b(server->Url());
  ASSERT_TRUE(a.SignIn());
  ASSERT_TRUE(b.SignIn());
  EXPECT_EQ(Start(a, "level2", "Chapter0").reply->Result, Result::Failed);
  EXPECT_EQ(Start(a, "level1", "ChapterLocked").reply->Result, Result::Failed);
  // The same level id passed in another chapter does not count.
  ASSERT_EQ(Start(a, "level1", "ChapterX").reply->Result, Result::Ok);
  ASSERT_TRUE(End(a, "level1", true, 150, "ChapterX").reply);
  EXPECT_EQ(Start(a, "level2", "Chapter0").reply->Result, Result::Failed);

  ASSERT_EQ(Start(a, "level1", "Chapter0").reply->Result, Result::Ok);
  // The other account can neither end the first one's start nor use its progress.
  EXPECT_EQ(End(b, "level1", true, 150, "Chapter0").error->Status, ErrorApiCodeEnum::MisbehaveError);
  auto won = End(a, "level1", true, 150, "Chapter0");
  ASSERT_TRUE(won.reply);
  EXPECT_EQ(End(a, "level1", true, 150, "Chapter0").error->Status, ErrorApiCodeEnum::MisbehaveError);
  EXPECT_EQ(Start(b, "level2", "Chapter0").reply->Result, Result::Failed);
  EXPECT_EQ(Claim(b, "level1", "Chapter0").reply->Result, Result::Failed);
  EXPECT_EQ(Start(a, "level2", "Chapter0").reply->Result, Result::Ok);
  EXPECT_EQ(Start(a, "level3", "Chapter0").reply->Result, Result::Failed);

  auto paid = Claim(a, "level1", "Chapter0");
  ASSERT_EQ(paid.reply->Result, Result::Ok);
  EXPECT_EQ(paid.reply->PlayerMeta->Gold, won.reply->PlayerMeta->Gold + 30);
  EXPECT_EQ(Claim(a, "level1", "Chapter0").reply->Result, Result::Failed);
}

}  // namespace
}  // namespace Torvane::MetaTests
