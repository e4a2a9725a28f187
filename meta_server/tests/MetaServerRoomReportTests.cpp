// The room servers' reports to the real meta server on loopback: only a report signed with the
// room key is heard; a room whose match began leaves the open rooms and one whose match ended
// leaves the lobby; a result is applied once, with the reward and the rating change answered.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "MetaServerHarness.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_wire/RoomReportRecords.h"
#include "room_wire/RoomTicket.h"

namespace Torvane::MetaTests {
namespace {

namespace W = Api::Wire;
namespace Room = CommonsEntity::NetworkCommunication::RoomEntities;
using Api::ErrorApiCodeEnum;
using CommonsEntity::Lobby::RoomStateEnum;
using Utils::Serializable::JsonSerialization;

// The test itself plays the room server, posting signed reports over raw HTTP, while a TestClient
// plays the player who sees their effect. Each test has its own folder and server.
class MetaServerRoomReports : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Written to the server's key file and also used by Signed, so good reports match what the
  // server expects.
  std::string key = std::string(40, 'k');
  std::unique_ptr<ServerProcess> server;
  void SetUp() override {
    // The file is complete when this statement ends, before the server that reads it is started.
    std::ofstream(dir / "ticket.key") << key << "\n";
    ::chmod((dir / "ticket.key").c_str(), 0600);
    server = std::make_unique<ServerProcess>(
        dir / "data", std::vector<std::string>{"--room-ticket-key-file", (dir / "ticket.key").string(), "--room-server",
                                               "127.0.0.1:7001"});
  }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  // A room server's post: the HTTP status and the body.
  std::pair<int, std::string> Report(const std::string& path, const std::string& body, const std::string& authorization) {
    httplib::Client client("127.0.0.1", server->Port());
    auto result = client.Post("/" + path, httplib::Headers{{"Authorization", authorization}}, body, "application/json");
    // No answer at all becomes status 0, which equals none of the statuses the tests expect.
    if (!result) return {0, ""};
    return {result->status, result->body};
  }
  // The signature covers the time, the path and the exact body text, so the same string must be
  // signed and posted. The time can be given to make a stale signature.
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
    // Null when the call failed. The tests use the result directly, so they rely on the lobby
    // being available.
    return outcome.reply ? outcome.reply->Data : nullptr;
  }
  Common::Guid Create(TestClient& c) {
    auto r = std::make_shared<W::CreatePvpRoomRequest>();
    r->MapProperty = Room::MapProperty::Default();
    r->RoomProperty = Room::RoomProperty::Default();
    // Two places leave one free after the creator's, so the new room counts as open.
    r->RoomProperty->CountPlayer = 2;
    r->PlayerProperty = std::make_shared<Room::PlayerProperty>();
    auto made = c.Call<W::CreatePvpRoomResponse>("CreatePvpRoom", r);
    // An EXPECT because the function returns a value; on failure the test goes on with an empty
    // Guid.
    EXPECT_TRUE(made.reply && made.reply->connectOstrelData);
    return made.reply ? made.reply->connectOstrelData->Id : Common::Guid();
  }
};

TEST_F(MetaServerRoomReports, OnlySignedReportsChangeTheLobbyAndARoomLeavesItAsItsMatchBeginsAndEnds) {
  auto anna = std::make_unique<TestClient>(server->Url());
  ASSERT_TRUE(anna->SignIn());
  const auto room = Create(*anna);
  ASSERT_EQ(Lobby(*anna, true)->RoomsList.size(), 1u);

  // Refused senders: no signature, another key, a signature of another call or body, a stale one.
  const std::string playing = StateBody(room, RoomStateEnum::Playing);
  // The forged reports carry this body because accepting any of them would remove the room, which
  // the lobby check after the loop would notice.
  const std::string ended = StateBody(room, RoomStateEnum::EndGame);
  const std::string forgedKey = RoomWire::SignReport(std::string(40, 'x'), std::time(nullptr), "SetPvpRoomStatus", ended);
  // Each row has one thing wrong. "Another call" is signed for SendPvpResult but posted to
  // SetPvpRoomStatus, "another body" is signed for the Playing report, and "stale" is correct
  // except that it was signed an hour ago.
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
  // Asking for closed rooms as well shows that the room was closed and not removed.
  auto all = Lobby(*anna, false);
  ASSERT_EQ(all->RoomsList.size(), 1u);
  EXPECT_FALSE(all->RoomsList[0]->IsOpen);
  // It ended: gone; a report of a room the lobby does not know is answered without success.
  ASSERT_EQ(Report("SetPvpRoomStatus", ended, Signed("SetPvpRoomStatus", ended)).first, 200);
  EXPECT_TRUE(Lobby(*anna, false)->RoomsList.empty());
  // Signed anew and therefore heard, but the room is already gone, so the reply says no success.
  const auto again = Report("SetPvpRoomStatus", ended, Signed("SetPvpRoomStatus", ended));
  EXPECT_FALSE(JsonSerialization::Deserialization<W::SetPvpRoomStatusResponse>(again.second)->Success);
}

