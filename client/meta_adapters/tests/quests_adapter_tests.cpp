// The quests adapter: the merge of the server's lists, the start quests, the badge, the claim's
// answers, the stored quests, and the progress reports and claims against the real meta server
// with two accounts.
#include <gtest/gtest.h>

#include "AdapterStore.h"
#include "MetaServerHarness.h"
#include "QuestSettings.h"
#include "QuestsWorld.h"

namespace Torvane::Core::Adapters {
namespace {

using namespace QuestTests;

TEST(QuestsAdapter, AServerListAddsAndDropsQuestsAndTakesOnlyTheClaimState) {
  QuestsWorld w;
  auto kept = QuestRecord(Kind::Terraform, 5);
  auto dropped = QuestRecord(Kind::ResourceGathering, 5);
  w.adapter.UpdateQuest({kept, dropped});
  w.play.Playing.Set(true);
  w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  ASSERT_EQ(kept->Value, 1);

  auto fromServer = std::make_shared<Q::GameQuestParameters>(*kept);
  fromServer->Value = 0;
  fromServer->TargetValue = 9;
  fromServer->IsCompleted = true;
  fromServer->DateCompleted = Common::DateTime(2026, 1, 2);
  auto added = QuestRecord(Kind::Terraform, 5);
  w.metaFired.clear();
  w.adapter.DirtyReset();
  w.adapter.UpdateQuest({fromServer, added});
  ASSERT_EQ(w.adapter.Quests.Count(), 2);
  EXPECT_EQ(w.adapter.Quests[0]->Params, kept);
  EXPECT_EQ(w.adapter.Quests[1]->Params, added);
  EXPECT_EQ(kept->Value, 1);
  EXPECT_EQ(kept->TargetValue, 5);
  EXPECT_TRUE(kept->IsCompleted);
  EXPECT_EQ(kept->DateCompleted, fromServer->DateCompleted);
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestStateUpdated), 2);
  EXPECT_TRUE(w.adapter.Dirty);

  w.play.Playing.Set(false);
  w.play.Playing.Set(true);
  w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish);
  EXPECT_EQ(added->Value, 1);
  EXPECT_EQ(kept->Value, 1);     // claimed: counts no more
  EXPECT_EQ(dropped->Value, 0);  // stopped

  // A kind outside the table fails before anything changes.
  EXPECT_THROW(w.adapter.UpdateQuest({QuestRecord(Kind::Terraform), QuestRecord(Kind::None)}), std::out_of_range);
  EXPECT_EQ(w.adapter.Quests.Count(), 2);
}

// A player the server has not answered yet gets the settings' start quests (copies), which the
// tutorial finds by id; once the server has made the quests, a start makes none.
TEST(QuestsAdapter, ANewPlayerStartsWithTheSettingsStartQuests) {
  PresetsHolder presets;
  auto settings = std::make_shared<CommonsEntity::GameSettings::Meta::MetaGameSettings>();
  auto start = QuestRecord(Kind::Terraform, 3);
  settings->GameQuestSettings->StartQuests = {start};
  presets.MetaGameSettings.Set(settings);
  QuestsWorld w;
  w.adapter.presets = &presets;
  w.adapter.Start();
  ASSERT_EQ(w.adapter.Quests.Count(), 1);
  const auto quest = w.adapter.Quests[0];
  EXPECT_NE(quest->Params, start);
  EXPECT_EQ(quest->Params->IdQuest, start->IdQuest);
  w.play.Playing.Set(true);
  w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  EXPECT_EQ(quest->GetQuestProgress(), 1);
  EXPECT_EQ(start->Value, 0);
  EXPECT_TRUE(w.adapter.IsQuestPartOfTutorial(*quest->Params));
  EXPECT_FALSE(w.adapter.IsQuestPartOfTutorial(*QuestRecord(Kind::Terraform)));
  EXPECT_TRUE(w.adapter.IsQuestNumberEqualsNumberInTutorial(*quest, 0));
  EXPECT_THROW(w.adapter.IsQuestNumberEqualsNumberInTutorial(*quest, 1), std::out_of_range);

  QuestsWorld served;
  served.adapter.presets = &presets;
  served.adapter.IsStartQuestsCreatedByServer = true;
  served.adapter.Start();
  EXPECT_EQ(served.adapter.Quests.Count(), 0);
}

TEST(QuestsAdapter, TheBadgeWaitsForTheQuestsTutorialThenShowsClaimableOrUnseenQuests) {
  QuestsWorld w;
  Profile profile;
  w.adapter.profile = &profile;
  w.adapter.views = &w.services.Views;
  w.adapter.Start();
  auto ready = QuestRecord(Kind::Terraform, 1);
  ready->Value = 1;
  w.adapter.UpdateQuest({ready});
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());  // the tutorial first
  profile.CompletedTutorial.Add(Tutorial::Quests);
  w.adapter.SetQuestsViewed();
  EXPECT_TRUE(w.adapter.IsBadgeEnabled.Get());  // a reward waits
  ready->IsCompleted = true;
  w.adapter.SetQuestsViewed();
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());
  w.adapter.UpdateQuest({ready, QuestRecord(Kind::Terraform)});
  EXPECT_TRUE(w.adapter.IsBadgeEnabled.Get());  // a quest not seen yet
  w.adapter.SetQuestsViewed();
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());
  w.services.Views.Show(View::ViewType::Menu_QuestsScreen, nullptr, View::ViewLayer::Main, true);
  w.adapter.UpdateQuest({ready, QuestRecord(Kind::Terraform)});
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());  // seen as it came
}

