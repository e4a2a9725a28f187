// The room servers' reports to the real meta server on loopback (and, with their log folder, a
// PvP player's match log entries written into its room's folder): only a report signed with the
// room key is heard; a room whose match began leaves the open rooms and one whose match ended
// leaves the lobby, and one its room server stopped reporting on goes; a result is applied once,
// with the reward and the rating change answered, and only for a seated player of a listed room
// whose match began, never for a test room. Every call of the table admits only the callers its
// access names.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>

#include "MetaServerHarness.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_wire/Endpoints.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/MoveIntent.h"
#include "model/phase_events/PhaseEventContainer.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "room_wire/RoomRecords.h"
#include "room_wire/RoomTicket.h"

namespace Torvane::MetaTests {
namespace {

namespace W = Api::Wire;
namespace Room = CommonsEntity::NetworkCommunication::RoomEntities;
using Api::ErrorApiCodeEnum;
using CommonsEntity::Lobby::RoomStateEnum;
using Utils::Serializable::JsonSerialization;

class MetaServerRoomReports : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path clock = dir / "clock-offset";
  std::string key = std::string(40, 'k');
  std::unique_ptr<ServerProcess> server;
  void SetUp() override {
    std::ofstream(dir / "ticket.key") << key << "\n";
    ::chmod((dir / "ticket.key").c_str(), 0600);
    server = std::make_unique<ServerProcess>(
        dir / "data", std::vector<std::string>{"--room-ticket-key-file", (dir / "ticket.key").string(), "--room-server",
                                               "127.0.0.1:7001", "--clock-offset-file", clock.string()});
  }
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << seconds << "\n"; }
  std::unique_ptr<TestClient> Player() {
    auto client = std::make_unique<TestClient>(server->Url());
    EXPECT_TRUE(client->SignIn());
    return client;
  }
  // A signed report of the room's state; its success.
  bool State(const Common::Guid& room, RoomStateEnum state) {
    const std::string body = StateBody(room, state);
    auto [status, text] = Report("SetPvpRoomStatus", body, Signed("SetPvpRoomStatus", body));
    EXPECT_EQ(status, 200);
    auto reply = JsonSerialization::Deserialization<W::SetPvpRoomStatusResponse>(text);
    return reply && reply->Success;
  }
  std::shared_ptr<W::RoomInLobbyInfo> Status(TestClient& c, const Common::Guid& room) {
    auto r = std::make_shared<W::GetRoomStatusRequest>();
    r->Param = std::make_shared<W::GetRoomStatusParameters>();
    r->Param->IdRoom = room;
    auto outcome = c.Call<W::GetRoomStatusResponse>("GetRoomStatus", r);
    return outcome.reply ? outcome.reply->Data : nullptr;
  }
  std::shared_ptr<W::PlayerMeta> Profile(TestClient& c) {
    auto outcome = c.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    return outcome.reply ? outcome.reply->MetaData : nullptr;
  }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  // A room server's post: the HTTP status and the body.
  std::pair<int, std::string> Report(const std::string& path, const std::string& body, const std::string& authorization) {
    httplib::Client client("127.0.0.1", server->Port());
    auto result = client.Post("/" + path, httplib::Headers{{"Authorization", authorization}}, body, "application/json");
    if (!result) return {0, ""};
    return {result->status, result->body};
  }
  std::string Signed(const std::string& path, const std::string& body, std::int64_t when = std::time(nullptr)) {
    return RoomWire::SignReport(key, when, path, body);
  }
  static std::string StateBody(const Common::Guid& room, RoomStateEnum state) {
    W::SetPvpRoomStatusRequest r;
    r.RoomId = room;
    r.State = state;
    return JsonSerialization::Serialization(r);
  }
  std::shared_ptr<W::LobbyStatus> Lobby(TestClient& c, bool openOnly) {
    auto r = std::make_shared<W::GetLobbyStatusRequest>();
    r->Param = std::make_shared<W::GetLobbyStatusParameters>();
    r->Param->IsOpenRoomOnly = openOnly;
    auto outcome = c.Call<W::GetLobbyStatusResponse>("GetLobbyStatus", r);
    return outcome.reply ? outcome.reply->Data : nullptr;
  }
  Common::Guid Create(TestClient& c, int players = 2, bool test = false) {
    auto r = std::make_shared<W::CreatePvpRoomRequest>();
    r->MapProperty = Room::MapProperty::Default();
    r->MapProperty->Size = CommonsEntity::GameSettings::Map::MapSizeEnum::M;  // takes two to four players
    r->RoomProperty = Room::RoomProperty::Default();
    r->RoomProperty->CountPlayer = players;
    r->RoomProperty->IsTest = test;
    r->PlayerProperty = std::make_shared<Room::PlayerProperty>();
    auto made = c.Call<W::CreatePvpRoomResponse>("CreatePvpRoom", r);
    EXPECT_TRUE(made.reply && made.reply->connectOstrelData);
    return made.reply ? made.reply->connectOstrelData->Id : Common::Guid();
  }
  void Join(TestClient& c, const Common::Guid& room) {
    auto r = std::make_shared<W::JoinToRoomRequest>();
    r->RoomId = room;
    r->PlayerProperty = std::make_shared<Room::PlayerProperty>();
    EXPECT_TRUE(c.Call<W::JoinToRoomPvpResponse>("JoinToPvpRoom", r).reply);
  }
};

