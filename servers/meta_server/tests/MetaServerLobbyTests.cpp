// The real meta server on loopback: the PvP lobby's rooms made, listed, joined and closed, quick
// games matched to open rooms, and the room tickets each answer carries (checked here with the
// key the room servers would read).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "MetaServerHarness.h"
#include "room_wire/RoomTicket.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
namespace Room = CommonsEntity::NetworkCommunication::RoomEntities;
using CommonsEntity::GameSettings::Map::MapSizeEnum;

class MetaServerLobby : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path clock = dir / "clock-offset";
  std::string key = std::string(40, 'k');
  std::unique_ptr<ServerProcess> server;
  void SetUp() override {
    std::ofstream(dir / "ticket.key") << key << "\n";
    ::chmod((dir / "ticket.key").c_str(), 0600);
    server = std::make_unique<ServerProcess>(dir / "data", Options());
  }
  std::vector<std::string> Options() const {
    return {"--clock-offset-file", clock.string(), "--room-ticket-key-file", (dir / "ticket.key").string(),
            "--room-server", "127.0.0.1:7001", "--room-server", "127.0.0.1:7002", "--room-wait-s", "120",
            // No room server reports here: rooms are not let go silent.
            "--room-silence-s", "100000"};
  }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  std::unique_ptr<TestClient> Player() {
    auto client = std::make_unique<TestClient>(server->Url());
    EXPECT_TRUE(client->SignIn());
    return client;
  }
  static std::shared_ptr<Room::PlayerProperty> Tribe() {
    auto p = std::make_shared<Room::PlayerProperty>();
    p->PlayerTribe = CommonsEntity::CoreGame::TribesEnum(1);
    return p;
  }
  auto Create(TestClient& c, int players, std::string password = "") {
    auto r = std::make_shared<W::CreatePvpRoomRequest>();
    r->MapProperty = Room::MapProperty::Default();
    r->MapProperty->Size = MapSizeEnum::M;  // takes two to four players
    r->RoomProperty = Room::RoomProperty::Default();
    r->RoomProperty->CountPlayer = players;
    r->RoomProperty->Password = password;
    r->PlayerProperty = Tribe();
    return c.Call<W::CreatePvpRoomResponse>("CreatePvpRoom", r);
  }
  auto Join(TestClient& c, const Common::Guid& room, std::string password = "") {
    auto r = std::make_shared<W::JoinToRoomRequest>();
    r->RoomId = room;
    r->PlayerProperty = Tribe();
    r->Pass = password;
    return c.Call<W::JoinToRoomPvpResponse>("JoinToPvpRoom", r);
  }
  auto Quick(TestClient& c, int players, std::string settings = "Default") {
    auto r = std::make_shared<W::StartQuickGameRequest>();
    r->MaxPlayers = players;
    r->SettingsKey = settings;
    r->PlayerProperty = Tribe();
    return c.Call<W::StartQuickGameResponse>("StartQuickPvpGame", r);
  }
  std::shared_ptr<W::LobbyStatus> Lobby(TestClient& c, bool openOnly) {
    auto r = std::make_shared<W::GetLobbyStatusRequest>();
    r->Param = std::make_shared<W::GetLobbyStatusParameters>();
    r->Param->IsOpenRoomOnly = openOnly;
    r->Param->IsDetailsPlayerList = true;
    auto outcome = c.Call<W::GetLobbyStatusResponse>("GetLobbyStatus", r);
    EXPECT_TRUE(outcome.reply && outcome.reply->Data);
    return outcome.reply ? outcome.reply->Data : nullptr;
  }
  std::shared_ptr<W::RoomInLobbyInfo> Status(TestClient& c, const Common::Guid& room) {
    auto r = std::make_shared<W::GetRoomStatusRequest>();
    r->Param = std::make_shared<W::GetRoomStatusParameters>();
    r->Param->IdRoom = room;
    auto outcome = c.Call<W::GetRoomStatusResponse>("GetRoomStatus", r);
    EXPECT_TRUE(outcome.reply && outcome.reply->Data);
    return outcome.reply ? outcome.reply->Data : nullptr;
  }
  // The player messages riding on the reply to the player's next signed-in call.
  std::vector<std::shared_ptr<W::PlayerMessage>> Messages(TestClient& c) {
    auto r = std::make_shared<W::GetLobbyStatusRequest>();
    r->Param = std::make_shared<W::GetLobbyStatusParameters>();
    auto outcome = c.Call<W::GetLobbyStatusResponse>("GetLobbyStatus", r);
    EXPECT_TRUE(outcome.reply);
    std::vector<std::shared_ptr<W::PlayerMessage>> found;
    if (outcome.reply)
      for (const auto& [id, message] : outcome.reply->PlayerMessages) found.push_back(message);
    return found;
  }
  void Acknowledge(TestClient& c, const std::vector<std::shared_ptr<W::PlayerMessage>>& messages) {
    auto r = std::make_shared<W::SynchronizedPlayerMessageRequest>();
    r->Messages.emplace();
    for (const auto& m : messages) r->Messages->push_back(m->Id);
    EXPECT_TRUE(c.Call<W::SynchronizedPlayerMessageResponse>("SynchronizedPlayerMessage", r).reply);
  }
  // The ticket of a connect data, as a room server would read it now.
  std::optional<RoomWire::RoomTicket> TicketOf(const W::ConnectOstrelData& data, std::int64_t later = 0) {
    return RoomWire::VerifyTicket(key, data.Ticket.value_or(""), std::time(nullptr) + later);
  }
};

