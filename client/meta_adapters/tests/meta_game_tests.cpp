// The meta game's battle rewards: what pushes keep and which profile they leave, raid results,
// the room service's channel, the profile re-read and its failure; and single-player rewards
// through the real meta server on loopback, paid once to the account that started the match.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "MetaServerHarness.h"
#include "app/ILogger.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/TaskApi.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/SingleGameRewards.h"
#include "room_client/RoomApis.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

namespace MG = CommonsEntity::MetaGame;
using Push = MetaGameAdapter::RewardPush;
using Api::ErrorApiCodeEnum;

std::shared_ptr<MG::Rewards::AppliedMetaReward> Gold(std::int32_t gold) {
  auto reward = std::make_shared<MG::Rewards::AppliedMetaReward>();
  reward->Gold = gold;
  return reward;
}

std::shared_ptr<MG::PlayerMeta> MetaWithGold(std::int32_t gold) {
  auto meta = std::make_shared<MG::PlayerMeta>();
  meta->Gold = gold;
  return meta;
}

// A null profile makes a push that carries a reward but no PlayerData. RankResult is filled in
// even when elo is left at 0, so a kept battle has a rank result to read back.
std::shared_ptr<Push> MakePush(const Common::Guid& battle, std::int32_t rewardGold, std::shared_ptr<MG::PlayerMeta> profile,
                               std::int32_t elo = 0) {
  auto push = std::make_shared<Push>();
  push->IdBattle = battle;
  push->Reward = Gold(rewardGold);
  push->PlayerData = std::move(profile);
  push->RankResult = std::make_shared<MG::RankResult>();
  push->RankResult->IncELO = elo;
  return push;
}

// The adapter holds a raw pointer to the profile beside it, and the listener holds this, so the
// object must stay where it was built. The profile is declared first and therefore outlives the
// adapter. Start is left to the test that needs the room channel; the others call the adapter
// directly.
struct Rewards {
  Profile profile;
  MetaGameAdapter meta;
  int syncs = 0;
  Rewards() {
    meta.profile = &profile;
    // The comparison adds 1 for SyncCompleted and 0 for other events, so syncs counts finished
    // profile updates and nothing else.
    profile.ProfileEvents.AddListener([this](ProfileEventType type, const std::any&) { syncs += type == ProfileEventType::SyncCompleted; });
  }
};

TEST(MetaGameAdapter, APushKeepsTheFirstRewardOfItsBattleAndAppliesEveryProfileItCarries) {
  Rewards r;
  const auto battle = Common::Guid::NewGuid();
  r.meta.UpdateBattleRewards(MakePush(battle, 40, MetaWithGold(140), 12));
  // Same battle, different figures: the reward stays 40 and the rank change 12, yet the profile
  // moves on from 140 to 240 gold. Reward and profile are handled apart, which is why two syncs
  // are counted for one kept reward.
  r.meta.UpdateBattleRewards(MakePush(battle, 99, MetaWithGold(240), 30));
  ASSERT_TRUE(r.meta.IsAppliedMetaRewardPresent(battle));
  EXPECT_EQ(r.meta.GetAppliedMetaReward(battle)->Gold, 40);
  EXPECT_EQ(r.meta.GetRankResult(battle)->IncELO, 12);
  EXPECT_EQ(r.profile.Gold.Get(), 240);
  EXPECT_EQ(r.syncs, 2);

  // Without a profile: the reward is kept, the profile is left as it was.
  const auto other = Common::Guid::NewGuid();
  r.meta.UpdateBattleRewards(MakePush(other, 7, nullptr));
  EXPECT_EQ(r.meta.GetAppliedMetaReward(other)->Gold, 7);
  EXPECT_EQ(r.profile.Gold.Get(), 240);
  EXPECT_EQ(r.syncs, 2);

  // One removal drops both the reward and the rank result. Their getters throw for an id that is
  // gone, so a caller has to ask IsAppliedMetaRewardPresent first.
  r.meta.RemoveBattleReward(battle);
  EXPECT_FALSE(r.meta.IsAppliedMetaRewardPresent(battle));
  EXPECT_THROW(r.meta.GetAppliedMetaReward(battle), std::out_of_range);
  EXPECT_THROW(r.meta.GetRankResult(battle), std::out_of_range);
  EXPECT_TRUE(r.meta.IsAppliedMetaRewardPresent(other));
}

