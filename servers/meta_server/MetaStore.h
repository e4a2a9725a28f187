#pragma once
// The meta server's storage: accounts, sessions, profiles, issued battles, used purchase
// receipts, the lobby, lands, the journey and game-mode leaderboards, and the invitations to open rooms. The server keeps no state outside it, so several server processes can serve one
// store. Every change of a profile runs in one transaction together with the battle or receipt
// it consumes: a profile is never torn and a battle or receipt is never used twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Torvane::MetaServer {

enum class AccountRole { Player, Developer };

struct Account {
  std::string PlayerId;
  // Salt and digest of the account password (never the password).
  std::string PasswordSalt;
  std::string PasswordDigest;
  AccountRole Role = AccountRole::Player;
};

// A room of the PvP lobby as the store keeps it: its id, the service's text of it, and when it
// leaves the lobby.
struct LobbyRoom {
  std::string Id;
  std::string Json;
  std::int64_t ExpiresUnix = 0;
};

// A message waiting for a player: its id, the room it invites to (empty for other messages),
// the message as the wire writes it, and the message clock's ticks after which it is void.
struct StoredMessage {
  std::string Id;
  std::string Room;
  std::string Json;
  std::int64_t ExpiresTicks = 0;
};

// The bounds of the players' messages.
struct MailboxLimits {
  // A player is answered at most this many messages, the newest.
  std::size_t MaxPerPlayer = 32;
};

// One row of a journey level's leaderboard.
struct JourneyRank {
  std::string PlayerId;
  std::string Name;
  std::int32_t Score = 0;
  std::int64_t Place = 0;  // from 1: by score, then by player id
};

// One analytics event as stored: its name and its parameters as the service writes them.
struct AnalyticsRow {
  std::string Name;
  std::string Parameters;
};

// One entry of a player's match log: turn, phase and kind as the client sent them, and the
// logged object's text.
struct StoredMatchLog {
  std::int32_t Turn = 0;
  std::int32_t Phase = 0;
  std::int32_t Kind = 0;
  std::string Data;
  std::int64_t ReceivedUnix = 0;
};

// What one profile transaction may do besides changing the profile text.
class IProfileTransaction {
 public:
  virtual ~IProfileTransaction() = default;
  // Marks a battle this player was issued as finished; false when it is unknown, another
  // player's, of another kind, or finished already.
  virtual bool ConsumeBattle(const std::string& battleId, const std::string& kind) = 0;
  virtual void IssueBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) = 0;
  // When this player's battle of this kind was issued (Unix seconds); none when it is unknown,
  // another player's, of another kind, or finished.
  virtual std::optional<std::int64_t> OpenBattleIssued(const std::string& battleId, const std::string& kind) = 0;
  // Marks every battle of this kind this player has open as finished.
  virtual void FinishOpenBattles(const std::string& kind) = 0;
  // Issues the battle, or opens it again when this player had it of this kind before (a level
  // played once more); false when the id is another player's or of another kind.
  virtual bool ReopenBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) = 0;
  // Records a purchase receipt as used; false when it was used before.
  virtual bool ConsumeReceipt(const std::string& receiptId) = 0;
  // A player's raid lands (the service's text of them), this player's or another's, read and
  // written inside this transaction; none before they were first written. `ownerRank` is the
  // owner's rank, which the search for lands to raid goes by.
  virtual std::optional<std::string> LoadLands(const std::string& playerId) = 0;
  virtual void SaveLands(const std::string& playerId, const std::string& json, std::int32_t ownerRank) = 0;
  // Issues a battle to another player (a developer's test raid).
  virtual void IssueBattleTo(const std::string& playerId, const std::string& battleId, const std::string& kind,
                             std::int64_t unixSeconds) = 0;
  // This player's passed journey level `level` scored `score` (the leaderboard's row, kept
  // beside the profile), under the player's name.
  virtual void SaveJourneyResult(const std::string& level, std::int32_t score, const std::string& name) = 0;
  // The player's name changed: its leaderboard rows show the new one.
  virtual void RenameJourneyResults(const std::string& name) = 0;
  // The player's row on a game-mode leaderboard (`board` its key, `period` the month of a
  // monthly board, empty for the others): `add` adds the points to the row's score, otherwise
  // the row keeps the higher of its score and `score`. The row shows the player's name.
  virtual void RecordLeaderboardScore(const std::string& board, const std::string& period, std::int32_t score, bool add,
                                      const std::string& name) = 0;
};

// What the leaderboard rows of one stored profile are: its name and its passed levels' scores.
struct JourneyRows {
  std::string Name;
  std::vector<std::pair<std::string, std::int32_t>> Scores;
};

// One player's stored lands, as the search for lands to raid reads them.
struct StoredLands {
  std::string PlayerId;
  std::string Json;
};

