// What the room servers report: a room's state (the lobby lists a room whose match began as
// closed and drops one whose match ended; every report, and the room server's repeated report
// of each live room, keeps the room from going silent), and each player's result of a finished
// match, for which the meta server applies the reward and the rating change once. Only a report
// signed with the room key is heard; a result only for a player the lobby seated in a room it
// listed whose match began, never for a test room, and its figures are checked for
// plausibility all the same.
#include <algorithm>
#include <cmath>

#include "meta_server/LobbyRoomRecord.h"
#include "meta_server/MetaServiceDetail.h"
#include "meta_wire/RoomReportRecords.h"
#include "room_wire/RoomTicket.h"

namespace Torvane::MetaServer {

using namespace Detail;
using CommonsEntity::Lobby::RoomStateEnum;

namespace {

constexpr std::int32_t kMaxReportedRating = 100000;
constexpr std::int32_t kMaxRounds = 1000;
// The rating factor of one meeting of two players.
constexpr double kEloFactor = 32.0;

double Expected(std::int32_t mine, std::int32_t theirs) { return 1.0 / (1.0 + std::pow(10.0, (theirs - mine) / 400.0)); }

// The rating change of a finished match: each enemy the player eliminated is a won meeting,
// the enemy who eliminated it a lost one, and the place adds half a meeting at most either way
// (the winner of a match nobody was eliminated in still gains).
std::int32_t PvpRatingChange(std::int32_t rating, const Wire::SendPvpResultRequest& result) {
  double change = 0;
  for (std::int32_t enemy : result.EleminatedEnemyRating) change += kEloFactor * (1.0 - Expected(rating, enemy));
  if (result.EleminatedByPlayerWithRating > 0) change -= kEloFactor * Expected(rating, result.EleminatedByPlayerWithRating);
  if (result.CountMaxPlayer > 1) {
    change += kEloFactor / 2 * (result.CountMaxPlayer + 1 - 2.0 * result.Place) / (result.CountMaxPlayer - 1);
  }
  return static_cast<std::int32_t>(std::lround(change));
}

}  // namespace

bool MetaService::SignedByRoomServer(const char* path, const std::string& authorization, const std::string& body) const {
  const std::int64_t nowUnix = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
  return options_.RoomTicketKey && RoomWire::VerifyReport(*options_.RoomTicketKey, authorization, path, body, nowUnix);
}

void MetaService::RegisterRoomReports() {
  auto nowUnix = [this] { return (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond; };
  Serve<Calls::SetPvpRoomStatus>([this, nowUnix](auto& request) {
    const std::string id = request.RoomId.ToString();
    const std::int64_t now = nowUnix();
    bool found = false;
    store_.ChangeLobby(now, [&](std::vector<LobbyRoom>& rows) {
      for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->Id != id) continue;
        found = true;
        if (request.State == RoomStateEnum::EndGame || request.State == RoomStateEnum::Error) {
          it->ExpiresUnix = now - 1;  // the lobby forgets a room whose match is over
          return;
        }
        auto room = JsonSerialization::Deserialization<std::shared_ptr<StoredLobbyRoom>>(it->Json);
        if (!room || !room->Info) return;
        room->LastHeardUnix = now;
        if (request.State == RoomStateEnum::WaitingGenerateWorld || request.State == RoomStateEnum::Playing) {
          // The room takes nobody any more: listed as closed until it leaves the lobby.
          room->OpenUntilUnix = std::min(room->OpenUntilUnix, now);
          room->Started = true;
        }
        it->Json = JsonSerialization::Serialization(room);
        return;
      }
    });
    // A room being built, played or over takes nobody: its invitations go.
    if (found && request.State != RoomStateEnum::WaitingPlayers) WithdrawInvitations(request.RoomId);
    auto reply = std::make_shared<Wire::SetPvpRoomStatusResponse>();
    reply->Success = found;
    return reply;
  });