TEST_F(MetaServerLobby, ARoomIsListedJoinedUntilFullThenClosedAndEveryAnswerCarriesTheCallersTicket) {
  auto anna = Player(), boris = Player(), carla = Player();
  auto made = Create(*anna, 2);
  ASSERT_TRUE(made.reply && made.reply->connectOstrelData) << (made.error ? made.error->Data : "");
  const auto& data = *made.reply->connectOstrelData;
  EXPECT_TRUE(data.Url == "127.0.0.1:7001" || data.Url == "127.0.0.1:7002") << data.Url.value_or("");
  auto ticket = TicketOf(data);
  ASSERT_TRUE(ticket);
  EXPECT_EQ(ticket->PlayerId, anna->host.userId.ToString());
  EXPECT_FALSE(ticket->Developer);
  // The ticket admits to this room only, at the creator's seat, with the room's rules.
  EXPECT_EQ(ticket->RoomId, data.Id);
  EXPECT_EQ(ticket->Seat, 0);
  EXPECT_EQ(ticket->Room.CountPlayer, 2);
  EXPECT_FALSE(ticket->Room.HasPassword || ticket->Room.IsTest);
  // Tickets last for a match (reconnects present them again), not for ever.
  EXPECT_TRUE(TicketOf(data, 3600));
  EXPECT_FALSE(TicketOf(data, 5 * 3600));
  EXPECT_FALSE(RoomWire::VerifyTicket(std::string(40, 'x'), data.Ticket.value_or(""), std::time(nullptr)));

  auto lobby = Lobby(*boris, true);
  ASSERT_EQ(lobby->RoomsList.size(), 1u);
  EXPECT_EQ(lobby->RoomsList[0]->RoomId, data.Id);
  EXPECT_TRUE(lobby->RoomsList[0]->IsOpen);
  EXPECT_EQ(lobby->RoomsList[0]->CountPlayers, 1);
  ASSERT_TRUE(lobby->RoomsList[0]->Players && lobby->RoomsList[0]->Players->size() == 1u);
  EXPECT_EQ(lobby->RoomsList[0]->Players->at(0)->IdPlayer.ToString(), anna->host.userId.ToString());
  EXPECT_EQ(lobby->CountPlayersInLobby, 1);

  auto joined = Join(*boris, data.Id);
  ASSERT_TRUE(joined.reply && joined.reply->connectOstrelData);
  EXPECT_EQ(joined.reply->connectOstrelData->Id, data.Id);
  EXPECT_EQ(joined.reply->connectOstrelData->Url, data.Url);
  auto borisTicket = TicketOf(*joined.reply->connectOstrelData);
  ASSERT_TRUE(borisTicket);
  EXPECT_EQ(borisTicket->PlayerId, boris->host.userId.ToString());
  EXPECT_EQ(borisTicket->RoomId, data.Id);
  EXPECT_EQ(borisTicket->Seat, 1);
  EXPECT_EQ(borisTicket->Room.CountPlayer, 2);
  // A repeated join of a seated player answers again and takes no second seat.
  ASSERT_TRUE(Join(*boris, data.Id).reply);

  // Full: closed, gone from the open rooms, refused to a third player, still known by status.
  EXPECT_TRUE(Lobby(*carla, true)->RoomsList.empty());
  auto all = Lobby(*carla, false);
  ASSERT_EQ(all->RoomsList.size(), 1u);
  EXPECT_FALSE(all->RoomsList[0]->IsOpen);
  EXPECT_EQ(all->RoomsList[0]->CountPlayers, 2);
  auto refused = Join(*carla, data.Id);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::NoRoom);
  auto status = Status(*carla, data.Id);
  EXPECT_FALSE(status->IsOpen || status->IsRemovedRoom);
  EXPECT_FALSE(status->Players.has_value());  // no details asked
  EXPECT_TRUE(Status(*carla, Common::Guid::NewGuid())->IsRemovedRoom);
}

