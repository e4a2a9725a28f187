// A single-player match played through the offline host to its end and reported, from the
// host's own state, to the real meta server process (over TLS, its clock moved by the test to
// stand for the minutes a person plays): its result is paid once, however often it is sent.
#include <gtest/gtest.h>

#include "MetaServerHarness.h"
#include "OfflineFixture.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "offline_host/SingleGameReport.h"
#include "turn_engine/controller/CoreGameController.h"

namespace OfflineHostTests {
namespace {

namespace W = Torvane::Api::Wire;
using Torvane::Api::ErrorApiCodeEnum;

class OfflineReport : public Torvane::MetaTests::TlsClockedServerTest {};

TEST_F(OfflineReport, AGenuineMatchIsPaidOnceHoweverOftenItsResultIsSent) {
  auto account = SignedIn();
  ClientProcess client;
  client.StartNew({.Seed = 9, .Turns = 8});
  ASSERT_TRUE(client.PlayUntilPlanning(0));
  const auto& host = client.Controller().coreGameController().ServerGameState;
  ASSERT_TRUE(host);
  auto start = std::make_shared<W::PlayerStartSingleGameRequest>(SingleGameReport::Start());
  auto started = account->Call<W::PlayerStartSingleGameResponse>("PlayerStartSingleGame", start);
  ASSERT_TRUE(started.reply);
  const auto battle = started.reply->IdBattle;
  EXPECT_THROW(SingleGameReport::End(*host, LocalPlayer(), battle), std::invalid_argument) << "not ended yet";

  ASSERT_TRUE(client.PlayToTheEnd());
  const auto& ended = *client.Controller().coreGameController().ServerGameState;
  auto end = std::make_shared<W::PlayerEndSingleGameRequest>(SingleGameReport::End(ended, LocalPlayer(), battle));
  EXPECT_EQ(end->IdBattle, battle);
  EXPECT_EQ(end->MaxPlayerInRoom, 2);
  EXPECT_EQ(end->MaxCountRounds, 8);
  EXPECT_EQ(end->EndCountRounds, ended.TurnInfo->TurnNumber);

  // Sent at once, the result is too soon for its rounds; after the minutes they take, it pays.
  auto sent = [&] { return account->Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end); };
  auto early = sent();
  ASSERT_TRUE(early.error);
  EXPECT_EQ(early.error->Status, ErrorApiCodeEnum::MisbehaveError);
  MoveClock(10 * 60);
  const auto gold = account->host.meta->Gold;
  auto paid = sent();
  ASSERT_TRUE(paid.reply) << paid.error->ToString();
  EXPECT_EQ(paid.reply->IdBattle, end->IdBattle);
  EXPECT_EQ(paid.reply->PlayerMeta->Gold, gold + paid.reply->AppliedReward->Gold);
  for (int i = 0; i < 3; ++i) {
    auto again = sent();
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->Status, ErrorApiCodeEnum::MisbehaveError);
  }
  auto meta = account->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
  EXPECT_EQ(meta.reply->MetaData->Gold, paid.reply->PlayerMeta->Gold);
  EXPECT_EQ(meta.reply->MetaData->Experience, paid.reply->PlayerMeta->Experience);
}

}  // namespace
}  // namespace OfflineHostTests