// An accepted claim applies the reward, then the server's profile, then announces the claim,
// then merges the server's list; a refusal shows its toast and changes nothing.
TEST(QuestsAdapter, AClaimsAnswerIsAppliedInOrderAndARefusalOnlyShowsItsToast) {
  using R = Wire::ResultEndGameTaskEnum;
  const std::pair<R, const char*> refusals[] = {{R::EndOfDate, "TXT_META_QUEST_END_OF_DATE"},
                                                {R::NoQuest, "TXT_META_QUEST_NO_QUEST_MSG"},
                                                {R::CompletedQuest, "TXT_META_QUEST_COMPLETED_MSG"},
                                                {R::None, "TXT_NONE"},
                                                {static_cast<R>(7), "TXT_FAILED"}};
  for (const auto& [result, toast] : refusals) {
    QuestsWorld w;
    Profile profile;
    w.adapter.profile = &profile;
    auto record = QuestRecord(Kind::Terraform, 1);
    auto quest = w.Add(record);
    auto reply = std::make_shared<Wire::CompleteGameQuestResponse>();
    reply->Result = result;
    reply->Reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
    reply->Reward->Gold = 10;
    quest->OnRequestRewardResponse(reply);
    EXPECT_EQ(w.services.Toasts.Shown, std::vector<std::string>{toast});
    EXPECT_EQ(profile.Gold.Get(), 0);
    EXPECT_EQ(w.Fired(MetaGameEventType::QuestRewardClaimed), 0);
  }

  QuestsWorld w;
  Profile profile;
  w.adapter.profile = &profile;
  auto record = QuestRecord(Kind::Terraform, 1);
  record->Value = 1;
  auto quest = w.Add(record);
  std::vector<std::string> order;
  profile.Gold.AddListener([&](auto&, int gold, int) { order.push_back("gold " + std::to_string(gold)); });
  profile.ProfileEvents.AddListener([&](const ProfileEventType& type, const std::any&) {
    if (type == ProfileEventType::SyncCompleted) order.push_back("profile");
  });
  w.meta.AddListener([&](const MetaGameEventType& type, const std::any&) {
    if (type == MetaGameEventType::QuestRewardClaimed) order.push_back("claimed");
    if (type == MetaGameEventType::QuestStateUpdated) order.push_back("merged");
  });
  auto reply = std::make_shared<Wire::CompleteGameQuestResponse>();
  reply->Result = R::Ok;
  reply->Reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
  reply->Reward->Gold = 10;
  reply->MetaData = std::make_shared<CommonsEntity::MetaGame::PlayerMeta>();
  reply->MetaData->Gold = 25;
  auto claimed = std::make_shared<Q::GameQuestParameters>(*record);
  claimed->IsCompleted = true;
  reply->GameQuests.emplace({claimed});
  quest->OnRequestRewardResponse(reply);
  EXPECT_EQ(order, (std::vector<std::string>{"gold 10", "gold 25", "profile", "claimed", "merged"}));
  EXPECT_TRUE(record->IsCompleted);
  EXPECT_TRUE(w.services.Toasts.Shown.empty());
}

// The quests file keeps each quest's record and kind and the start-quest flags; the quests read
// back count again once the adapter starts.
class QuestsFile : public Persistence::Testing::TempFolderTest {
 protected:
  std::unique_ptr<Serialize::TorvaneBinarySerializer> Service(QuestsAdapter& adapter) {
    return Testing::OpenStore({&adapter}, executor, tasks, folder);
  }
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
};

TEST_F(QuestsFile, TheQuestsReadBackAsTheKindsTheyWereAndCountAgainAfterStart) {
  auto kill = QuestRecord(Kind::KillUnit, 4);
  kill->Value = 2;
  kill->KillUnitTargetType = Unit::Archer;
  auto login = QuestRecord(Kind::LoginDaysRunning, 7);
  {
    QuestsAdapter adapter;
    adapter.UpdateQuest({kill, login});
    adapter.IsStartQuestsCreatedByServer = true;
    auto service = Service(adapter);
    service->Save(false);
    executor.RunAll();
  }
  QuestsWorld w;
  auto service = Service(w.adapter);
  ASSERT_EQ(w.adapter.Quests.Count(), 2);
  EXPECT_TRUE(w.adapter.IsStartQuestsCreatedByServer);
  EXPECT_NE(dynamic_cast<QuestsEntity::Items::KillUnitGameQuest*>(w.adapter.Quests[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<QuestsEntity::Items::LoginDaysRunningGameGameQuest*>(w.adapter.Quests[1].get()), nullptr);
  const auto& read = *w.adapter.Quests[0]->Params;
  EXPECT_EQ(read.IdQuest, kill->IdQuest);
  EXPECT_EQ(read.Value, 2);
  EXPECT_EQ(read.KillUnitTargetType, Unit::Archer);
  w.adapter.Start();
  w.play.Playing.Set(true);
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Archer));
  EXPECT_EQ(read.Value, 3);
  EXPECT_EQ(w.adapter.Quests[1]->Params->Value, 1);  // the login run seen at start
}