// Every call of the table admits the callers its access names and no others: a player's token
// is no developer's and no room server's, and every call is served at its path.
TEST_F(MetaServerRoomReports, EveryCallAdmitsOnlyTheCallersItsAccessNames) {
  using Access = W::MetaCallAccess;
  struct Call {
    std::string path;
    Access access;
  };
  std::vector<Call> calls;
#define TORVANE_TEST_CALL(OP, PATH, REQ, RES, ACCESS) calls.push_back({PATH, Access::ACCESS});
  TORVANE_META_ENDPOINTS(TORVANE_TEST_CALL)
  TORVANE_META_ROOM_REPORTS(TORVANE_TEST_CALL)
#undef TORVANE_TEST_CALL
  auto player = Player();
  const std::string token = "Bearer " + player->api.Token();
  const std::string noSession = "{\"Id\":0,\"Error\":true,\"PlayerMessages\":{},\"Code\":3,\"Data\":\"no session\"}";
  for (const Call& call : calls) {
    SCOPED_TRACE(call.path);
    const auto anonymous = Report(call.path, "{}", "");
    const auto asPlayer = Report(call.path, "{}", token);
    switch (call.access) {
      case Access::Open:
        EXPECT_EQ(anonymous.first, 200);
        break;
      case Access::Player:
        EXPECT_EQ(anonymous, std::make_pair(401, noSession));
        EXPECT_EQ(asPlayer.first, 200);
        EXPECT_EQ(asPlayer.second.find("unknown call"), std::string::npos);
        break;
      case Access::Developer:
        EXPECT_EQ(anonymous, std::make_pair(401, noSession));
        EXPECT_EQ(asPlayer.first, 200);
        EXPECT_NE(asPlayer.second.find("developer calls need the developer role"), std::string::npos) << asPlayer.second;
        break;
      case Access::RoomServer:
        EXPECT_EQ(anonymous, std::make_pair(401, noSession));
        EXPECT_EQ(asPlayer, std::make_pair(401, noSession));
        EXPECT_EQ(Report(call.path, "{}", Signed(call.path, "{}")).first, 200);
        break;
    }
  }
}

