// The game modes' leaderboards against the real server process, its clock moved by the test:
// single-player scores and journey results of two accounts ranked on their boards, the
// caller's own row, the monthly board starting empty in a new month while the total keeps its
// rows, and a key no board has refused.
#include <gtest/gtest.h>

#include "MetaServerHarness.h"
#include "meta/rules/ProgressRules.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
using Meta::Rules::LeaderboardNameRules;
using Meta::Rules::LeaderboardsTimeFrequencyType;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::RankSystem::RankIdEnum;

class MetaServerLeaderboards : public ClockedServerTest {
 protected:
  std::unique_ptr<TestClient> SignedIn() {
    auto client = std::make_unique<TestClient>(server->Url());
    EXPECT_TRUE(client->SignIn());
    return client;
  }
  // One single-player match of the account, started and ended `lateBy` seconds of the moved
  // clock later, with that score.
  void PlaySingle(TestClient& c, std::int32_t score, std::int64_t& clockAt) {
    auto start = c.Call<W::PlayerStartSingleGameResponse>("PlayerStartSingleGame", std::make_shared<W::PlayerStartSingleGameRequest>());
    ASSERT_TRUE(start.reply);
    clockAt += 600;
    MoveClock(clockAt);
    auto end = std::make_shared<W::PlayerEndSingleGameRequest>();
    end->MaxPlayerInRoom = 4;
    end->MaxCountRounds = 30;
    end->EndCountRounds = 20;
    end->IdBattle = start.reply->IdBattle;
    end->Scores = score;
    auto outcome = c.Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end);
    ASSERT_TRUE(outcome.reply) << (outcome.error ? outcome.error->ToString() : "");
  }
  static TestClient::Outcome<W::LeaderboardResponse, W::LeaderboardRequest> Board(TestClient& c, const std::string& key) {
    auto request = std::make_shared<W::LeaderboardRequest>();
    request->LeaderboardKey = key;
    return c.Call<W::LeaderboardResponse>("GetLeaderboard", request);
  }
  struct Row {
    std::string id;
    std::int64_t place;
    std::int64_t score;
    bool operator==(const Row&) const = default;
  };
  static std::vector<Row> Rows(TestClient& c, const std::string& key) {
    auto outcome = Board(c, key);
    EXPECT_TRUE(outcome.reply) << key << (outcome.error ? outcome.error->ToString() : "");
    std::vector<Row> rows;
    if (!outcome.reply || !outcome.reply->Rows) return rows;
    EXPECT_EQ(outcome.reply->LeaderboardKey, key);
    for (const auto& r : *outcome.reply->Rows) rows.push_back({r->UserId.value_or(""), r->Place, r->Score});
    return rows;
  }
  // The server's clock at noon of the 15th of next month (its clock only goes forward), before
  // the accounts sign in: the test's results share that month.
  std::int64_t MidMonth() {
    const auto now = Common::DateTime::UtcNow();
    const Common::DateTime noon = Common::DateTime(now.Month() == 12 ? now.Year() + 1 : now.Year(), now.Month() % 12 + 1, 15) +
                                  Common::TimeSpan(12LL * 3600 * 10000000);
    const auto offset = static_cast<std::int64_t>((noon - now).TotalSeconds());
    MoveClock(offset);
    return offset;
  }
  static std::string Key(LeaderboardsTimeFrequencyType period) {
    // A new account's rating is on the first rank.
    return LeaderboardNameRules::GetLeaderboardKey(RankIdEnum::Warrior, GameTypeEnum::Singleplayer, period);
  }
};

