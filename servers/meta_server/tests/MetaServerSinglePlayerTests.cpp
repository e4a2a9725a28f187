// Single-player results against the real server process over TLS, its clock moved by the test:
// the server issues each match's id; a result is paid once, with the server's own reward
// whatever the client reports, only for a match the server issued to that account, that
// lasted as long as its rounds take and is not superseded by a later start. The genuine match played through the
// offline host is in the offline host's tests.
#include <gtest/gtest.h>

#include "MetaServerHarness.h"
#include "meta_server/MetaService.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;

class MetaServerSinglePlayer : public TlsClockedServerTest {
 protected:
  static std::shared_ptr<W::PlayerEndSingleGameRequest> End(Common::Guid battle) {
    auto end = std::make_shared<W::PlayerEndSingleGameRequest>();
    end->MaxPlayerInRoom = 4;
    end->PlaceResult = 0;
    end->MaxCountRounds = 30;
    end->EndCountRounds = 20;
    end->IdBattle = battle;
    end->Scores = 5000;
    end->CountEliminationEnemy = 2;
    return end;
  }
  // The id the server issued; the empty id when the start failed. `claimed` is the id the
  // client puts in the request, which the server does not take.
  static Common::Guid Start(TestClient& c, Common::Guid claimed = {}) {
    auto start = std::make_shared<W::PlayerStartSingleGameRequest>();
    start->IdBattle = claimed;
    auto outcome = c.Call<W::PlayerStartSingleGameResponse>("PlayerStartSingleGame", start);
    EXPECT_TRUE(outcome.reply) << (outcome.error ? outcome.error->ToString() : "");
    return outcome.reply ? outcome.reply->IdBattle : Common::Guid();
  }
  static std::optional<ErrorApiCodeEnum> Finish(TestClient& c, std::shared_ptr<W::PlayerEndSingleGameRequest> end) {
    auto outcome = c.Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end);
    return outcome.error ? std::optional(outcome.error->Status) : std::nullopt;
  }
  static std::pair<std::int32_t, std::int32_t> GoldAndExperience(TestClient& c) {
    auto meta = c.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    return {meta->Gold, meta->Experience};
  }
};