TEST_F(MetaServerRoomReports, OnlySignedReportsChangeTheLobbyAndARoomLeavesItAsItsMatchBeginsAndEnds) {
  auto anna = std::make_unique<TestClient>(server->Url());
  ASSERT_TRUE(anna->SignIn());
  const auto room = Create(*anna);
  ASSERT_EQ(Lobby(*anna, true)->RoomsList.size(), 1u);

  // Refused senders: no signature, another key, a signature of another call or body, a stale one.
  const std::string playing = StateBody(room, RoomStateEnum::Playing);
  const std::string ended = StateBody(room, RoomStateEnum::EndGame);
  const std::string forgedKey = RoomWire::SignReport(std::string(40, 'x'), std::time(nullptr), "SetPvpRoomStatus", ended);
  const struct {
    const char* what;
    std::string authorization;
  } forged[] = {
      {"none", ""},
      {"a session token", "Bearer " + std::string(64, 'a')},
      {"another key", forgedKey},
      {"another call", Signed("SendPvpResult", ended)},
      {"another body", Signed("SetPvpRoomStatus", playing)},
      {"stale", Signed("SetPvpRoomStatus", ended, std::time(nullptr) - 3600)},
  };
  for (const auto& f : forged) EXPECT_EQ(Report("SetPvpRoomStatus", ended, f.authorization).first, 401) << f.what;
  ASSERT_EQ(Lobby(*anna, true)->RoomsList.size(), 1u);

  // The match began: no more seats, still listed.
  auto [status, body] = Report("SetPvpRoomStatus", playing, Signed("SetPvpRoomStatus", playing));
  ASSERT_EQ(status, 200);
  EXPECT_TRUE(JsonSerialization::Deserialization<W::SetPvpRoomStatusResponse>(body)->Success);
  EXPECT_TRUE(Lobby(*anna, true)->RoomsList.empty());
  auto all = Lobby(*anna, false);
  ASSERT_EQ(all->RoomsList.size(), 1u);
  EXPECT_FALSE(all->RoomsList[0]->IsOpen);
  // It ended: gone; a report of a room the lobby does not know is answered without success.
  ASSERT_EQ(Report("SetPvpRoomStatus", ended, Signed("SetPvpRoomStatus", ended)).first, 200);
  EXPECT_TRUE(Lobby(*anna, false)->RoomsList.empty());
  const auto again = Report("SetPvpRoomStatus", ended, Signed("SetPvpRoomStatus", ended));
  EXPECT_FALSE(JsonSerialization::Deserialization<W::SetPvpRoomStatusResponse>(again.second)->Success);
}