// The messages live in the store: a second server process on the same data delivers what the
// first left, takes back on its own what the first invited to, and a restart loses nothing.
TEST_F(MetaServerLobby, InvitationsLeftByOneServerProcessAreDeliveredAndWithdrawnByAnother) {
  ServerProcess second(dir / "data", Options());
  auto anna = Player(), boris = Player();
  // Carla signs in at the second process only: her activity counts at the first as well.
  auto carla = std::make_unique<TestClient>(second.Url());
  ASSERT_TRUE(carla->SignIn());

  auto made = Create(*anna, 2);
  ASSERT_TRUE(made.reply && made.reply->connectOstrelData);
  const Common::Guid room = made.reply->connectOstrelData->Id;
  auto invites = [&](const std::vector<std::shared_ptr<W::PlayerMessage>>& messages, W::TypePlayerMessage type) {
    return std::count_if(messages.begin(), messages.end(), [&](const auto& m) {
      return m->TypeMessage == type && m->DataStr.value_or("").find(room.ToString()) != std::string::npos;
    });
  };
  auto atCarla = Messages(*carla);
  EXPECT_EQ(invites(atCarla, W::TypePlayerMessage::PVPNewGameNotification), 1);
  // It waits until acknowledged, at either process.
  EXPECT_EQ(invites(Messages(*carla), W::TypePlayerMessage::PVPNewGameNotification), 1);
  Acknowledge(*carla, atCarla);
  EXPECT_TRUE(Messages(*carla).empty());

  // Boris's invitation outlives a restart of the process that left it.
  server->Restart();
  EXPECT_EQ(invites(Messages(*boris), W::TypePlayerMessage::PVPNewGameNotification), 1);
  EXPECT_TRUE(Messages(*anna).empty());  // the creator is not invited

  // Carla fills the room at the second process: Boris's invitation, left by the first, is taken
  // back, and both invited hear that the room closed.
  ASSERT_TRUE(Join(*carla, room).reply);
  auto atBoris = Messages(*boris);
  EXPECT_EQ(invites(atBoris, W::TypePlayerMessage::PVPNewGameNotification), 0);
  EXPECT_EQ(invites(atBoris, W::TypePlayerMessage::ClosePVPGameNotification), 1);
  EXPECT_EQ(invites(Messages(*carla), W::TypePlayerMessage::ClosePVPGameNotification), 1);
  EXPECT_TRUE(Messages(*anna).empty());
}

TEST_F(MetaServerLobby, QuickGamesFillAnOpenRoomOfTheSameRulesAndMakeOneOtherwise) {
  auto anna = Player(), boris = Player(), carla = Player(), dora = Player();
  auto first = Quick(*anna, 2);
  ASSERT_TRUE(first.reply && first.reply->connectOstrelData);
  EXPECT_FALSE(first.reply->ConnectToExist);
  EXPECT_EQ(first.reply->MapSize, MapSizeEnum::S);
  // Other rules never share a room.
  auto other = Quick(*boris, 2, "Other");
  ASSERT_TRUE(other.reply);
  EXPECT_FALSE(other.reply->ConnectToExist);
  auto larger = Quick(*carla, 4);
  ASSERT_TRUE(larger.reply);
  EXPECT_FALSE(larger.reply->ConnectToExist);
  EXPECT_EQ(larger.reply->MapSize, MapSizeEnum::M);
  // A room with a password is not offered to quick games.
  ASSERT_TRUE(Create(*dora, 2, "secret").reply);
  auto second = Quick(*dora, 2);
  ASSERT_TRUE(second.reply);
  EXPECT_TRUE(second.reply->ConnectToExist);
  EXPECT_EQ(second.reply->connectOstrelData->Id, first.reply->connectOstrelData->Id);
  EXPECT_FALSE(Status(*anna, first.reply->connectOstrelData->Id)->IsOpen);
}