// The real meta server with quests, two accounts: the first one's counted progress reaches the
// server, a claim before the target is refused, the second account can neither move nor claim
// the first one's quest, and the claim at the target pays once.
class QuestsOnTheServer : public ::testing::Test {
 protected:
  MetaTests::fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<MetaTests::ServerProcess> server = std::make_unique<MetaTests::ServerProcess>(
      dir / "data", std::vector<std::string>{"--settings", MetaTests::QuestSettings(dir).string()});
  void TearDown() override {
    server.reset();
    MetaTests::fs::remove_all(dir);
  }
};

TEST_F(QuestsOnTheServer, ProgressAndClaimsAreTheServersAndStayWithTheirAccount) {
  MetaTests::TestClient a(server->Url()), b(server->Url());
  ASSERT_TRUE(a.SignIn());
  ASSERT_TRUE(b.SignIn());
  QuestsWorld w;
  Profile profile;
  w.adapter.profile = &profile;
  w.adapter.metaServerApi = &a.api;
  w.adapter.views = &w.services.Views;
  w.adapter.UpdateQuest(a.host.meta->GameQuests);
  ASSERT_EQ(w.adapter.Quests.Count(), 3);
  auto quest = w.adapter.Quests[0];  // the start quest: 3 kills for 10 gold
  ASSERT_EQ(quest->GetProgressTargetValue(), 3);
  const Common::Guid id = quest->Params->IdQuest;
  // A generated quest: its id is the first account's alone (a start quest's id is the settings').
  const Common::Guid own = w.adapter.Quests[1]->Params->IdQuest;
  const auto serverValue = [&](MetaTests::TestClient& c, const Common::Guid& id) {
    auto reply = c.Call<Wire::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<Wire::GetPlayerMetaDataRequest>()).reply;
    for (const auto& q : reply->MetaData->GameQuests)
      if (q->IdQuest == id) return q->Value;
    return -1;
  };
  const auto reported = [&] {
    bool done = false;
    w.adapter.UpdateGameQuestsStatus([&] { done = true; });
    return a.threads.PumpUntil([&] { return done; });
  };

  w.play.Playing.Set(true);
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Warrior));
  EXPECT_EQ(serverValue(a, id), 0);  // not logged in: nothing was sent
  profile.Logined.Set(true);
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Warrior));
  ASSERT_TRUE(reported());
  EXPECT_EQ(serverValue(a, id), 2);
  EXPECT_EQ(serverValue(a, own), 2);  // every kill quest counts
  EXPECT_TRUE(w.adapter.IsStartQuestsCreatedByServer);

  quest->OnQuestRewardRequest();  // below the target: nothing is sent
  EXPECT_TRUE(w.services.Views.ShownViews.empty());
  w.services.Toasts.Shown.clear();
  quest->RequestServerReward();  // sent anyway: the server refuses it
  ASSERT_TRUE(a.threads.PumpUntil([&] { return !w.services.Toasts.Shown.empty(); }));
  EXPECT_EQ(w.services.Toasts.Shown, std::vector<std::string>{"TXT_NONE"});
  EXPECT_FALSE(quest->IsQuestCompleted());

  // The other account reports and claims the first one's quest: it reaches only its own.
  auto status = std::make_shared<Q::GameQuestPlayerStatus>();
  status->IdQuest = own;
  status->Progress = 5;
  auto report = std::make_shared<Wire::UpdateGameQuestStatusRequest>();
  report->PlayerStatusGameQuest = std::vector<std::shared_ptr<Q::GameQuestPlayerStatus>>{status};
  ASSERT_TRUE(b.Call<Wire::UpdateGameQuestStatusResponse>("UpdateGameQuestStatus", report).reply);
  auto claim = std::make_shared<Wire::CompleteGameQuestRequest>();
  claim->IdQuest = own;
  auto foreign = b.Call<Wire::CompleteGameQuestResponse>("CompleteGameQuest", claim).reply;
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->Result, Wire::ResultEndGameTaskEnum::NoQuest);
  EXPECT_EQ(serverValue(a, own), 2);

  const int gold = a.host.meta->Gold;
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Warrior));
  ASSERT_TRUE(reported());
  quest->OnQuestRewardRequest();
  ASSERT_TRUE(a.threads.PumpUntil([&] { return quest->IsQuestCompleted(); }));
  EXPECT_EQ(profile.Gold.Get(), gold + 10);
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestRewardClaimed), 1);
  EXPECT_EQ(w.services.Views.Calls.back(), "Hide Common_NetworkInteraction");
  a.threads.PumpOnce();
}

}  // namespace
}  // namespace Torvane::Core::Adapters