TEST_F(MetaServerSinglePlayer, FarmedResultsAreRefusedAndPayNothing) {
  auto client = SignedIn();
  const auto before = GoldAndExperience(*client);
  const auto claimed = Common::Guid::NewGuid();
  const auto battle = Start(*client, claimed);
  ASSERT_NE(battle, Common::Guid());
  EXPECT_NE(battle, claimed) << "the server chooses the id";
  EXPECT_EQ(Finish(*client, End(claimed)), ErrorApiCodeEnum::MisbehaveError) << "an id the server never issued";

  // Results no match could give.
  struct Implausible {
    const char* what;
    std::function<void(W::PlayerEndSingleGameRequest&)> change;
  };
  for (const Implausible& c : std::vector<Implausible>{{"place past the players", [](auto& r) { r.PlaceResult = 4; }},
                                                       {"a place before the first", [](auto& r) { r.PlaceResult = -1; }},
                                                       {"more kills than enemies", [](auto& r) { r.CountEliminationEnemy = 4; }},
                                                       {"score over the cap", [](auto& r) { r.Scores = 2000000000; }},
                                                       {"more rounds than the limit", [](auto& r) { r.EndCountRounds = 31; }},
                                                       {"too few rounds", [](auto& r) { r.EndCountRounds = 2; }},
                                                       {"a crowd", [](auto& r) { r.MaxPlayerInRoom = 500; }}}) {
    SCOPED_TRACE(c.what);
    auto bad = End(battle);
    c.change(*bad);
    EXPECT_EQ(Finish(*client, bad), ErrorApiCodeEnum::ErrorParams);
  }
  // Too soon: at once, and after a minute for twenty rounds (at least 100 s).
  EXPECT_EQ(Finish(*client, End(battle)), ErrorApiCodeEnum::MisbehaveError);
  MoveClock(60);
  EXPECT_EQ(Finish(*client, End(battle)), ErrorApiCodeEnum::MisbehaveError);

  // Many matches started at once: each start ends the one before, so only the last can pay.
  std::vector<Common::Guid> crowd;
  for (int i = 0; i < 5; ++i) {
    crowd.push_back(Start(*client, battle));
    ASSERT_NE(crowd.back(), Common::Guid());
    for (int j = 0; j < i; ++j) ASSERT_NE(crowd[j], crowd.back()) << "every start a new id";
  }
  MoveClock(60 + 3600);
  EXPECT_EQ(Finish(*client, End(battle)), ErrorApiCodeEnum::MisbehaveError) << "superseded by a later start";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Finish(*client, End(crowd[i])), ErrorApiCodeEnum::MisbehaveError) << i;
  EXPECT_EQ(GoldAndExperience(*client), before) << "nothing was paid";

  // The last match, once; nobody else's. The reward is the server's, whatever place and score
  // the client reports.
  auto other = SignedIn();
  EXPECT_EQ(Finish(*other, End(crowd.back())), ErrorApiCodeEnum::MisbehaveError);
  auto boasted = End(crowd.back());
  boasted->Scores = MetaServer::SingleGameCaps::MaxScores;
  boasted->CountEliminationEnemy = 3;
  ASSERT_EQ(Finish(*client, boasted), std::nullopt);
  const auto paid = GoldAndExperience(*client);
  EXPECT_EQ(paid.first, before.first + MetaServer::SingleGameCaps::RewardGold);
  EXPECT_EQ(paid.second, before.second + MetaServer::SingleGameCaps::RewardExperience);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Finish(*client, End(crowd.back())), ErrorApiCodeEnum::MisbehaveError);
  EXPECT_EQ(GoldAndExperience(*client), paid);
}

TEST_F(MetaServerSinglePlayer, AStartSettlesTheDueTimersAndEndsTheOpenMatch) {
  auto client = SignedIn();
  ASSERT_EQ(server->RunCommand({"--grant-developer", client->host.userId.ToString()}), 0);
  auto gold = std::make_shared<W::AddGoldRequest>();
  gold->Value = 1000;
  ASSERT_TRUE(client->Call<W::AddGoldResponse>("AddGold", gold).reply);
  auto hammers = std::make_shared<W::AddHammersRequest>();
  hammers->Value = 1000;
  ASSERT_TRUE(client->Call<W::AddHammersResponse>("AddHammers", hammers).reply);
  // The fortress's first level takes two hours.
  auto upgrade = std::make_shared<W::UpgradeMetaBuildingRequest>();
  upgrade->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
  auto started = client->Call<W::UpgradeMetaBuildingResponse>("UpgradeMetaBuilding", upgrade);
  ASSERT_TRUE(started.reply);
  ASSERT_EQ(started.reply->Result, W::ResultCommonEnum::Ok);
  const auto first = Start(*client);
  ASSERT_NE(first, Common::Guid());

  // With the upgrade due, the next start settles and stores it with the new match, and ends
  // the match before, which no longer pays.
  MoveClock(2 * 3600 + 1);
  const auto battle = Start(*client, first);
  ASSERT_NE(battle, Common::Guid());
  EXPECT_NE(battle, first);
  auto meta = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(meta.reply);
  EXPECT_EQ(meta.reply->MetaData->MetaBuildings->Fortress->Level, 1);
  EXPECT_FALSE(meta.reply->MetaData->MetaBuildings->Fortress->IsUpgradeNow);
  EXPECT_EQ(Finish(*client, End(first)), ErrorApiCodeEnum::MisbehaveError) << "ended by the later start";
  MoveClock(2 * 3600 + 1 + 600);
  EXPECT_EQ(Finish(*client, End(battle)), std::nullopt) << "the open match pays";
}

}  // namespace
}  // namespace Torvane::MetaTests