TEST_F(MetaServerRoomReports, AResultIsAppliedOnceWithItsRewardAndRatingChange) {
  auto anna = std::make_unique<TestClient>(server->Url());
  ASSERT_TRUE(anna->SignIn());
  const auto room = Common::Guid::NewGuid();
  // Builds results for the same player and room, so that the calls below differ in their figures
  // alone.
  auto result = [&](std::int32_t place, std::vector<std::int32_t> eliminated, std::int32_t by) {
    W::SendPvpResultRequest r;
    r.PlayerId = anna->host.userId;
    r.RoomId = room;
    r.CountMaxPlayer = 4;
    r.Place = place;
    r.MaxCountRound = 30;
    r.NumberEndRound = 12;
    // The size has to be read before the next line moves the list away.
    r.CountEliminationEnemy = static_cast<std::int32_t>(eliminated.size());
    r.EleminatedEnemyRating = std::move(eliminated);
    r.EleminatedByPlayerWithRating = by;
    return JsonSerialization::Serialization(r);
  };
  // A refused result also arrives with status 200; the refusal is in the reply's Error field.
  auto send = [&](const std::string& body) {
    auto [status, text] = Report("SendPvpResult", body, Signed("SendPvpResult", body));
    EXPECT_EQ(status, 200);
    return JsonSerialization::Deserialization<W::SendPvpResultResponse>(text);
  };
  // Implausible figures are refused and change nothing.
  for (const auto& bad : {result(0, {}, 0), result(5, {}, 0), result(1, {10, 10, 10, 10}, 0), result(1, {-5}, 0)}) {
    // With 4 players the refused figures are place 0, place 5, four eliminations where three
    // opponents exist, and a negative rating. They name the same player and room as the good
    // result below, so they must not use up its single chance.
    EXPECT_TRUE(send(bad)->Error) << bad;
  }
  const std::string won = result(1, {1000, 1200}, 0);
  auto reply = send(won);
  ASSERT_FALSE(reply->Error);
  ASSERT_TRUE(reply->AppliedMetaReward && reply->RankResult && reply->PlayerMeta);
  // The sum is 40 gold, which fits 10 for each of the three players left behind and 5 for each of
  // the two eliminations. The last place further down, without eliminations, gets 0 by the same
  // sum.
  EXPECT_EQ(reply->AppliedMetaReward->Gold, 3 * 10 + 2 * 5);
  EXPECT_GT(reply->RankResult->IncELO, 0);
  // The change is reported in several places that must agree: with a start of 1000 and a gain of
  // 20, both the result and the profile say 1020, and the reward says 20.
  EXPECT_EQ(reply->RankResult->ResultELO, reply->RankResult->StartELO + reply->RankResult->IncELO);
  EXPECT_EQ(reply->PlayerMeta->EloRating, reply->RankResult->ResultELO);
  EXPECT_EQ(reply->AppliedMetaReward->EloRating, reply->RankResult->IncELO);
  const auto gold = reply->PlayerMeta->Gold;
  // The same result once more, even under a fresh signature, is not applied again.
  EXPECT_TRUE(send(won)->Error);
  // Different figures do not help either: what counts is that this player already has a result for
  // this room.
  EXPECT_TRUE(send(result(4, {}, 1500))->Error);

  // A last place after being eliminated costs rating, never below 0.
  W::SendPvpResultRequest other;
  // A second player reports for the same room and is accepted, so a room is not closed to others
  // by one player's result.
  auto boris = std::make_unique<TestClient>(server->Url());
  ASSERT_TRUE(boris->SignIn());
  other.PlayerId = boris->host.userId;
  other.RoomId = room;
  other.CountMaxPlayer = 4;
  other.Place = 4;
  other.MaxCountRound = 30;
  other.NumberEndRound = 3;
  other.EleminatedByPlayerWithRating = 1500;
  const auto lost = send(JsonSerialization::Serialization(other));
  ASSERT_FALSE(lost->Error);
  // Zero is allowed because a rating already at the floor has nothing left to lose.
  EXPECT_LE(lost->RankResult->IncELO, 0);
  EXPECT_GE(lost->PlayerMeta->EloRating, 0);
  EXPECT_EQ(lost->AppliedMetaReward->Gold, 0);
  EXPECT_GT(gold, 0);
}

}  // namespace
}  // namespace Torvane::MetaTests