  Serve<Calls::SendPvpResult>([this, nowUnix](auto& r) {
    const auto ratingOk = [](std::int32_t v) { return v >= 0 && v <= kMaxReportedRating; };
    Require(r.RoomId != Common::Guid::Empty() && r.CountMaxPlayer >= 2 && r.CountMaxPlayer <= 8 && r.Place >= 1 &&
                r.Place <= r.CountMaxPlayer && r.MaxCountRound >= 1 && r.MaxCountRound <= kMaxRounds && r.NumberEndRound >= 0 &&
                r.NumberEndRound <= r.MaxCountRound && r.CountEliminationEnemy >= 0 && r.CountEliminationEnemy < r.CountMaxPlayer &&
                static_cast<std::int32_t>(r.EleminatedEnemyRating.size()) <= r.CountEliminationEnemy &&
                std::all_of(r.EleminatedEnemyRating.begin(), r.EleminatedEnemyRating.end(), ratingOk) &&
                ratingOk(r.EleminatedByPlayerWithRating),
            Code::ErrorParams, "implausible result");
    // The room must be one the lobby listed, whose match began, with the player in its seats.
    std::shared_ptr<StoredLobbyRoom> room;
    for (const LobbyRoom& row : store_.LobbyRooms(nowUnix())) {
      if (row.Id == r.RoomId.ToString()) room = JsonSerialization::Deserialization<std::shared_ptr<StoredLobbyRoom>>(row.Json);
    }
    Require(room && room->Info && room->Started, Code::NoRoom, "no such match in the lobby");
    const auto& seats = room->Info->Players;
    Require(seats && std::any_of(seats->begin(), seats->end(), [&](const auto& p) { return p && p->IdPlayer == r.PlayerId; }),
            Code::ErrorParams, "the player has no seat in the room");
    Require(r.CountMaxPlayer == room->Info->MaxPlayers, Code::ErrorParams, "not the room's player count");
    Require(!room->IsTest, Code::WrongRequest, "a test room pays nothing");
    auto account = store_.FindAccount(r.PlayerId.ToString());
    Require(account.has_value(), Code::ErrorParams, "no such player");
    Session player{account->PlayerId, account->Role};
    auto reward = std::make_shared<Wire::AppliedMetaReward>();
    // The same reward a place and the eliminations bring in a single-player match.
    reward->Gold = (r.CountMaxPlayer - r.Place) * 10 + r.CountEliminationEnemy * 5;
    auto rank = std::make_shared<CommonsEntity::MetaGame::RankResult>();
    bool applied = false;
    // One result per player and room: its mark is used up in the profile's transaction (with
    // the store's used receipts), so a second report of it finds it taken.
    const std::string battle = "pvp-result:" + r.RoomId.ToString() + ":" + player.PlayerId;
    auto meta = Mutate(
        player,
        [&](PlayerMeta& m, IProfileTransaction& tx) {
          if (!tx.ConsumeReceipt(battle)) return false;
          rank->StartELO = m.EloRating;
          const std::int32_t change = PvpRatingChange(m.EloRating, r);
          m.EloRating = AddClamped(m.EloRating, change);
          rank->ResultELO = m.EloRating;
          rank->IncELO = m.EloRating - rank->StartELO;
          reward->EloRating = rank->IncELO;
          m.Gold = AddClamped(m.Gold, reward->Gold);
          // On the multiplayer boards a place is worth a point for every player behind it.
          AddMatchPoints(m, tx, CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer, r.CountMaxPlayer - r.Place);
          return true;
        },
        &applied);
    Require(applied, Code::MisbehaveError, "the result was applied before");
    auto reply = std::make_shared<Wire::SendPvpResultResponse>();
    reply->AppliedMetaReward = reward;
    reply->RankResult = rank;
    reply->PlayerMeta = meta;
    return reply;
  });
}

}  // namespace Torvane::MetaServer