TEST_F(MetaServerLeaderboards, SinglePlayerScoresRankTwoAccountsMonthlyAndInTotal) {
  std::int64_t clockAt = MidMonth();
  auto ana = SignedIn();
  auto bo = SignedIn();
  const std::string a = ana->host.userId.ToString(), b = bo->host.userId.ToString();
  EXPECT_TRUE(Rows(*ana, Key(LeaderboardsTimeFrequencyType::Monthly)).empty()) << "nobody has played";
  PlaySingle(*ana, 300, clockAt);
  PlaySingle(*bo, 500, clockAt);
  PlaySingle(*ana, 400, clockAt);  // the points add up: 700
  const std::vector<Row> both{{a, 0, 700}, {b, 1, 500}};
  EXPECT_EQ(Rows(*ana, Key(LeaderboardsTimeFrequencyType::Monthly)), both);
  EXPECT_EQ(Rows(*bo, Key(LeaderboardsTimeFrequencyType::Total)), both);
  EXPECT_TRUE(Rows(*ana, "MultiplayerMonthly").empty()) << "no PvP result";

  // Next month: the monthly board starts empty, the total keeps its rows. The sessions of a
  // week ago have ended: both sign in again.
  clockAt += 40 * 86400;
  MoveClock(clockAt);
  ASSERT_TRUE(ana->SignIn());
  ASSERT_TRUE(bo->SignIn());
  EXPECT_TRUE(Rows(*ana, Key(LeaderboardsTimeFrequencyType::Monthly)).empty());
  EXPECT_EQ(Rows(*ana, Key(LeaderboardsTimeFrequencyType::Total)), both);
  PlaySingle(*bo, 50, clockAt);
  EXPECT_EQ(Rows(*ana, Key(LeaderboardsTimeFrequencyType::Monthly)), (std::vector<Row>{{b, 0, 50}}));
  EXPECT_EQ(Rows(*ana, Key(LeaderboardsTimeFrequencyType::Total)), (std::vector<Row>{{a, 0, 700}, {b, 1, 550}}));
}

TEST_F(MetaServerLeaderboards, TheCallersRowFollowsTheFirstTwentyAndUnknownKeysAreRefused) {
  std::int64_t clockAt = MidMonth();
  std::vector<std::unique_ptr<TestClient>> players;
  for (int i = 0; i < 21; ++i) {
    players.push_back(SignedIn());
    PlaySingle(*players.back(), 1000 - i, clockAt);
  }
  // The last one played scored least: it stands 21st, after the first twenty rows.
  const auto rows = Rows(*players.back(), Key(LeaderboardsTimeFrequencyType::Total));
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[19].place, 19);
  EXPECT_EQ(rows[20], (Row{players.back()->host.userId.ToString(), 20, 980}));
  EXPECT_EQ(Rows(*players.front(), Key(LeaderboardsTimeFrequencyType::Total)).size(), 20u) << "the first is among them";

  for (const char* key : {"", "NoLeaderboard", "Rank1SPWeekly", "journey_results", "Rank1SPMonthly' OR '1'='1", "NoneChallengeBattle"}) {
    SCOPED_TRACE(key);
    auto outcome = Board(*players.front(), key);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->Status, ErrorApiCodeEnum::ErrorParams);
  }
}

void PlayJourney(TestClient& c, std::int32_t score) {
  auto start = std::make_shared<W::PlayerStartJourneyRequest>();
  start->ChapterId = "Chapter1";
  start->LevelId = "Chapter1Level1";
  ASSERT_TRUE(c.Call<W::PlayerStartJourneyResponse>("PlayerStartJourney", start).reply);
  auto end = std::make_shared<W::PlayerEndJourneyRequest>();
  end->ChapterId = "Chapter1";
  end->LevelId = "Chapter1Level1";
  end->Win = true;
  end->Score = score;
  ASSERT_TRUE(c.Call<W::PlayerEndJourneyResponse>("PlayerEndJourney", end).reply);
}

TEST_F(MetaServerLeaderboards, TheJourneyBoardOfARankKeepsEachPlayersBestJourneyScore) {
  auto ana = SignedIn();
  auto bo = SignedIn();
  const std::string key = LeaderboardNameRules::GetRankBattleLeaderboardKey(RankIdEnum::Warrior);
  PlayJourney(*ana, 700);
  PlayJourney(*bo, 900);
  PlayJourney(*ana, 400);  // a lower score keeps the best one
  EXPECT_EQ(Rows(*ana, key), (std::vector<Row>{{bo->host.userId.ToString(), 0, 900}, {ana->host.userId.ToString(), 1, 700}}));
  EXPECT_TRUE(Rows(*ana, LeaderboardNameRules::GetRankBattleLeaderboardKey(RankIdEnum::ChieftainI)).empty());
}

}  // namespace
}  // namespace Torvane::MetaTests
