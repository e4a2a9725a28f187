// Who enters which room, and what a room's end is worth: the room server as a separate process
// on loopback, alone (tickets signed by the test) and beside the real meta server (tickets from
// the lobby, reports back to it). A ticket opens only its own room at its own seat, with the
// lobby's rules; connections and accounts open few rooms; results reach the meta server through
// its outages and a room server's crash, and a crashed room is told to the lobby and the players;
// a match starts from the stored unit levels and the owned part of the deck asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "MetaServerHarness.h"
#include "RoomHarness.h"
#include "meta_wire/AdjustmentRecords.h"
#include "model/state/player/Player.h"

namespace Torvane::RoomTests {
namespace {

using CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;
namespace MetaWire = Api::Wire;
using CommonsEntity::GameSettings::Map::MapSizeEnum;

bool Connect(Client& c, const ServerProcess& server) {
  c.Connect(server.Address());
  return PumpUntil({&c}, [&] { return c.Ostrel.Connected.Get(); }, 15);
}

// Waits for the client's next refusal; its status.
ErrorApiCodeEnum NextError(Client& c, std::size_t before) {
  if (!PumpUntil({&c}, [&] { return c.Errors.size() > before; }, 15)) return ErrorApiCodeEnum::Unknown;
  return c.Errors.back().Status;
}

// The resident memory of a process in MiB.
double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

TEST(RoomAdmission, ATicketOpensOnlyItsOwnRoomAtItsOwnSeatWithTheLobbysRules) {
  Secrets secrets("admission");
  ServerProcess server(secrets, {"--wait-players-s", "2", "--turns", "2", "--phase-s", "2"});
  const auto room = Common::Guid::NewGuid();
  // The lobby made a room of three that starts with bots when its waiting time is over.
  const auto rules = Secrets::Rules(3, false);
  Client anna(secrets, "anna"), boris(secrets, "boris"), dora(secrets, "dora"), carl(secrets, "carl");
  anna.Admit(room, 0, rules);
  boris.Admit(room, 1, rules);
  dora.Admit(room, 1, rules);  // a seat the lobby gave boris
  auto test = Secrets::Rules(2);
  test.IsTest = true;
  const auto carlRoom = Common::Guid::NewGuid();
  carl.Admit(carlRoom, 0, test);  // a test room, but carl is no developer
  for (auto* c : {&anna, &boris, &dora, &carl}) ASSERT_TRUE(Connect(*c, server)) << c->Id;
  anna.AutoPlan = boris.AutoPlan = false;

  // Refused: another room than the ticket's, opening a room from a joiner's seat, a test room
  // of a player account, a room that does not exist yet.
  const struct {
    const char* what;
    Client* who;
    std::function<void()> send;
    ErrorApiCodeEnum status;
  } refused[] = {
      {"another room", &anna, [&] { anna.Create(Common::Guid::NewGuid(), 3, false); }, ErrorApiCodeEnum::WrongRequest},
      {"a joiner opens", &boris, [&] { boris.Create(room, 3, false); }, ErrorApiCodeEnum::WrongRequest},
      {"a player's test room", &carl, [&] { carl.Create(carlRoom, 2, true); }, ErrorApiCodeEnum::WrongRequest},
      {"no room yet", &boris, [&] { boris.Join(room); }, ErrorApiCodeEnum::NoRoom},
  };
  for (const auto& r : refused) {
    const auto before = r.who->Errors.size();
    r.send();
    EXPECT_EQ(NextError(*r.who, before), r.status) << r.what;
  }
  // The creator's request says two players who all must come; the ticket's rules hold.
  anna.Create(room, 2, true);
  ASSERT_TRUE(PumpUntil({&anna}, [&] { return anna.Statuses != nullptr; }, 15));
  boris.Join(room);
  ASSERT_TRUE(PumpUntil({&anna, &boris}, [&] { return boris.Statuses != nullptr; }, 15));
  const auto before = dora.Errors.size();
  dora.Join(room);
  EXPECT_EQ(NextError(dora, before), ErrorApiCodeEnum::WrongRequest);  // the seat is taken
  ASSERT_TRUE(PumpUntil({&anna, &boris}, [&] { return anna.Prepared && boris.Prepared; }, 30));
  int bots = 0;
  for (const auto& [id, p] : anna.StartState->Players) bots += p->TypePlayer == CommonsEntity::CoreGame::TypePlayerEnum::Bot;
  EXPECT_EQ(bots, 1);
  EXPECT_TRUE(anna.Errors.size() == 1 && boris.Errors.size() == 2);
}

TEST(RoomAdmission, AClosedRoomsTicketNeverOpensItAgain) {
  Secrets secrets("replay");
  ServerProcess server(secrets, {"--wait-players-s", "1"});
  const auto room = Common::Guid::NewGuid();
  auto rules = Secrets::Rules(2, true);
  rules.CloseIfTooFew = true;
  Client anna(secrets, "anna");
  anna.Admit(room, 0, rules);
  ASSERT_TRUE(Connect(anna, server));
  anna.Create(room, 2, true);
  // Nobody comes: the room closes.
  ASSERT_TRUE(PumpUntil({&anna}, [&] { return anna.Closed; }, 15));
  // The same ticket once more, on a new connection: the room stays closed.
  Client again(secrets, "anna");
  again.Ticket = anna.Ticket;
  ASSERT_TRUE(Connect(again, server));
  again.Create(room, 2, true);
  EXPECT_EQ(NextError(again, 0), ErrorApiCodeEnum::NoRoom);
}

TEST(RoomAdmission, AConnectionOpensOneRoomAnAccountAFewAndAClosedConnectionsRoomIsAbandoned) {
  Secrets secrets("bounds");
  ServerProcess server(secrets, {"--wait-players-s", "1", "--abandon-s", "2", "--turns", "30", "--phase-s", "30",
                                 "--rooms-per-account", "3"});
  std::vector<Common::Guid> rooms;
  for (int i = 0; i < 4; ++i) rooms.push_back(Common::Guid::NewGuid());
  const auto rules = Secrets::Rules(2, false);
  std::vector<std::unique_ptr<Client>> anna;
  for (int i = 0; i < 4; ++i) {
    anna.push_back(std::make_unique<Client>(secrets, "anna"));
    anna.back()->Admit(rooms[i], 0, rules);
    anna.back()->AutoPlan = false;
    ASSERT_TRUE(Connect(*anna.back(), server));
  }
  // A thousand rooms asked for on one connection: none is made, the server does not grow.
  const double start = ResidentMiB(server.Pid());
  Client& spam = *anna[0];
  for (int i = 0; i < 1000; ++i) spam.Create(Common::Guid::NewGuid(), 2, false);
  ASSERT_TRUE(PumpUntil({&spam}, [&] { return spam.Errors.size() >= 1; }, 30));
  PumpUntil({&spam}, [] { return false; }, 2);
  const double grown = ResidentMiB(server.Pid()) - start;
  std::printf("1000 room requests on one connection: the server grew by %.1f MiB\n", grown);
  EXPECT_LT(grown, 64.0);
  for (const auto& e : spam.Errors) EXPECT_EQ(e.Status, ErrorApiCodeEnum::WrongRequest);

  // One account in three rooms at once, not four.
  for (int i = 0; i < 3; ++i) anna[i]->Create(rooms[i], 2, false);
  ASSERT_TRUE(PumpUntil({anna[0].get(), anna[1].get(), anna[2].get()},
                        [&] { return anna[0]->Prepared && anna[1]->Prepared && anna[2]->Prepared; }, 60));
  anna[3]->Create(rooms[3], 2, false);
  EXPECT_EQ(NextError(*anna[3], 0), ErrorApiCodeEnum::WrongRequest);

  // The first connection closes: its room, with nobody connected, is abandoned and its place
  // is free again.
  anna[0]->Ostrel.Disconnect();
  PumpUntil({anna[1].get(), anna[2].get()}, [] { return false; }, 4);
  Client back(secrets, "anna");
  back.Ticket = anna[0]->Ticket;
  ASSERT_TRUE(Connect(back, server));
  back.Return(rooms[0], [](const auto&) {});
  EXPECT_EQ(NextError(back, 0), ErrorApiCodeEnum::NoRoom);
  anna[3]->Create(rooms[3], 2, false);
  ASSERT_TRUE(PumpUntil({anna[1].get(), anna[2].get(), anna[3].get()}, [&] { return anna[3]->Prepared; }, 30));
  EXPECT_EQ(anna[3]->Errors.size(), 1u);
}

// The meta server sends its rooms to the room server, which reports their states and results
// back; the room server keeps its reports in a state folder and beats every second.
class RoomsAndLobby : public ::testing::Test {
 protected:
  Secrets secrets{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  int roomPort = FreePort();
  MetaTests::ServerProcess meta{secrets.Dir / "meta-data",
                                {"--room-ticket-key-file", (secrets.Dir / "ticket.key").string(), "--room-server",
                                 "127.0.0.1:" + std::to_string(roomPort), "--room-silence-s", "4"}};
  std::unique_ptr<ServerProcess> room;

  void StartRoomServer(std::vector<std::string> options) {
    options.insert(options.end(), {"--port", std::to_string(roomPort), "--meta-url", meta.Url(), "--state-dir",
                                   (secrets.Dir / "room-state").string(), "--heartbeat-s", "1", "--report-retry-max-s", "2"});
    room = std::make_unique<ServerProcess>(secrets, options);
  }
  std::unique_ptr<MetaTests::TestClient> Account() {
    auto c = std::make_unique<MetaTests::TestClient>(meta.Url());
    EXPECT_TRUE(c->SignIn());
    return c;
  }
  // A fresh account's rating is 0, where no loss shows: both players start at 1000 (set
  // through the developer call, which needs the role).
  void Rate(MetaTests::TestClient& c, std::int32_t elo) {
    ASSERT_EQ(meta.RunCommand({"--grant-developer", c.host.userId.ToString()}), 0);
    auto r = std::make_shared<MetaWire::AddEloRatingRequest>();
    r->Value = elo - Profile(c)->EloRating;
    ASSERT_TRUE(c.Call<MetaWire::AddEloRatingResponse>("AddEloRating", r).reply);
    ASSERT_EQ(Profile(c)->EloRating, elo);
  }
  std::shared_ptr<MetaWire::PlayerMeta> Profile(MetaTests::TestClient& c) {
    auto outcome = c.Call<MetaWire::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<MetaWire::GetPlayerMetaDataRequest>());
    return outcome.reply ? outcome.reply->MetaData : nullptr;
  }
  static std::shared_ptr<Wire::PlayerProperty> Tribe() { return std::make_shared<Wire::PlayerProperty>(); }
  std::shared_ptr<CommonsEntity::Lobby::ConnectOstrelData> Quick(MetaTests::TestClient& c,
                                                                 std::shared_ptr<Wire::PlayerProperty> player = Tribe()) {
    auto r = std::make_shared<MetaWire::StartQuickGameRequest>();
    r->MaxPlayers = 2;
    r->SettingsKey = "Default";
    r->PlayerProperty = player;
    auto outcome = c.Call<MetaWire::StartQuickGameResponse>("StartQuickPvpGame", r);
    return outcome.reply ? outcome.reply->connectOstrelData : nullptr;
  }
  std::shared_ptr<CommonsEntity::Lobby::RoomInLobbyInfo> Status(MetaTests::TestClient& c, const Common::Guid& id) {
    auto r = std::make_shared<MetaWire::GetRoomStatusRequest>();
    r->Param = std::make_shared<MetaWire::GetRoomStatusParameters>();
    r->Param->IdRoom = id;
    auto outcome = c.Call<MetaWire::GetRoomStatusResponse>("GetRoomStatus", r);
    return outcome.reply ? outcome.reply->Data : nullptr;
  }
  // Two accounts meet through a quick game and open its room: the room's id.
  Common::Guid Meet(MetaTests::TestClient& a, MetaTests::TestClient& b, Client& ra, Client& rb,
                    std::shared_ptr<Wire::PlayerProperty> firstPlayer = Tribe()) {
    auto first = Quick(a, firstPlayer);
    auto second = Quick(b);
    EXPECT_TRUE(first && second && first->Id == second->Id);
    if (!first || !second) return {};
    // The room clients are the accounts: the match's end names them by their ids.
    ra.Id = a.host.userId.ToString();
    rb.Id = b.host.userId.ToString();
    ra.Ticket = first->Ticket.value_or("");
    rb.Ticket = second->Ticket.value_or("");
    EXPECT_TRUE(Connect(ra, *room) && Connect(rb, *room));
    ra.Create(first->Id, 2, true);
    EXPECT_TRUE(PumpUntil({&ra, &rb}, [&] { return ra.Statuses != nullptr; }, 15));
    rb.Join(first->Id);
    EXPECT_TRUE(PumpUntil({&ra, &rb}, [&] { return ra.Prepared && rb.Prepared; }, 30));
    return first->Id;
  }
};

// Both players of a match of two get their own place: the winner of the count the first, the
// other the second, with the gold and the rating change of that place.
TEST_F(RoomsAndLobby, APvpMatchPaysBothPlayersForTheirOwnPlaces) {
  StartRoomServer({"--turns", "2", "--phase-s", "20"});
  auto anna = Account(), boris = Account();
  Rate(*anna, 1000);
  Rate(*boris, 1000);
  const auto goldBefore = Profile(*anna)->Gold, eloBefore = 1000;
  ASSERT_EQ(Profile(*boris)->Gold, goldBefore);
  Client ra(secrets, "a"), rb(secrets, "b");
  int rewards = 0;
  for (auto* c : {&ra, &rb}) c->Api.OnApplyMetaRewardPerBattleEvent.AddListener([&](const auto&) { ++rewards; });
  ASSERT_FALSE(Meet(*anna, *boris, ra, rb) == Common::Guid());
  ASSERT_TRUE(PumpUntil({&ra, &rb}, [&] { return ra.Finished && rb.Finished && rewards == 2; }, 90)) << rewards;
  const auto a = Profile(*anna), b = Profile(*boris);
  std::vector<std::int32_t> gold{a->Gold - goldBefore, b->Gold - goldBefore};
  std::vector<std::int32_t> elo{a->EloRating - eloBefore, b->EloRating - eloBefore};
  std::sort(gold.begin(), gold.end());
  std::sort(elo.begin(), elo.end());
  // Places 1 and 2 of 2 at the turn limit, nobody eliminated: 10 and 0 gold, +16 and -16.
  EXPECT_EQ(gold, (std::vector<std::int32_t>{0, 10}));
  EXPECT_EQ(elo, (std::vector<std::int32_t>{-16, 16}));
}

// A PvP match starts from the stored profile: the unit levels of the store, and the deck the
// player asked the lobby for as far as the account owns its units; a unit the account has not
// opened leaves its cell empty. A ticket whose deck was changed after signing never connects.
TEST_F(RoomsAndLobby, APvpMatchStartsFromTheStoredLevelsAndTheOwnedPartOfTheAskedDeck) {
  using Cell = CommonsEntity::MetaGame::Enums::DeckCellType;
  using Unit = MetaWire::UnitTypeEnum;
  StartRoomServer({"--turns", "2", "--phase-s", "20", "--wait-players-s", "30"});
  auto anna = Account(), boris = Account();
  // Anna opens the units of a daily deal and has levels set.
  const auto opened = MetaTests::OpenDealUnits(meta, *anna);
  const auto owned = std::find_if(opened.begin(), opened.end(), [](Unit u) { return u != Unit::Peasant && u != Unit::Boat; });
  ASSERT_NE(owned, opened.end());
  Unit claimed = Unit::Spearman;
  for (Unit u : {Unit::Spearman, Unit::Warrior, Unit::Archer, Unit::Guard})
    if (std::find(opened.begin(), opened.end(), u) == opened.end()) claimed = u;
  ASSERT_EQ(std::find(opened.begin(), opened.end(), claimed), opened.end());
  for (auto [unit, level] : {std::pair{*owned, 3}, std::pair{claimed, 2}}) {
    auto r = std::make_shared<MetaWire::SetUnitLevelRequest>();
    r->UnitType = unit;
    r->Level = level;
    ASSERT_TRUE(anna->Call<MetaWire::SetUnitLevelResponse>("SetUnitLevel", r).reply);
  }
  // Her device's deck: the opened unit in the free cell, the unopened one as the light unit.
  auto asked = Tribe();
  asked->DeckUnits.Set(Cell::FreeUnitType, *owned);
  asked->DeckUnits.Set(Cell::LightUnits, claimed);

  Client ra(secrets, "a"), rb(secrets, "b");
  ra.AutoPlan = rb.AutoPlan = false;
  ASSERT_FALSE(Meet(*anna, *boris, ra, rb, asked) == Common::Guid());
  ASSERT_TRUE(ra.StartState);
  const auto* seat = ra.StartState->Players.Find(CommonsEntity::CoreGame::PlayerId(anna->host.userId.ToString()));
  ASSERT_TRUE(seat && *seat && (*seat)->PlayerStartData);
  const auto& start = *(*seat)->PlayerStartData;
  const Unit* free = start.DeckUnits.Find(Cell::FreeUnitType);
  const Unit* light = start.DeckUnits.Find(Cell::LightUnits);
  ASSERT_TRUE(free && light);
  EXPECT_EQ(*free, *owned);
  EXPECT_EQ(*light, Unit::None);
  ASSERT_TRUE(start.UnitsLevels);
  EXPECT_EQ(start.UnitsLevels->GetLevelUnit(*owned), 3);
  EXPECT_EQ(start.UnitsLevels->GetLevelUnit(claimed), 2);

  // Her ticket with the unopened unit written into its deck (a well-formed body, the old
  // signature) is refused.
  auto altered = RoomWire::VerifyTicket(secrets.TicketKey, ra.Ticket, std::time(nullptr));
  ASSERT_TRUE(altered);
  altered->Deck = {{Cell::LightUnits, claimed}};
  const std::string body = RoomWire::IssueTicket(secrets.TicketKey, *altered);
  Client forged(secrets, "a");
  forged.Ticket = body.substr(0, body.find('.')) + ra.Ticket.substr(ra.Ticket.find('.'));
  int disconnects = 0;
  forged.Ostrel.Events.AddListener([&](OstrelApi::NetworkEventsType t, OstrelApi&) { disconnects += t == OstrelApi::NetworkEventsType::Disconnect; });
  forged.Connect(room->Address());
  ASSERT_TRUE(PumpUntil({&forged, &ra, &rb}, [&] { return disconnects > 0; }, 10));
  EXPECT_FALSE(forged.Ostrel.Connected.Get());
}

// A ticket of a quick game does not seat its holder in another account's room, with a password
// or without.
TEST_F(RoomsAndLobby, ATicketOfOneRoomDoesNotEnterAnother) {
  StartRoomServer({"--wait-players-s", "30"});
  auto anna = Account(), boris = Account();
  auto r = std::make_shared<MetaWire::CreatePvpRoomRequest>();
  r->MapProperty = Wire::MapProperty::Default();
  r->RoomProperty = Wire::RoomProperty::Default();
  r->RoomProperty->CountPlayer = 2;
  r->RoomProperty->Password = "secret";
  r->PlayerProperty = Tribe();
  auto locked = anna->Call<MetaWire::CreatePvpRoomResponse>("CreatePvpRoom", r);
  ASSERT_TRUE(locked.reply && locked.reply->connectOstrelData);
  const auto lockedId = locked.reply->connectOstrelData->Id;
  Client ra(secrets, "a"), rb(secrets, "b");
  ra.Ticket = locked.reply->connectOstrelData->Ticket.value_or("");
  ASSERT_TRUE(Connect(ra, *room));
  ra.Create(lockedId, 2, true);
  ASSERT_TRUE(PumpUntil({&ra}, [&] { return ra.Statuses != nullptr; }, 15));
  // Boris's quick game makes a room of his own; its ticket is refused at Anna's.
  auto own = Quick(*boris);
  ASSERT_TRUE(own && own->Id != lockedId);
  rb.Ticket = own->Ticket.value_or("");
  ASSERT_TRUE(Connect(rb, *room));
  rb.Join(lockedId);
  EXPECT_EQ(NextError(rb, 0), ErrorApiCodeEnum::WrongRequest);
  Wire::ReturnToRoomRequest back;
  back.RoomId = lockedId;
  rb.Api.ReturnToRoom(back, nullptr, rb.Fail());
  EXPECT_EQ(NextError(rb, 1), ErrorApiCodeEnum::WrongRequest);
  // Anna's room still holds Anna alone.
  PumpUntil({&ra, &rb}, [] { return false; }, 1);
  ASSERT_TRUE(ra.Statuses);
  EXPECT_EQ(ra.Statuses->ListPlayer->Items.size(), 1u);
  EXPECT_FALSE(ra.Prepared);
}

// How long the meta server is away in the outage test: a few seconds, or TORVANE_META_OUTAGE_S
// (the build registers a second run of it with 60, the minute the room server must bridge).
double OutageSeconds() {
  const char* text = std::getenv("TORVANE_META_OUTAGE_S");
  return text ? std::atof(text) : 3.0;
}

TEST_F(RoomsAndLobby, ResultsOutliveAMetaServerOutageAndARoomServerCrash) {
  StartRoomServer({"--turns", "2", "--phase-s", "20"});
  auto anna = Account(), boris = Account();
  Rate(*anna, 1000);
  Rate(*boris, 1000);
  const auto eloBefore = 1000;
  Client ra(secrets, "a"), rb(secrets, "b");
  ASSERT_FALSE(Meet(*anna, *boris, ra, rb) == Common::Guid());
  // The meta server goes away as the match begins; the match ends meanwhile.
  const auto away = std::chrono::steady_clock::now();
  meta.Stop(SIGKILL);
  ASSERT_TRUE(PumpUntil({&ra, &rb}, [&] { return ra.Finished && rb.Finished; }, 60));
  // The room server crashes with the results unsent, and comes back on its state folder.
  PumpUntil({&ra, &rb}, [] { return false; }, 1);
  room->Stop(SIGKILL);
  room->Start();
  const double outage = OutageSeconds();
  std::this_thread::sleep_until(away + std::chrono::duration<double>(outage));
  meta.Start(meta.Port());
  const auto back = std::chrono::steady_clock::now();
  std::shared_ptr<MetaWire::PlayerMeta> a, b;
  while (std::chrono::steady_clock::now() - back < std::chrono::seconds(30)) {
    a = Profile(*anna);
    b = Profile(*boris);
    if (a && b && a->EloRating != eloBefore && b->EloRating != eloBefore) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  ASSERT_TRUE(a && b);
  std::printf("results applied %.1f s after a meta server outage of %.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - back).count(), outage);
  // Places 1 and 2: one rating up as far as the other went down.
  EXPECT_EQ((a->EloRating - eloBefore) + (b->EloRating - eloBefore), 0);
  EXPECT_EQ(std::abs(a->EloRating - eloBefore), 16);
}

TEST_F(RoomsAndLobby, ARoomServerCrashIsToldToTheLobbyAndThePlayers) {
  StartRoomServer({"--turns", "30", "--phase-s", "30"});
  auto anna = Account(), boris = Account(), carl = Account(), dora = Account();
  Client ra(secrets, "a"), rb(secrets, "b"), rc(secrets, "c"), rd(secrets, "d");
  for (auto* c : {&ra, &rb, &rc, &rd}) c->AutoPlan = false;
  const auto id = Meet(*anna, *boris, ra, rb);
  ASSERT_FALSE(id == Common::Guid());
  const auto other = Meet(*carl, *dora, rc, rd);
  ASSERT_FALSE(other == Common::Guid());
  // Beats keep every live room listed past the lobby's silence limit.
  PumpUntil({&ra, &rb, &rc, &rd}, [] { return false; }, 6);
  for (const auto& live : {id, other}) {
    ASSERT_TRUE(Status(*anna, live));
    EXPECT_FALSE(Status(*anna, live)->IsRemovedRoom);
  }
  // The room server dies: once silent long enough its rooms are gone for the lobby.
  room->Stop(SIGKILL);
  std::this_thread::sleep_for(std::chrono::seconds(6));
  for (const auto& gone : {id, other}) EXPECT_TRUE(Status(*anna, gone)->IsRemovedRoom);
  auto join = std::make_shared<MetaWire::JoinToRoomRequest>();
  join->RoomId = id;
  join->PlayerProperty = Tribe();
  auto again = anna->Call<MetaWire::JoinToRoomPvpResponse>("JoinToPvpRoom", join);
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->Status, ErrorApiCodeEnum::NoRoom);
  // It comes back: a returning player hears that the room was lost.
  room->Start();
  PumpUntil({&ra}, [&] { return !ra.Ostrel.Connected.Get(); }, 10);
  ASSERT_TRUE(Connect(ra, *room));
  const auto before = ra.Errors.size();
  ra.Return(id, [](const auto&) {});
  EXPECT_EQ(NextError(ra, before), ErrorApiCodeEnum::NoRoom);
  EXPECT_NE(ra.Errors.back().Data.find("lost"), std::string::npos) << ra.Errors.back().Data;
}

}  // namespace
}  // namespace Torvane::RoomTests