TEST_F(MetaServerLobby, APasswordRoomTakesOnlyItsPasswordAndARoomClosesWhenItsWaitingTimeIsOver) {
  auto anna = Player(), boris = Player(), carla = Player();
  auto locked = Create(*anna, 3, "secret");
  auto open = Create(*anna, 3);
  ASSERT_TRUE(locked.reply && open.reply);
  const auto lockedId = locked.reply->connectOstrelData->Id;
  auto wrong = Join(*boris, lockedId, "guess");
  ASSERT_TRUE(wrong.error);
  EXPECT_EQ(wrong.error->Status, ErrorApiCodeEnum::ErrorParams);
  EXPECT_TRUE(Join(*boris, lockedId, "secret").reply);
  // Past the waiting time no seat is taken, and the open list drops the rooms.
  std::ofstream(clock) << 121 << "\n";
  auto late = Join(*carla, open.reply->connectOstrelData->Id);
  ASSERT_TRUE(late.error);
  EXPECT_EQ(late.error->Status, ErrorApiCodeEnum::NoRoom);
  EXPECT_TRUE(Lobby(*carla, true)->RoomsList.empty());
  EXPECT_EQ(Lobby(*carla, false)->RoomsList.size(), 2u);
  // Hours later the rooms have left the lobby.
  std::ofstream(clock) << 4 * 3600 << "\n";
  EXPECT_TRUE(Status(*carla, lockedId)->IsRemovedRoom);
}

TEST_F(MetaServerLobby, TestRoomsAreADevelopersAloneAndAnAccountMakesFewRoomsAtOnce) {
  auto anna = Player(), dev = Player();
  ASSERT_EQ(server->RunCommand({"--grant-developer", dev->host.userId.ToString()}), 0);
  auto testRoom = [&](TestClient& c) {
    auto r = std::make_shared<W::CreatePvpRoomRequest>();
    r->MapProperty = Room::MapProperty::Default();
    r->RoomProperty = Room::RoomProperty::Default();
    r->RoomProperty->CountPlayer = 2;
    r->RoomProperty->IsTest = true;
    r->PlayerProperty = Tribe();
    return c.Call<W::CreatePvpRoomResponse>("CreatePvpRoom", r);
  };
  auto refused = testRoom(*anna);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::WrongRequest);
  auto quick = std::make_shared<W::StartQuickGameRequest>();
  quick->MaxPlayers = 2;
  quick->IsTest = true;
  quick->PlayerProperty = Tribe();
  auto quickTest = anna->Call<W::StartQuickGameResponse>("StartQuickPvpGame", quick);
  ASSERT_TRUE(quickTest.error);
  EXPECT_EQ(quickTest.error->Status, ErrorApiCodeEnum::WrongRequest);
  // A developer's test room: its tickets say so, and nobody else takes a seat in it.
  auto made = testRoom(*dev);
  ASSERT_TRUE(made.reply && made.reply->connectOstrelData);
  auto ticket = TicketOf(*made.reply->connectOstrelData);
  ASSERT_TRUE(ticket);
  EXPECT_TRUE(ticket->Room.IsTest && ticket->Developer);
  auto joined = Join(*anna, made.reply->connectOstrelData->Id);
  ASSERT_TRUE(joined.error);
  EXPECT_EQ(joined.error->Status, ErrorApiCodeEnum::WrongRequest);

  // Three rooms of one's own waiting for players, and no more (by hand or by a quick game).
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Create(*anna, 3).reply) << i;
  auto fourth = Create(*anna, 3);
  ASSERT_TRUE(fourth.error);
  EXPECT_EQ(fourth.error->Status, ErrorApiCodeEnum::WrongRequest);
  auto another = Quick(*anna, 5);
  ASSERT_TRUE(another.error);
  EXPECT_EQ(another.error->Status, ErrorApiCodeEnum::WrongRequest);
  // Once they stop taking players the account makes rooms again.
  std::ofstream(clock) << 121 << "\n";
  EXPECT_TRUE(Create(*anna, 3).reply);
}

