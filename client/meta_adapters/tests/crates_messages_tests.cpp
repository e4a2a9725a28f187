// The crate opening chain and the player messages, against the real meta server on loopback:
// crates the server made opened one after another through their reward popups, and the room
// invitations another player's room leaves, taken into the lobby's list, acknowledged, and taken
// away again when the room closes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "meta_adapters/CratesAdapter.h"
#include "meta_adapters/PlayerMessageAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

namespace W = Api::Wire;
using CrateType = CommonsEntity::RewardContainers::CrateTypeEnum;

// A server process of its own for the running test. dir must stay declared above server, because
// members are initialised in declaration order and server's initializer reads dir. The folder is
// named after the test.
class CratesAdapterServer : public ::testing::Test {
 protected:
  std::filesystem::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  MetaTests::ServerProcess server{dir / "data"};
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(CratesAdapterServer, EveryCrateOpensThroughItsPopupAndTheContinuationRunsOnceAtTheEnd) {
  Testing::ServerAccount player(server);
  for (CrateType type : {CrateType::SuperTrove, CrateType::MegaTrove, CrateType::EpicTrove}) {
    // Three crates go in one call at a time, and the opening order checked at the end is this same
    // order: SuperTrove, MegaTrove, EpicTrove.
    auto request = std::make_shared<W::AddToCrateCollectionRequest>();
    request->Value = std::make_shared<W::Crate>();
    request->Value->CrateType = type;
    player.Developer<W::AddToCrateCollectionResponse>("AddToCrateCollection", request);
  }
  // The crates were added by direct server calls, so the profile's own pool holds them only after
  // this sync, and OpenAllCrates works from that pool.
  player.SyncFromServer();
  ASSERT_EQ(player.profile.CratePool->Values.size(), 3u);
  // The server's record before anything is opened. Gold is compared later with "at least", which
  // also accepts crates that bring no gold.
  const auto before = player.ServerMeta();
  CratesAdapter crates;
  crates.profile = &player.profile;
  crates.metaServerApi = &player.client.api;
  crates.views = &player.views;

  int finished = 0;
  crates.OpenAllCrates([&] { ++finished; });
  // Rebuilds the list from every view recorded so far, so its size counts the popups shown since
  // the start. The type is checked before the cast because the model of another view would not be
  // an OpenRewardContainerData.
  auto popups = [&] {
    std::vector<std::shared_ptr<View::OpenRewardContainerData>> shown;
    for (const auto& v : player.views.ShownViews)
      if (v.Type == View::ViewType::Popup_OpenRewardContainerPopup)
        shown.push_back(std::static_pointer_cast<View::OpenRewardContainerData>(v.Model));
    return shown;
  };
  std::vector<CrateType> opened;
  // n is the number of popups that must have appeared. With n = 1 one crate is taken and two stay
  // in the pool; with n = 3 the pool is empty, yet the continuation has still not run.
  for (std::size_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // The wait is for exactly n popups, so a further crate opening before the current popup's
    // Action was called would break the chain here.
    ASSERT_TRUE(player.client.threads.PumpUntil([&] { return popups().size() == n; }));
    const auto popup = popups().back();
    opened.push_back(std::static_pointer_cast<W::Crate>(popup->Container)->CrateType);
    // The profile took the server's pool before the popup showed.
    EXPECT_EQ(player.profile.CratePool->Values.size(), 3 - n);
    EXPECT_EQ(finished, 0);
    // Closing the popup drives the chain. The first two calls lead to the next crate, and the
    // third runs the continuation inside the call, since nothing is pumped before finished is
    // checked.
    popup->Action();
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(opened, (std::vector<CrateType>{CrateType::SuperTrove, CrateType::MegaTrove, CrateType::EpicTrove}));
  EXPECT_TRUE(player.ServerMeta()->Crates->Values.empty());
  EXPECT_GE(player.ServerMeta()->Gold, before->Gold);

  // An empty pool: the continuation at once, nothing asked or shown.
  const auto calls = player.views.Calls.size();
  crates.OpenAllCrates([&] { ++finished; });
  crates.OpenFirstCrate([&] { ++finished; });
  // One run from the chain and one from each of the two calls above. No pumping happens in
  // between, so both continuations ran before their calls returned.
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(player.views.Calls.size(), calls);
}

// A transport that is never answered: it only records what was sent.
class Unanswered final : public Api::IMetaTransport {
 public:
  std::vector<std::string> paths;
  // The path is recorded before the throw, so a test sees the attempt even though the exchange
  // fails as a lost connection.
  Api::HttpAnswer Post(const std::string& path, const std::string&, const std::string&, const std::string&) override {
    paths.push_back(path);
    throw Api::HttpExchangeError(Api::HttpExchangeError::Kind::Connection, "offline");
  }
};

TEST(PlayerMessageAdapter, OnlyAnAnswerWithMessagesIsAcknowledgedAndAFailureChangesNothing) {
  MetaTests::TestThreads threads;
  auto transport = std::make_shared<Unanswered>();
  Api::MetaServerApi api(transport, threads);
  // The failed exchange is expected here, so its error text goes to a handler that drops it.
  api.SetErrorLog([](const std::string&) {});
  api.SetToken("signed-in");
  PlayerMessageAdapter messages;
  messages.metaServerApi = &api;
  PlayerMessageAdapter::Notifications notifications;
  messages.notifications = &notifications;

  // An empty dictionary must send nothing. The single path expected below proves it, for an
  // acknowledgement here would make two.
  messages.CheckPlayerMessage({});
  auto bodiless = std::make_shared<W::PlayerMessage>();
  bodiless->Id = Common::Guid::NewGuid();
  // The type is one that normally leads to a notification, but RoomServerNotificationData is left
  // unset. This separates keeping and acknowledging a message from acting on it.
  bodiless->TypeMessage = W::TypePlayerMessage::PVPNewGameNotification;
  W::PlayerMessageDictionary one;
  one.Set(bodiless->Id, bodiless);
  messages.CheckPlayerMessage(one);
  EXPECT_TRUE(threads.PumpUntil([&] { return !transport->paths.empty(); }, std::chrono::seconds(5)));
  threads.Shutdown();
  EXPECT_EQ(transport->paths, (std::vector<std::string>{"SynchronizedPlayerMessage"}));
  // Kept, acknowledged, and otherwise ignored: it has no body.
  EXPECT_TRUE(messages.PlayerMessageCollection.ContainsKey(bodiless->Id));
  EXPECT_EQ(notifications.Count(), 0);
}

class PlayerMessagesServer : public ::testing::Test {
 protected:
  // Unlike in the crates fixture, the server is held by pointer and started in SetUp, because the
  // key file has to be on disk before the process is given its path.
  std::filesystem::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<MetaTests::ServerProcess> server;
  void SetUp() override {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "ticket.key") << std::string(40, 'k') << "\n";
    ::chmod((dir / "ticket.key").c_str(), 0600);
    // Rooms go to a room server that never reports: they are not let go silent.
    server = std::make_unique<MetaTests::ServerProcess>(
        dir / "data", std::vector<std::string>{"--room-ticket-key-file", (dir / "ticket.key").string(), "--room-server",
                                               "127.0.0.1:7001", "--room-silence-s", "100000"});
  }
  void TearDown() override {
    // The process is let go before the folder holding its data is removed.
    server.reset();
    std::filesystem::remove_all(dir);
  }
  std::unique_ptr<MetaTests::TestClient> Player() {
    auto client = std::make_unique<MetaTests::TestClient>(server->Url());
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. After a
    // failed sign-in the client is still returned.
    EXPECT_TRUE(client->SignIn());
    return client;
  }
  static std::shared_ptr<CommonsEntity::NetworkCommunication::RoomEntities::PlayerProperty> Tribe() {
    auto p = std::make_shared<CommonsEntity::NetworkCommunication::RoomEntities::PlayerProperty>();
    p->PlayerTribe = CommonsEntity::CoreGame::TribesEnum(1);
    return p;
  }
  // Any signed-in call: its answer carries the player's messages.
  static void Poll(MetaTests::TestClient& c) {
    EXPECT_TRUE(c.Call<W::GetServerTimerResponse>("GetServerTimer", std::make_shared<W::GetServerTimerRequest>()).reply);
  }
};

TEST_F(PlayerMessagesServer, AnInvitationJoinsTheLobbysListUntilItsRoomCloses) {
  auto anna = Player(), boris = Player(), carla = Player();
  PlayerMessageAdapter messages;
  PlayerMessageAdapter::Notifications notifications;
  messages.metaServerApi = &boris->api;
  messages.notifications = &notifications;
  messages.synchronizedTime = &boris->time;
  std::vector<W::PlayerMessageDictionary> delivered;
  boris->api.SetPlayerMessageHandler([&](const W::PlayerMessageDictionary& m) {
    // Only answers that carry messages are counted, so an ordinary answer leaves delivered as it
    // was. The adapter is handed the empty ones too.
    if (!m.empty()) delivered.push_back(m);
    messages.CheckPlayerMessage(m);
  });

  auto create = std::make_shared<W::CreatePvpRoomRequest>();
  create->MapProperty = CommonsEntity::NetworkCommunication::RoomEntities::MapProperty::Default();
  create->MapProperty->Size = CommonsEntity::GameSettings::Map::MapSizeEnum::M;
  create->RoomProperty = CommonsEntity::NetworkCommunication::RoomEntities::RoomProperty::Default();
  // Two seats: Anna takes the first as the creator, so Carla's join alone fills the room.
  create->RoomProperty->CountPlayer = 2;
  create->PlayerProperty = Tribe();
  auto made = anna->Call<W::CreatePvpRoomResponse>("CreatePvpRoom", create);
  ASSERT_TRUE(made.reply && made.reply->connectOstrelData);
  const Common::Guid room = made.reply->connectOstrelData->Id;

  Poll(*boris);
  ASSERT_EQ(delivered.size(), 1u);
  ASSERT_EQ(notifications.Count(), 1);
  // This reference into the list is read only up to the time check below, before the list changes
  // again.
  const auto& invitation = notifications[0];
  EXPECT_EQ(invitation->RoomServerNotificationData->RoomId, room);
  EXPECT_EQ(invitation->RoomServerNotificationData->MasterPlayerId.StrVal, anna->host.userId.StrVal);
  EXPECT_EQ(invitation->RoomServerNotificationData->RoomMaxCountPlayers, 2);
  // IncomeTime is compared with Boris's synchronised clock, not the local one, with ten seconds of
  // slack either way.
  EXPECT_LT(std::abs((invitation->IncomeTime - boris->time.GetSynchronizedTime()).TotalSeconds()), 10.0);
  // Acknowledged: the next answers carry it no more.
  Poll(*boris);
  Poll(*boris);
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_EQ(messages.PlayerMessageCollection.Count(), 1);

  // A message that comes again is acted on again.
  messages.CheckPlayerMessage(delivered[0]);
  EXPECT_EQ(notifications.Count(), 2);
  EXPECT_EQ(messages.PlayerMessageCollection.Count(), 1);

  // Carla fills the room: Boris hears it closed, and both invitations to it go.
  auto join = std::make_shared<W::JoinToRoomRequest>();
  join->RoomId = room;
  join->PlayerProperty = Tribe();
  ASSERT_TRUE(carla->Call<W::JoinToRoomPvpResponse>("JoinToPvpRoom", join).reply);
  Poll(*boris);
  // The second delivery is the closing message. It enters the collection under its own id, making
  // 2, and removes notifications by room, so the doubled invitation disappears completely and the
  // list drops from 2 to 0.
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(notifications.Count(), 0);
  EXPECT_EQ(messages.PlayerMessageCollection.Count(), 2);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