TEST_F(MetaServerRoomReports, AResultIsAppliedOnceWithItsRewardAndRatingChange) {
  auto anna = Player(), boris = Player(), carla = Player();
  const auto room = Create(*anna, 4);
  Join(*boris, room);
  auto result = [&](const CommonsEntity::CoreGame::PlayerId& player, const Common::Guid& in, std::int32_t place,
                    std::vector<std::int32_t> eliminated, std::int32_t by, std::int32_t count = 4) {
    W::SendPvpResultRequest r;
    r.PlayerId = player;
    r.RoomId = in;
    r.CountMaxPlayer = count;
    r.Place = place;
    r.MaxCountRound = 30;
    r.NumberEndRound = 12;
    r.CountEliminationEnemy = static_cast<std::int32_t>(eliminated.size());
    r.EleminatedEnemyRating = std::move(eliminated);
    r.EleminatedByPlayerWithRating = by;
    return JsonSerialization::Serialization(r);
  };
  auto send = [&](const std::string& body) {
    auto [status, text] = Report("SendPvpResult", body, Signed("SendPvpResult", body));
    EXPECT_EQ(status, 200);
    return JsonSerialization::Deserialization<W::SendPvpResultResponse>(text);
  };
  const auto annaId = anna->host.userId;
  const auto gold0 = Profile(*anna)->Gold;
  // Before the match began the room pays nothing.
  EXPECT_TRUE(send(result(annaId, room, 1, {}, 0))->Error);
  ASSERT_TRUE(State(room, RoomStateEnum::Playing));
  // Refused, and nothing paid: implausible figures, a room the lobby never listed, a player
  // with no seat, another player count than the room's.
  const struct {
    const char* what;
    std::string body;
  } refused[] = {
      {"place 0", result(annaId, room, 0, {}, 0)},
      {"place 5", result(annaId, room, 5, {}, 0)},
      {"too many eliminated", result(annaId, room, 1, {10, 10, 10, 10}, 0)},
      {"negative rating", result(annaId, room, 1, {-5}, 0)},
      {"unlisted room", result(annaId, Common::Guid::NewGuid(), 1, {1000}, 0)},
      {"no seat", result(carla->host.userId, room, 1, {1000}, 0)},
      {"other count", result(annaId, room, 1, {1000}, 0, 2)},
  };
  for (const auto& r : refused) EXPECT_TRUE(send(r.body)->Error) << r.what;
  EXPECT_EQ(Profile(*anna)->Gold, gold0);
  EXPECT_EQ(Profile(*carla)->Gold, gold0);

  const std::string won = result(annaId, room, 1, {1000, 1200}, 0);
  auto reply = send(won);
  ASSERT_FALSE(reply->Error);
  ASSERT_TRUE(reply->AppliedMetaReward && reply->RankResult && reply->PlayerMeta);
  EXPECT_EQ(reply->AppliedMetaReward->Gold, 3 * 10 + 2 * 5);
  EXPECT_GT(reply->RankResult->IncELO, 0);
  EXPECT_EQ(reply->RankResult->ResultELO, reply->RankResult->StartELO + reply->RankResult->IncELO);
  EXPECT_EQ(reply->PlayerMeta->EloRating, reply->RankResult->ResultELO);
  EXPECT_EQ(reply->AppliedMetaReward->EloRating, reply->RankResult->IncELO);
  const auto gold = reply->PlayerMeta->Gold;
  // The same result once more, even under a fresh signature, is not applied again.
  EXPECT_TRUE(send(won)->Error);
  EXPECT_TRUE(send(result(annaId, room, 4, {}, 1500))->Error);

  // A last place after being eliminated costs rating, never below 0.
  const auto lost = send(result(boris->host.userId, room, 4, {}, 1500));
  ASSERT_FALSE(lost->Error);
  EXPECT_LE(lost->RankResult->IncELO, 0);
  EXPECT_GE(lost->PlayerMeta->EloRating, 0);
  EXPECT_EQ(lost->AppliedMetaReward->Gold, 0);
  EXPECT_GT(gold, gold0);

  // The multiplayer boards, this month's and the total: a point for every player behind the
  // place (the last place scores none); the refused results and the one sent again add nothing.
  for (const char* key : {"MultiplayerMonthly", "MultiplayerTotal"}) {
    auto board = std::make_shared<W::LeaderboardRequest>();
    board->LeaderboardKey = key;
    auto rows = boris->Call<W::LeaderboardResponse>("GetLeaderboard", board).reply;
    ASSERT_TRUE(rows && rows->Rows) << key;
    ASSERT_EQ(rows->Rows->size(), 1u) << key;
    EXPECT_EQ((*rows->Rows)[0]->UserId, annaId.ToString()) << key;
    EXPECT_EQ((*rows->Rows)[0]->Score, 3) << key;
  }
}

TEST_F(MetaServerRoomReports, ATestRoomsWinPaysNothing) {
  auto dev = Player(), anna = Player();
  ASSERT_EQ(server->RunCommand({"--grant-developer", dev->host.userId.ToString()}), 0);
  const auto room = Create(*dev, 2, true);
  ASSERT_TRUE(State(room, RoomStateEnum::Playing));
  const auto before = Profile(*dev);
  W::SendPvpResultRequest r;
  r.PlayerId = dev->host.userId;
  r.RoomId = room;
  r.CountMaxPlayer = 2;
  r.Place = 1;
  r.MaxCountRound = 30;
  r.NumberEndRound = 3;
  r.CountEliminationEnemy = 1;
  r.EleminatedEnemyRating = {1000};
  const std::string body = JsonSerialization::Serialization(r);
  auto [status, text] = Report("SendPvpResult", body, Signed("SendPvpResult", body));
  ASSERT_EQ(status, 200);
  EXPECT_TRUE(JsonSerialization::Deserialization<W::SendPvpResultResponse>(text)->Error);
  const auto after = Profile(*dev);
  EXPECT_EQ(after->Gold, before->Gold);
  EXPECT_EQ(after->EloRating, before->EloRating);
}