TEST(MetaGameAdapter, UnknownBattlesAnswerNothingAndARaidKeepsItsFirstResult) {
  Rewards r;
  const auto raid = Common::Guid::NewGuid();
  const auto unknown = Common::Guid::NewGuid();
  r.meta.UpdateBattleRewards(MakePush(raid, 5, nullptr));
  int announced = 0;
  // The listener is added after the push above, so that push is not counted and the count can only
  // rise if removing an unknown id raises a change event.
  r.meta.BattleReward.AddListener([&](const Common::DataKeepers::ObsEventType&, const auto&) { ++announced; });
  r.meta.RemoveBattleReward(unknown);
  r.meta.RemoveRaidRewards(unknown);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(r.meta.BattleReward.Count(), 1);
  // Unlike the battle reward getters, which throw, the raid getter answers an unknown id with
  // null.
  EXPECT_EQ(r.meta.GetResultAttackRaidReward(unknown), nullptr);
  EXPECT_FALSE(r.meta.IsResultAttackRaidRewardPresent(unknown));

  auto first = std::make_shared<MetaGameAdapter::RaidResult>();
  first->CountReceivedSacks = 3;
  auto later = std::make_shared<MetaGameAdapter::RaidResult>();
  later->CountReceivedSacks = 9;
  r.meta.UpdateRaidRewards(raid, first);
  r.meta.UpdateRaidRewards(raid, later);
  // Compares pointers: the adapter hands back the very object stored first, and the later result
  // with 9 sacks is dropped.
  EXPECT_EQ(r.meta.GetResultAttackRaidReward(raid), first);
  r.meta.RemoveRaidRewards(raid);
  EXPECT_FALSE(r.meta.IsResultAttackRaidRewardPresent(raid));
  EXPECT_TRUE(r.meta.IsAppliedMetaRewardPresent(raid)) << "the battle's reward is apart from its raid result";
}

TEST(MetaGameAdapter, ListensToTheRoomServicesRewardsFromItsStartUntilItGoes) {
  // Both services are declared outside the inner block so that they outlive the adapter, whose end
  // must take its listener off an event that still exists.
  RoomClient::OstrelApi ostrel;
  RoomClient::TorvaneProtocolApi protocol{ostrel};
  const auto before = Common::Guid::NewGuid();
  const auto during = Common::Guid::NewGuid();
  {
    Rewards r;
    r.meta.torvaneProtocolApi = &protocol;
    // Fired before Start, so nobody is listening yet and this reward is lost. The event does not
    // replay it once the adapter subscribes.
    protocol.OnApplyMetaRewardPerBattleEvent.Fire(MakePush(before, 1, nullptr));
    r.meta.Start();
    r.meta.Start();  // once only
    // A second subscription would make this 2 and handle every later push twice.
    EXPECT_EQ(protocol.OnApplyMetaRewardPerBattleEvent.Size(), 1);
    protocol.OnApplyMetaRewardPerBattleEvent.Fire(MakePush(during, 2, MetaWithGold(50)));
    EXPECT_FALSE(r.meta.IsAppliedMetaRewardPresent(before));
    EXPECT_EQ(r.meta.GetAppliedMetaReward(during)->Gold, 2);
    EXPECT_EQ(r.profile.Gold.Get(), 50);
  }
  EXPECT_EQ(protocol.OnApplyMetaRewardPerBattleEvent.Size(), 0);
}

// The profile re-read through a transport the test answers: the meta-server client's threads
// run everything at once.
struct InlineThreads : Api::IMetaThreads {
  // Because the work runs inside the call, a request has been answered and handled by the time
  // UpdatePlayerMeta returns, and the tests can check results on the next line without pumping.
  void RunNetwork(std::function<void()> work) override { work(); }
  void RunInMain(std::function<void()> work) override { work(); }
};
// Answers are used up in the order they were queued. A test must queue one before each call it
// causes, since front() on an empty deque is undefined behaviour.
struct AnsweringTransport : Api::IMetaTransport {
  std::deque<Api::HttpAnswer> answers;
  std::vector<std::string> paths;
  Api::HttpAnswer Post(const std::string& path, const std::string&, const std::string&, const std::string& requestId) override {
    paths.push_back(path);
    Api::HttpAnswer answer = answers.front();
    answers.pop_front();
    // The request id is not known when the answer is queued, so tests leave it empty and it is
    // copied from the request here.
    answer.RequestId = requestId;
    return answer;
  }
};
// Warnings, errors and exceptions share one list in the order they arrive, so a check on its size
// also catches an unexpected line of another kind. Debug lines are dropped.
struct Warnings final : ILogger {
  std::vector<std::string> lines;
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { lines.push_back(message); }
  void Error(const std::string& message) override { lines.push_back(message); }
  void Exception(const std::exception& failure) override { lines.push_back(failure.what()); }
};