TEST_F(MetaServerLobby, PlayersRacingForTheLastSeatsGetExactlyTheSeatsThereAre) {
  auto owner = Player();
  auto made = Create(*owner, 4);
  ASSERT_TRUE(made.reply);
  const auto room = made.reply->connectOstrelData->Id;
  std::vector<std::unique_ptr<TestClient>> players;
  for (int i = 0; i < 6; ++i) players.push_back(Player());
  std::atomic<int> seated{0}, refused{0};
  std::vector<std::thread> threads;
  for (auto& p : players) {
    threads.emplace_back([&, client = p.get()] {
      auto outcome = Join(*client, room);
      (outcome.reply ? seated : refused) += 1;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(seated.load(), 3);
  EXPECT_EQ(refused.load(), 3);
  EXPECT_EQ(Status(*owner, room)->CountPlayers, 4);
}

TEST_F(MetaServerLobby, MalformedLobbyRequestsAreRefused) {
  auto anna = Player();
  struct Case {
    const char* name;
    std::function<void(W::CreatePvpRoomRequest&)> spoil;
  };
  for (const Case& c : std::vector<Case>{
           {"one seat", [](auto& r) { r.RoomProperty->CountPlayer = 1; }},
           {"nine seats", [](auto& r) { r.RoomProperty->CountPlayer = 9; }},
           // The map settings give S two to four players: a room of eight there would never be built.
           {"eight seats on the smallest map", [](auto& r) {
              r.MapProperty->Size = MapSizeEnum::S;
              r.RoomProperty->CountPlayer = 8;
            }},
           {"no map", [](auto& r) { r.MapProperty.reset(); }},
           {"no rules", [](auto& r) { r.RoomProperty.reset(); }},
           {"no player", [](auto& r) { r.PlayerProperty.reset(); }},
           {"a tribe out of range", [](auto& r) { r.PlayerProperty->PlayerTribe = CommonsEntity::CoreGame::TribesEnum(-3); }},
           {"a huge settings key", [](auto& r) { r.RoomProperty->SettingsKey = std::string(1000, 's'); }},
           {"a deck cell out of range",
            [](auto& r) { r.PlayerProperty->DeckUnits.Set(CommonsEntity::MetaGame::Enums::DeckCellType(9), W::UnitTypeEnum::Archer); }},
           {"the None deck cell",
            [](auto& r) { r.PlayerProperty->DeckUnits.Set(CommonsEntity::MetaGame::Enums::DeckCellType::None, W::UnitTypeEnum::Archer); }},
       }) {
    auto r = std::make_shared<W::CreatePvpRoomRequest>();
    r->MapProperty = Room::MapProperty::Default();
    r->RoomProperty = Room::RoomProperty::Default();
    r->PlayerProperty = Tribe();
    c.spoil(*r);
    auto outcome = anna->Call<W::CreatePvpRoomResponse>("CreatePvpRoom", r);
    ASSERT_TRUE(outcome.error) << c.name;
    EXPECT_EQ(outcome.error->Status, ErrorApiCodeEnum::ErrorParams) << c.name;
  }
  for (int players : {0, 1, 9, -5}) {
    auto outcome = Quick(*anna, players);
    ASSERT_TRUE(outcome.error) << players;
    EXPECT_EQ(outcome.error->Status, ErrorApiCodeEnum::ErrorParams) << players;
  }
  EXPECT_TRUE(Lobby(*anna, false)->RoomsList.empty());
}

TEST(MetaServerLobbyConfiguration, WithoutATicketKeyTheLobbyCallsAreRefused) {
  fs::path dir = TempFolder("lobby-no-key");
  {
    ServerProcess server(dir / "data", {"--room-server", "127.0.0.1:7001"});
    TestClient anna(server.Url());
    ASSERT_TRUE(anna.SignIn());
    auto r = std::make_shared<W::StartQuickGameRequest>();
    r->MaxPlayers = 2;
    r->PlayerProperty = std::make_shared<Room::PlayerProperty>();
    auto outcome = anna.Call<W::StartQuickGameResponse>("StartQuickPvpGame", r);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->Status, ErrorApiCodeEnum::NoRoom);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::MetaTests