// A room its room server stopped reporting on is gone for the lobby: not listed, answered as
// removed, its connect data no more handed out.
TEST_F(MetaServerRoomReports, ARoomWhoseServerFellSilentIsGone) {
  auto anna = Player(), boris = Player();
  const auto room = Create(*anna, 3);
  Join(*boris, room);
  ASSERT_TRUE(State(room, RoomStateEnum::Playing));
  // Reported on 60 s later, then 80 s after that: still there.
  MoveClock(60);
  ASSERT_TRUE(State(room, RoomStateEnum::Playing));
  MoveClock(140);
  ASSERT_TRUE(Status(*anna, room));
  EXPECT_FALSE(Status(*anna, room)->IsRemovedRoom);
  ASSERT_EQ(Lobby(*anna, false)->RoomsList.size(), 1u);
  // Silent for longer than 90 s.
  MoveClock(160);
  EXPECT_TRUE(Status(*anna, room)->IsRemovedRoom);
  EXPECT_TRUE(Lobby(*anna, false)->RoomsList.empty());
  auto r = std::make_shared<W::JoinToRoomRequest>();
  r->RoomId = room;
  r->PlayerProperty = std::make_shared<Room::PlayerProperty>();
  auto again = boris->Call<W::JoinToRoomPvpResponse>("JoinToPvpRoom", r);
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->Status, ErrorApiCodeEnum::NoRoom);
}

}  // namespace
}  // namespace Torvane::MetaTests

namespace Torvane::MetaTests {
namespace {

using CommonsEntity::CoreGame::PhaseBattleEnum;
using Kind = W::TypeClientLogEnum;

// With the room servers' log folder, a PvP player's match log entries go into the player's
// folder of the room being played, Players/<id>/<round>/, under the names the log toolkit reads,
// and stay in the store as well; nothing is written for a room not begun, an entry no file stands
// for, a player in no match, or a room whose folder its room server never made.
TEST_F(MetaServerRoomReports, APlayersMatchLogEntriesGoIntoItsFolderOfTheRoomBeingPlayed) {
  const fs::path logs = dir / "battle-logs";
  fs::create_directories(logs);
  server = std::make_unique<ServerProcess>(
      dir / "logged", std::vector<std::string>{"--room-ticket-key-file", (dir / "ticket.key").string(), "--room-server",
                                               "127.0.0.1:7001", "--battle-log-dir", logs.string()});
  auto anna = Player(), boris = Player(), carl = Player();
  const auto room = Create(*anna);
  Join(*boris, room);
  const fs::path roomFolder = logs / room.ToString();
  fs::create_directories(roomFolder / "GenerateRoom");  // as its room server makes it
  auto send = [](TestClient& c, std::int32_t round, PhaseBattleEnum phase, Kind kind, const std::string& data) {
    auto request = std::make_shared<W::SendBattleLogDataRequest>();
    request->NumberTurn = round;
    request->Phase = phase;
    request->TypeLog = kind;
    request->Data = data;
    auto outcome = c.Call<W::SendBattleLogDataResponse>("SendBattleLogData", request);
    return outcome.reply && outcome.reply->Result;
  };
  auto files = [&] {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(logs))
      if (e.is_regular_file()) found.push_back(fs::relative(e.path(), logs).string());
    std::sort(found.begin(), found.end());
    return found;
  };
  using Utils::Serializable::BinarySerialization;
  auto state = std::make_shared<CommonsEntity::CoreGame::GameState>();
  state->TurnInfo = std::make_shared<CommonsEntity::CoreGame::TurnInfoEntity>();
  state->TurnInfo->TurnNumber = 4;
  const std::string stateData = BinarySerialization::Serialization(state, true);
  auto move = std::make_shared<CommonsEntity::Intents::Items::MoveIntent>();
  auto sent = std::make_shared<CommonsEntity::Intents::IntentContainer>();
  sent->Intent = move;
  const std::string intentData = BinarySerialization::Serialization(sent, true);
  auto events = std::make_shared<CommonsEntity::PhaseEvents::PhaseEventContainer>();
  const std::string eventsData = BinarySerialization::Serialization(events, true);
  const std::string okData = BinarySerialization::Serialization(move->Id, true);

  // Before the match begins the room is no match being played.
  EXPECT_TRUE(send(*anna, 1, PhaseBattleEnum::Planning, Kind::State, stateData));
  EXPECT_TRUE(files().empty());
  ASSERT_TRUE(State(room, RoomStateEnum::Playing));