struct Reread : Rewards {
  InlineThreads threads;
  std::shared_ptr<AnsweringTransport> transport = std::make_shared<AnsweringTransport>();
  Api::MetaServerApi api{transport, threads};
  View::Views views;
  // The text lookup knows a single key and gives null for the others. The string is static because
  // the lookup returns its address, which must stay valid after the call.
  View::Toasts toasts{views, [](std::int32_t key) -> const std::string* {
                        static const std::string failed = "Failed";
                        return key == LangIds::TXT_FAILED ? &failed : nullptr;
                      },
                      nullptr, nullptr};
  TaskApi tasks;
  Warnings log;
  Reread() {
    api.SetErrorLog([](const std::string&) {});
    api.SetToken("signed-in");
    meta.metaServerApi = &api;
    meta.toast = &toasts;
    meta.taskApi = &tasks;
    Log::InitLogger(&log);
  }
  // The logger is registered by address, so it is taken back here, before the log member is
  // destroyed.
  ~Reread() { Log::ResetLogger(&log); }
  // Counts the toast on screen plus those queued behind it. A second toast would wait in the
  // queue, and looking at the view alone would miss it.
  int ToastsShown() const {
    const auto shown = views.GetViewManager().Find(View::ViewType::Toast_ToastView);
    return (shown ? 1 : 0) + static_cast<int>(toasts.Waiting().size());
  }
};

TEST(MetaGameAdapter, UpdatePlayerMetaTakesTheServersProfileAndAFailureOnlyToastsOnce) {
  Reread r;
  r.transport->answers.push_back({200, R"({"MetaData":{"Gold":321}})", ""});
  r.meta.UpdatePlayerMeta();
  EXPECT_EQ(r.transport->paths, (std::vector<std::string>{"SyncPlayerMeta"}));
  EXPECT_EQ(r.profile.Gold.Get(), 321);
  EXPECT_EQ(r.ToastsShown(), 0);

  // Gives the failure something to report: the second log line below states how many tasks are
  // scheduled, and this one makes it 1. The task itself does nothing.
  r.tasks.ScheduleAfterSec([] {}, 60);
  r.transport->answers.push_back({503, "down for maintenance", ""});
  r.meta.UpdatePlayerMeta();
  EXPECT_EQ(r.transport->paths.size(), 2u) << "not retried";
  EXPECT_EQ(r.profile.Gold.Get(), 321);
  // Still the one sync from the first, successful read: the failed read raised none and left the
  // gold at 321.
  EXPECT_EQ(r.syncs, 1);
  EXPECT_EQ(r.ToastsShown(), 1);
  const auto shown = r.views.GetViewManager().Find(View::ViewType::Toast_ToastView);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(*shown->Model.Record<std::string>(), "Failed");
  ASSERT_EQ(r.log.lines.size(), 2u) << ::testing::PrintToString(r.log.lines);
  // rfind with position 0 equals 0 only when the line starts with this text, so whatever follows
  // the status is left unchecked.
  EXPECT_EQ(r.log.lines[0].rfind("Server error fail get player meta data: {\"Status\":10,\"Data\":\"HTTP status 503\"", 0), 0u)
      << r.log.lines[0];
  EXPECT_EQ(r.log.lines[1], "Sheduled tasks count 1");
}

// Single-player rewards through the real server: two accounts, the server's clock moved past
// the least time a match takes. What the server pays a finished match, whatever it is told of
// the match's place and score.
constexpr std::int32_t kServerGold = 30;
constexpr std::int32_t kServerExperience = 50;