class IMetaStore {
 public:
  virtual ~IMetaStore() = default;
  // Creates the account and its first profile in one transaction; false when the id exists.
  virtual bool CreateAccount(const Account& account, const std::string& profileJson) = 0;
  virtual std::optional<Account> FindAccount(const std::string& playerId) = 0;
  virtual void SetRole(const std::string& playerId, AccountRole role) = 0;
  // Sessions are kept by the digest of their token. The player keeps its newest
  // `keepPerPlayer` sessions; older ones are revoked.
  virtual void SaveSession(const std::string& tokenDigest, const std::string& playerId, std::int64_t expiresUnix,
                           std::size_t keepPerPlayer) = 0;
  virtual std::optional<std::string> SessionPlayer(const std::string& tokenDigest, std::int64_t nowUnix) = 0;
  // Every session of the player ends (its tokens are refused from now on).
  virtual void RevokeSessions(const std::string& playerId) = 0;
  virtual std::optional<std::string> LoadProfile(const std::string& playerId) = 0;
  // Runs `change` on the stored profile text as one transaction; the profile is written when
  // `change` answers true, and nothing of the transaction is kept when it answers false or
  // throws. False when the player has no profile or the change declined. `change` may run a
  // second time on the stored profile when another process changed what it read meanwhile, so
  // it sets (never adds to) what it hands out.
  virtual bool UpdateProfile(const std::string& playerId,
                             const std::function<bool(std::string& profileJson, IProfileTransaction& tx)>& change) = 0;
  // The lobby's rooms not expired at `nowUnix`, in the order they were made.
  virtual std::vector<LobbyRoom> LobbyRooms(std::int64_t nowUnix) = 0;
  // Runs `change` on the lobby's live rooms inside one transaction (expired ones are dropped
  // first); `change` may alter rooms and append new ones, and every room it leaves in the list
  // is written. Nothing is kept when it throws.
  virtual void ChangeLobby(std::int64_t nowUnix, const std::function<void(std::vector<LobbyRoom>& rooms)>& change) = 0;
  // Up to `limit` players' lands whose owner has the rank, other than `exceptPlayer`, in a
  // random order.
  virtual std::vector<StoredLands> LandsOfRank(std::int32_t ownerRank, const std::string& exceptPlayer, std::size_t limit) = 0;
  virtual std::optional<std::string> LoadLands(const std::string& playerId) = 0;
  // The leaderboard of a journey level: its first `top` rows and the row of `player` wherever
  // it stands (once), in place order.
  virtual std::vector<JourneyRank> JourneyLeaderboard(const std::string& level, std::size_t top, const std::string& player) = 0;
  // The leaderboard of a game mode (`board` and `period` as RecordLeaderboardScore's), read
  // as the journey's: its first `top` rows and the row of `player` wherever it stands.
  virtual std::vector<JourneyRank> Leaderboard(const std::string& board, const std::string& period, std::size_t top,
                                               const std::string& player) = 0;
  // Fills the leaderboard rows from the stored profiles once, for a store made before they
  // were kept (`rows` reads one profile's; an unreadable profile has none).
  virtual void IndexJourneyResults(const std::function<JourneyRows(const std::string& profileJson)>& rows) = 0;

  // Players' messages: the invitations to open rooms, read as a query of them. Each change is
  // one transaction; reading writes nothing.
  // Announces `room` by its creator to every other player until the message's expiry.
  virtual void Invite(const std::string& room, const std::string& creator, const StoredMessage& invitation) = 0;
  // The room takes nobody any more: its invitation goes, and `closure` (that it closed) is
  // announced in its place, to the same players. Nothing when the room has no invitation.
  virtual void WithdrawRoom(const std::string& room, const StoredMessage& closure) = 0;
  // The messages for this player not void at `nowTicks` nor acknowledged, oldest first.
  virtual std::vector<StoredMessage> PendingMessages(const std::string& playerId, std::int64_t nowTicks,
                                                     const MailboxLimits& limits) = 0;
  // The player has the messages with these ids.
  virtual void AcknowledgeMessages(const std::string& playerId, const std::vector<std::string>& ids) = 0;

  // Diagnostics. Analytics events and crash reports are kept without the account that sent
  // them; a batch or report id seen before stores nothing (false), so a resend is harmless.
  virtual bool SaveAnalyticsBatch(const std::string& batchId, const std::vector<AnalyticsRow>& events,
                                  std::int64_t nowUnix) = 0;
  // Each event name with the number of its stored events, by name.
  virtual std::vector<std::pair<std::string, std::int64_t>> AnalyticsEventCounts() = 0;
  virtual bool SaveCrashReport(const std::string& reportId, const std::string& json, std::int64_t nowUnix) = 0;
  // The stored crash reports (the service's text of them), oldest first.
  virtual std::vector<std::string> CrashReports() = 0;
  // A player's match log entry, kept for the developer tools; a player's entries in the order
  // they came.
  virtual void SaveMatchLog(const std::string& playerId, const StoredMatchLog& entry) = 0;
  virtual std::vector<StoredMatchLog> MatchLogs(const std::string& playerId) = 0;
};

// The embedded store: one SQLite file in write-ahead-log mode, opened by each process, with one
// writing connection and a pool of reading ones (reads never wait for a write). A new file is
// made readable by its owner only.
std::unique_ptr<IMetaStore> OpenSqliteStore(const std::string& file);

// The store for many machines: a PostgreSQL database reached through `conninfo` (libpq's
// connection text, which may not hold a password: libpq reads that from its password file),
// with up to `connections` open connections. Several server processes may serve one database:
// a profile's change holds its row's lock, and a change the database undoes for meeting
// another (a serialisation failure, a deadlock) runs again. The schema is made, or brought up
// to this server's version, when the store opens.
std::unique_ptr<IMetaStore> OpenPostgresStore(const std::string& conninfo, std::size_t connections);

}  // namespace Torvane::MetaServer