  const std::string annaRound = room.ToString() + "/Players/" + anna->host.userId.ToString() + "/";
  const std::string borisRound = room.ToString() + "/Players/" + boris->host.userId.ToString() + "/";
  const std::string id = move->Id.ToString();
  struct Case {
    const char* what;
    TestClient* client;
    std::int32_t round;
    PhaseBattleEnum phase;
    Kind kind;
    std::string data;
    std::string file;  // empty: none
  };
  for (const Case& c : std::vector<Case>{
           {"a state", anna.get(), 1, PhaseBattleEnum::Planning, Kind::State, stateData, annaRound + "1/Planning.state.json"},
           {"the last phase's state", anna.get(), 1, PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep, Kind::State, stateData,
            annaRound + "1/GapReceiveAndMeleeAndUpkeep.state.json"},
           {"phase events", boris.get(), 2, PhaseBattleEnum::Gap, Kind::PhaseEvents, eventsData, borisRound + "2/Gap.PhaseEvents.json"},
           {"a sent intent", anna.get(), 2, PhaseBattleEnum::Planning, Kind::Intent, intentData,
            annaRound + "2/Planning.Intent.Send." + id + ".json"},
           {"its acceptance", anna.get(), 2, PhaseBattleEnum::Planning, Kind::OkSendIntent, okData,
            annaRound + "2/Planning.Intent.OkResult." + id + ".json"},
           {"a record of another kind", anna.get(), 3, PhaseBattleEnum::Planning, Kind::State, intentData, ""},
           {"no object-graph text", anna.get(), 3, PhaseBattleEnum::Planning, Kind::PhaseEvents, "AAAA", ""},
           {"an unknown phase", anna.get(), 3, static_cast<PhaseBattleEnum>(7), Kind::State, stateData, ""},
           {"a kind of no file", anna.get(), 3, PhaseBattleEnum::Planning, Kind::ErrorSendIntent, okData, ""},
           {"a round before the first", anna.get(), -2, PhaseBattleEnum::Planning, Kind::State, stateData, ""},
           {"a player in no match", carl.get(), 1, PhaseBattleEnum::Planning, Kind::State, stateData, ""},
       }) {
    SCOPED_TRACE(c.what);
    const auto before = files();
    EXPECT_TRUE(send(*c.client, c.round, c.phase, c.kind, c.data));
    auto expected = before;
    if (!c.file.empty()) expected.push_back(c.file);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files(), expected);
  }
  // The files read back as the toolkit reads them: JSON records with their type names.
  auto read = [&](const std::string& file) {
    std::ifstream in(logs / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto logged = JsonSerialization::Deserialization<std::shared_ptr<CommonsEntity::CoreGame::GameState>>(read(annaRound + "1/Planning.state.json"));
  ASSERT_TRUE(logged && logged->TurnInfo);
  EXPECT_EQ(logged->TurnInfo->TurnNumber, 4);
  const auto intent = JsonSerialization::Deserialization<std::shared_ptr<CommonsEntity::Intents::IntentContainer>>(
      read(annaRound + "2/Planning.Intent.Send." + id + ".json"));
  ASSERT_TRUE(intent && intent->Intent);
  EXPECT_EQ(intent->Intent->Id, move->Id);
  const auto accepted = JsonSerialization::Deserialization<std::shared_ptr<Room::SendIntentResponse>>(
      read(annaRound + "2/Planning.Intent.OkResult." + id + ".json"));
  ASSERT_TRUE(accepted);
  EXPECT_TRUE(accepted->Result);

  // A begun room whose folder its room server never made: none is made for it.
  const auto other = Create(*carl);
  ASSERT_TRUE(State(other, RoomStateEnum::Playing));
  const auto before = files();
  EXPECT_TRUE(send(*carl, 1, PhaseBattleEnum::Planning, Kind::State, stateData));
  EXPECT_EQ(files(), before);
  EXPECT_FALSE(fs::exists(logs / other.ToString()));
}

}  // namespace
}  // namespace Torvane::MetaTests