class SingleGameRewardsLoopback : public MetaTests::ClockedServerTest {
 protected:
  // Member order matters: link is built from the client's api and from rewards, so both must come
  // before it, and it is destroyed before them.
  struct Player {
    std::unique_ptr<MetaTests::TestClient> client;
    Rewards rewards;
    SingleGameRewards link;
    explicit Player(const std::string& url)
        : client(std::make_unique<MetaTests::TestClient>(url)), link(client->api, rewards.meta, rewards.profile) {}
    // The id the server issued.
    Common::Guid Start() {
      std::optional<Common::Guid> issued;
      // A refusal stores an empty Guid, so the wait below ends either way. An empty result
      // therefore means that no match was started, whether the server refused or no answer came.
      link.Start([&](const Common::Guid& id) { issued = id; }, [&](const Api::ServerError&) { issued = Common::Guid(); });
      client->threads.PumpUntil([&] { return issued.has_value(); });
      return issued.value_or(Common::Guid());
    }
    // The refusal's status, or nothing when the end was paid.
    std::optional<ErrorApiCodeEnum> End(const Common::Guid& battle) {
      // The claims are fixed and the score is far above what the expected reward reflects, so a
      // payment worked out from them would show up as a wrong balance.
      SingleGameRewards::EndRequest end;
      end.MaxPlayerInRoom = 3;
      end.PlaceResult = 0;
      end.MaxCountRounds = 30;
      end.EndCountRounds = 6;
      end.IdBattle = battle;
      end.Scores = 900000;
      end.CountEliminationEnemy = 2;
      bool done = false;
      std::optional<ErrorApiCodeEnum> refused;
      link.End(end, [&](const auto&) { done = true; },
               [&](const Api::ServerError& e) {
                 refused = e.Status;
                 done = true;
               });
      client->threads.PumpUntil([&] { return done; });
      return refused;
    }
    // Asks the server directly and leaves the profile alone, so it reads the true balance without
    // adding to syncs. A failed call gives -1 for both, which cannot be taken for an empty
    // account.
    std::pair<std::int32_t, std::int32_t> ServerGoldAndExperience() {
      auto meta = client->Call<Api::Wire::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<Api::Wire::GetPlayerMetaDataRequest>());
      return meta.reply ? std::pair(meta.reply->MetaData->Gold, meta.reply->MetaData->Experience) : std::pair(-1, -1);
    }
  };
  std::unique_ptr<Player> SignedIn() {
    auto p = std::make_unique<Player>(server->Url());
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function must return the player.
    EXPECT_TRUE(p->client->SignIn());
    return p;
  }
};

TEST_F(SingleGameRewardsLoopback, AMatchStartedAndEndedPaysTheServersRewardOnceToItsOwnAccount) {
  auto anna = SignedIn();
  auto ben = SignedIn();
  const auto annaBefore = anna->ServerGoldAndExperience();
  const auto benBefore = ben->ServerGoldAndExperience();
  const auto battle = anna->Start();
  ASSERT_NE(battle, Common::Guid());
  // Has to come between the start and the end, since the server measures the match on its own
  // clock.
  MoveClock(120);

  ASSERT_EQ(anna->End(battle), std::nullopt);
  // Built from the balance read before the match, so the account's starting amounts do not matter:
  // 100 gold and 20 experience would become 130 and 70.
  const std::pair<std::int32_t, std::int32_t> paid{annaBefore.first + kServerGold,
                                                   annaBefore.second + kServerExperience};
  EXPECT_EQ(anna->ServerGoldAndExperience(), paid) << "the server's reward, not one for the claimed score";
  auto& kept = anna->rewards;
  // The adapter's Start was not called here, so this reward came in through the link's End and not
  // through a room push.
  ASSERT_TRUE(kept.meta.IsAppliedMetaRewardPresent(battle));
  EXPECT_EQ(kept.meta.GetAppliedMetaReward(battle)->Gold, kServerGold);
  EXPECT_EQ((std::pair(kept.profile.Gold.Get(), kept.profile.Experience.Get())), paid);
  EXPECT_EQ(kept.syncs, 1);

  // Refused, and nothing changes on the server or in either client.
  struct Refused {
    const char* what;
    Player* player;
    Common::Guid battle;
  };
  // The battle has already been paid when these run. The first case repeats it from its owner, the
  // second sends the same id from the other account, and the third uses an id the server did not
  // issue. All get the same status.
  for (const Refused& c : std::vector<Refused>{{"a second end of the battle", anna.get(), battle},
                                               {"another account's battle", ben.get(), battle},
                                               {"an unknown battle", anna.get(), Common::Guid::NewGuid()}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.player->End(c.battle), ErrorApiCodeEnum::MisbehaveError);
  }
  EXPECT_EQ(anna->ServerGoldAndExperience(), paid);
  EXPECT_EQ(ben->ServerGoldAndExperience(), benBefore);
  // Still 1 from the paid end: the refusals neither synced a profile nor stored a reward under any
  // id, for Anna or for Ben.
  EXPECT_EQ(kept.syncs, 1);
  EXPECT_EQ(kept.meta.BattleReward.Count(), 1);
  EXPECT_EQ(ben->rewards.meta.BattleReward.Count(), 0);
  EXPECT_EQ(ben->rewards.syncs, 0);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
