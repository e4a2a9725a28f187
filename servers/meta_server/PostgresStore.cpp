#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "meta_server/MetaStore.h"

namespace Torvane::MetaServer {

namespace {

// A failed statement, with the server's five-character state code (empty when the connection
// itself failed).
class PgError : public std::runtime_error {
 public:
  PgError(const std::string& what, std::string state) : std::runtime_error("store: " + what), state_(std::move(state)) {}
  const std::string& State() const { return state_; }
  // Two transactions met in a way the server undid one of: running it again succeeds.
  bool Retryable() const { return state_ == "40001" || state_ == "40P01"; }

 private:
  std::string state_;
};

// What a statement answered: its rows, read as text, and how many rows it changed.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result, &PQclear) {}
  int Rows() const { return PQntuples(result_.get()); }
  std::string Text(int row, int column) const {
    return std::string(PQgetvalue(result_.get(), row, column), static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
  }
  std::int64_t Int(int row, int column) const { return std::stoll(Text(row, column)); }
  bool Null(int row, int column) const { return PQgetisnull(result_.get(), row, column) != 0; }
  std::int64_t Changed() const {
    const char* n = PQcmdTuples(result_.get());
    return n && *n ? std::stoll(n) : 0;
  }

 private:
  std::unique_ptr<PGresult, decltype(&PQclear)> result_;
};

// A bound statement's values, as the text the server parses them from.
class Values {
 public:
  Values() = default;
  Values(std::initializer_list<std::string> texts) : texts_(texts) {}
  Values& Add(std::string text) {
    texts_.push_back(std::move(text));
    return *this;
  }
  Values& Add(std::int64_t number) { return Add(std::to_string(number)); }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

std::string Num(std::int64_t value) { return std::to_string(value); }

// Runs one statement on the connection; every value is bound, none is ever part of the text.
Result Run(PGconn* conn, const char* sql, const Values& values = {}) {
  std::vector<const char*> params;
  params.reserve(values.Texts().size());
  for (const std::string& text : values.Texts()) params.push_back(text.c_str());
  PGresult* raw = PQexecParams(conn, sql, static_cast<int>(params.size()), nullptr, params.data(), nullptr, nullptr, 0);
  Result result(raw);
  const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    throw PgError(PQerrorMessage(conn), state ? state : "");
  }
  return result;
}

// The schema, one step per version: a store made by an earlier server is brought up to this
// one's by the steps it has not yet had, each in its own transaction.
constexpr const char* kSchemaSteps[] = {
    // 1: the first schema.
    "CREATE TABLE accounts(id TEXT PRIMARY KEY, salt TEXT NOT NULL, digest TEXT NOT NULL, role INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE profiles(player TEXT PRIMARY KEY REFERENCES accounts(id), json TEXT NOT NULL);"
    "CREATE TABLE sessions(digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts(id), expires BIGINT NOT NULL,"
    " seq BIGSERIAL NOT NULL);"
    "CREATE INDEX sessions_player ON sessions(player, expires);"
    "CREATE INDEX sessions_expires ON sessions(expires);"
    "CREATE TABLE battles(id TEXT PRIMARY KEY, player TEXT NOT NULL, kind TEXT NOT NULL, issued BIGINT NOT NULL,"
    " finished BOOLEAN NOT NULL);"
    "CREATE INDEX battles_open ON battles(player, kind) WHERE NOT finished;"
    "CREATE TABLE receipts(id TEXT PRIMARY KEY, player TEXT NOT NULL);"
    "CREATE TABLE lobby(id TEXT PRIMARY KEY, json TEXT NOT NULL, expires BIGINT NOT NULL, made BIGSERIAL NOT NULL);"
    "CREATE INDEX lobby_made ON lobby(made);"
    "CREATE TABLE lands(player TEXT PRIMARY KEY REFERENCES accounts(id), json TEXT NOT NULL, rank INTEGER NOT NULL);"
    "CREATE INDEX lands_rank ON lands(rank);"
    "CREATE TABLE journey_results(level TEXT NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY(level, player));"
    "CREATE INDEX journey_results_rank ON journey_results(level, score DESC, player);"
    "CREATE TABLE board_scores(board TEXT NOT NULL, period TEXT NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL,"
    " score INTEGER NOT NULL, PRIMARY KEY(board, period, player));"
    "CREATE INDEX board_scores_rank ON board_scores(board, period, score DESC, player);"
    "CREATE TABLE announcements(seq BIGSERIAL PRIMARY KEY, room TEXT NOT NULL, creator TEXT NOT NULL, id TEXT NOT NULL,"
    " json TEXT NOT NULL, expires BIGINT NOT NULL, closing BOOLEAN NOT NULL);"
    "CREATE INDEX announcements_room ON announcements(room);"
    "CREATE INDEX announcements_expires ON announcements(expires);"
    "CREATE TABLE acknowledged(player TEXT NOT NULL, id TEXT NOT NULL, expires BIGINT NOT NULL, PRIMARY KEY(player, id));"
    "CREATE TABLE store_state(key TEXT PRIMARY KEY, value BIGINT NOT NULL);"
    "CREATE TABLE analytics_batches(id TEXT PRIMARY KEY, received BIGINT NOT NULL);"
    "CREATE TABLE analytics_events(seq BIGSERIAL PRIMARY KEY, batch TEXT NOT NULL, name TEXT NOT NULL,"
    " parameters TEXT NOT NULL);"
    "CREATE INDEX analytics_events_name ON analytics_events(name);"
    "CREATE TABLE crash_reports(id TEXT PRIMARY KEY, json TEXT NOT NULL, received BIGINT NOT NULL, seq BIGSERIAL NOT NULL);"
    "CREATE TABLE match_logs(seq BIGSERIAL PRIMARY KEY, player TEXT NOT NULL, turn INTEGER NOT NULL, phase INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, data TEXT NOT NULL, received BIGINT NOT NULL);"
    "CREATE INDEX match_logs_player ON match_logs(player, seq);",
};

// Keys of the transaction-scoped advisory locks that keep processes apart where no row can:
// the schema's upgrade, the lobby's list, the message board and the one-time leaderboard index.
enum LockKey : std::int64_t { kSchemaLock = 0x546f7276, kLobbyLock, kMessagesLock, kIndexLock };

// Open connections to the database, each used by one thread at a time; made as they are
// needed, up to a bound, so a call waits only when every one is busy. A connection found broken
// is reset before it is handed out again.
class ConnectionPool {
 public:
  ConnectionPool(std::string conninfo, std::size_t max) : conninfo_(std::move(conninfo)), max_(std::max<std::size_t>(max, 1)) {}
  ~ConnectionPool() {
    for (PGconn* conn : all_) PQfinish(conn);
  }
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  class Lease {
   public:
    Lease(ConnectionPool& pool, PGconn* conn) : pool_(pool), conn_(conn) {}
    ~Lease() { pool_.Return(conn_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PGconn* Conn() const { return conn_; }

   private:
    ConnectionPool& pool_;
    PGconn* conn_;
  };

  Lease Take() {
    std::unique_lock lock(mutex_);
    while (free_.empty() && all_.size() >= max_) returned_.wait(lock);
    PGconn* conn = nullptr;
    if (!free_.empty()) {
      conn = free_.back();
      free_.pop_back();
    } else {
      lock.unlock();
      conn = Open();
      lock.lock();
      all_.push_back(conn);
      return Lease(*this, conn);
    }
    lock.unlock();
    if (PQstatus(conn) != CONNECTION_OK) {
      PQreset(conn);
      if (PQstatus(conn) != CONNECTION_OK) {
        const std::string error = PQerrorMessage(conn);
        Return(conn);
        throw PgError("cannot reach the database: " + error, "");
      }
    }
    return Lease(*this, conn);
  }

  PGconn* Open() const {
    PGconn* conn = PQconnectdb(conninfo_.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
      const std::string error = PQerrorMessage(conn);
      PQfinish(conn);
      throw PgError("cannot reach the database: " + error, "");
    }
    // Notices (an index that exists, ...) are the server's business, not the log's.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    return conn;
  }

 private:
  void Return(PGconn* conn) {
    {
      std::lock_guard lock(mutex_);
      free_.push_back(conn);
    }
    returned_.notify_one();
  }
  std::string conninfo_;
  std::size_t max_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<PGconn*> all_;
  std::vector<PGconn*> free_;
};

// BEGIN ... COMMIT on one connection, rolled back unless committed.
class Transaction {
 public:
  Transaction(PGconn* conn, const char* begin = "BEGIN") : conn_(conn) { Run(conn_, begin); }
  ~Transaction() {
    if (!done_) PQclear(PQexec(conn_, "ROLLBACK"));
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    done_ = true;
    Run(conn_, "COMMIT");
  }
  void Lock(LockKey key) { Run(conn_, "SELECT pg_advisory_xact_lock($1)", {Num(key)}); }

 private:
  PGconn* conn_;
  bool done_ = false;
};

std::optional<std::string> ReadLands(PGconn* conn, const std::string& playerId, bool forUpdate) {
  Result r = Run(conn, forUpdate ? "SELECT json FROM lands WHERE player = $1 FOR UPDATE" : "SELECT json FROM lands WHERE player = $1",
                 {playerId});
  if (r.Rows() == 0) return std::nullopt;
  return r.Text(0, 0);
}

// A profile change inside its transaction: the profile's row is locked already; lands of
// other players are locked as they are first touched.
class PgTx : public IProfileTransaction {
 public:
  PgTx(PGconn* conn, std::string playerId) : conn_(conn), player_(std::move(playerId)) {}
  bool ConsumeBattle(const std::string& battleId, const std::string& kind) override {
    return Run(conn_, "UPDATE battles SET finished = TRUE WHERE id = $1 AND player = $2 AND kind = $3 AND NOT finished",
               {battleId, player_, kind})
               .Changed() == 1;
  }
  std::optional<std::int64_t> OpenBattleIssued(const std::string& battleId, const std::string& kind) override {
    Result r = Run(conn_, "SELECT issued FROM battles WHERE id = $1 AND player = $2 AND kind = $3 AND NOT finished",
                   {battleId, player_, kind});
    if (r.Rows() == 0) return std::nullopt;
    return r.Int(0, 0);
  }
  void FinishOpenBattles(const std::string& kind) override {
    Run(conn_, "UPDATE battles SET finished = TRUE WHERE player = $1 AND kind = $2 AND NOT finished", {player_, kind});
  }
  void IssueBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    IssueBattleTo(player_, battleId, kind, unixSeconds);
  }
  bool ReopenBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    return Run(conn_,
               "INSERT INTO battles(id, player, kind, issued, finished) VALUES($1, $2, $3, $4, FALSE) "
               "ON CONFLICT(id) DO UPDATE SET finished = FALSE, issued = $4 "
               "WHERE battles.player = $2 AND battles.kind = $3",
               {battleId, player_, kind, Num(unixSeconds)})
               .Changed() == 1;
  }
  bool ConsumeReceipt(const std::string& receiptId) override {
    return Run(conn_, "INSERT INTO receipts(id, player) VALUES($1, $2) ON CONFLICT DO NOTHING", {receiptId, player_}).Changed() == 1;
  }
  std::optional<std::string> LoadLands(const std::string& playerId) override {
    LockLandsOf(playerId);
    return ReadLands(conn_, playerId, false);
  }
  void SaveLands(const std::string& playerId, const std::string& json, std::int32_t ownerRank) override {
    LockLandsOf(playerId);
    Run(conn_,
        "INSERT INTO lands(player, json, rank) VALUES($1, $2, $3) "
        "ON CONFLICT(player) DO UPDATE SET json = $2, rank = $3",
        {playerId, json, Num(ownerRank)});
  }
  // An id in use is refused with an exception, and the transaction stays usable: nothing is
  // kept of it unless the change goes on and answers true.
  void IssueBattleTo(const std::string& playerId, const std::string& battleId, const std::string& kind,
                     std::int64_t unixSeconds) override {
    if (Run(conn_,
            "INSERT INTO battles(id, player, kind, issued, finished) VALUES($1, $2, $3, $4, FALSE) ON CONFLICT DO NOTHING",
            {battleId, playerId, kind, Num(unixSeconds)})
            .Changed() != 1)
      throw std::runtime_error("store: battle id in use");
  }
  void SaveJourneyResult(const std::string& level, std::int32_t score, const std::string& name) override {
    SaveJourneyResultOf(player_, level, score, name);
  }
  void SaveJourneyResultOf(const std::string& player, const std::string& level, std::int32_t score, const std::string& name) {
    Run(conn_,
        "INSERT INTO journey_results(level, player, name, score) VALUES($1, $2, $3, $4) "
        "ON CONFLICT(level, player) DO UPDATE SET name = $3, score = $4",
        {level, player, name, Num(score)});
  }
  void RenameJourneyResults(const std::string& name) override {
    Run(conn_, "UPDATE journey_results SET name = $2 WHERE player = $1", {player_, name});
    Run(conn_, "UPDATE board_scores SET name = $2 WHERE player = $1", {player_, name});
  }
  void RecordLeaderboardScore(const std::string& board, const std::string& period, std::int32_t score, bool add,
                              const std::string& name) override {
    // Points added stop at the 32-bit maximum, as the profile's counters do.
    Run(conn_,
        add ? "INSERT INTO board_scores(board, period, player, name, score) VALUES($1, $2, $3, $4, $5) "
              "ON CONFLICT(board, period, player) DO UPDATE SET name = $4, "
              "score = LEAST(board_scores.score::BIGINT + $5::BIGINT, 2147483647)"
            : "INSERT INTO board_scores(board, period, player, name, score) VALUES($1, $2, $3, $4, $5) "
              "ON CONFLICT(board, period, player) DO UPDATE SET name = $4, score = GREATEST(board_scores.score, $5)",
        {board, period, player_, name, Num(score)});
  }

 private:
  // The lands rows a change touches are locked in one order, by player id: this player's and
  // the other's together when the change first reaches another player's (a raid), so that two
  // raids between the same players wait for each other instead of deadlocking. A change that
  // reaches a third player's lands afterwards may still meet another in a deadlock; the
  // server then undoes one of them, and it runs again.
  void LockLandsOf(const std::string& playerId) {
    if (locked_.count(playerId)) return;
    std::set<std::string> wanted{playerId};
    if (!locked_.count(player_)) wanted.insert(player_);
    for (const std::string& id : wanted) {
      Run(conn_, "SELECT 1 FROM lands WHERE player = $1 FOR UPDATE", {id});
      locked_.insert(id);
    }
  }
  PGconn* conn_;
  std::string player_;
  std::set<std::string> locked_;
};

// The first `top` rows of a ranked table (picked by `where` over the bound keys, $1 upward) by
// score, then by player id, and the row of `player` wherever it stands (once), in place order.
// `table` and `where` are this file's own texts; every value is bound.
std::vector<JourneyRank> ReadRankedRows(PGconn* conn, const std::string& table, const std::string& where,
                                        const std::vector<std::string>& keys, std::size_t top, const std::string& player) {
  // One snapshot: the top rows and the caller's place come from the same state.
  Transaction tx(conn, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
  const std::string next = "$" + std::to_string(keys.size() + 1), after = "$" + std::to_string(keys.size() + 2);
  Values topValues;
  for (const std::string& key : keys) topValues.Add(key);
  topValues.Add(static_cast<std::int64_t>(top));
  std::vector<JourneyRank> rows;
  bool callerSeen = false;
  {
    Result r = Run(conn, ("SELECT player, name, score FROM " + table + " WHERE " + where + " ORDER BY score DESC, player LIMIT " + next).c_str(),
                   topValues);
    for (int i = 0; i < r.Rows(); ++i) {
      rows.push_back(JourneyRank{r.Text(i, 0), r.Text(i, 1), static_cast<std::int32_t>(r.Int(i, 2)), static_cast<std::int64_t>(i + 1)});
      callerSeen |= rows.back().PlayerId == player;
    }
  }
  if (callerSeen || rows.size() < top) {
    tx.Commit();
    return rows;
  }
  Values own;
  for (const std::string& key : keys) own.Add(key);
  own.Add(player);
  Result mine = Run(conn, ("SELECT name, score FROM " + table + " WHERE " + where + " AND player = " + next).c_str(), own);
  if (mine.Rows() == 0) {
    tx.Commit();
    return rows;
  }
  JourneyRank row{player, mine.Text(0, 0), static_cast<std::int32_t>(mine.Int(0, 1)), 0};
  Values above;
  for (const std::string& key : keys) above.Add(key);
  above.Add(static_cast<std::int64_t>(row.Score)).Add(player);
  Result count = Run(conn,
                     ("SELECT COUNT(*) FROM " + table + " WHERE " + where + " AND (score > " + next + " OR (score = " + next +
                      " AND player < " + after + "))")
                         .c_str(),
                     above);
  row.Place = count.Int(0, 0) + 1;
  rows.push_back(row);
  tx.Commit();
  return rows;
}

class PostgresStore : public IMetaStore {
 public:
  static constexpr std::size_t kMatchLogEntriesKept = 5000;
  // A transaction the database undid for meeting another (a serialisation failure or a
  // deadlock) runs again, this many times at most, after a short random wait.
  static constexpr int kAttempts = 8;

  PostgresStore(const std::string& conninfo, std::size_t connections) : pool_(conninfo, connections) { Upgrade(); }

  bool CreateAccount(const Account& account, const std::string& profileJson) override {
    return InTransaction([&](PGconn* conn, Transaction& tx) {
      if (Run(conn, "INSERT INTO accounts(id, salt, digest, role) VALUES($1, $2, $3, $4) ON CONFLICT DO NOTHING",
              {account.PlayerId, account.PasswordSalt, account.PasswordDigest, Num(static_cast<std::int64_t>(account.Role))})
              .Changed() != 1)
        return false;
      Run(conn, "INSERT INTO profiles(player, json) VALUES($1, $2)", {account.PlayerId, profileJson});
      tx.Commit();
      return true;
    });
  }

  std::optional<Account> FindAccount(const std::string& playerId) override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(), "SELECT id, salt, digest, role FROM accounts WHERE id = $1", {playerId});
    if (r.Rows() == 0) return std::nullopt;
    Account a;
    a.PlayerId = r.Text(0, 0);
    a.PasswordSalt = r.Text(0, 1);
    a.PasswordDigest = r.Text(0, 2);
    a.Role = r.Int(0, 3) == 1 ? AccountRole::Developer : AccountRole::Player;
    return a;
  }

  void SetRole(const std::string& playerId, AccountRole role) override {
    auto lease = pool_.Take();
    Run(lease.Conn(), "UPDATE accounts SET role = $2 WHERE id = $1", {playerId, Num(static_cast<std::int64_t>(role))});
  }

  void SaveSession(const std::string& tokenDigest, const std::string& playerId, std::int64_t expiresUnix,
                   std::size_t keepPerPlayer) override {
    InTransaction([&](PGconn* conn, Transaction& tx) {
      // The account's row is the lock that keeps two sign-ins of one player in order.
      Run(conn, "SELECT 1 FROM accounts WHERE id = $1 FOR UPDATE", {playerId});
      Run(conn, "DELETE FROM sessions WHERE expires < $1", {Num(expiresUnix - 2 * 86400 * 30)});
      Run(conn,
          "INSERT INTO sessions(digest, player, expires) VALUES($1, $2, $3) "
          "ON CONFLICT(digest) DO UPDATE SET player = $2, expires = $3, seq = nextval('sessions_seq_seq')",
          {tokenDigest, playerId, Num(expiresUnix)});
      // The newest sessions stay; the oldest beyond them are revoked.
      Run(conn,
          "DELETE FROM sessions WHERE player = $1 AND digest NOT IN "
          "(SELECT digest FROM sessions WHERE player = $1 ORDER BY expires DESC, seq DESC LIMIT $2)",
          {playerId, Num(static_cast<std::int64_t>(std::max<std::size_t>(keepPerPlayer, 1)))});
      tx.Commit();
      return true;
    });
  }

  void RevokeSessions(const std::string& playerId) override {
    auto lease = pool_.Take();
    Run(lease.Conn(), "DELETE FROM sessions WHERE player = $1", {playerId});
  }

  std::optional<std::string> SessionPlayer(const std::string& tokenDigest, std::int64_t nowUnix) override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(), "SELECT player FROM sessions WHERE digest = $1 AND expires > $2", {tokenDigest, Num(nowUnix)});
    if (r.Rows() == 0) return std::nullopt;
    return r.Text(0, 0);
  }

  std::optional<std::string> LoadProfile(const std::string& playerId) override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(), "SELECT json FROM profiles WHERE player = $1 FOR UPDATE", {playerId});
    if (r.Rows() == 0) return std::nullopt;
    return r.Text(0, 0);
  }

  bool UpdateProfile(const std::string& playerId,
                     const std::function<bool(std::string&, IProfileTransaction&)>& change) override {
    // The profile's row is locked for the whole change: another process's change of this
    // player waits for it, and reads it after.
    return InTransaction([&](PGconn* conn, Transaction& tx) {
      Result r = Run(conn, "SELECT json FROM profiles WHERE player = $1 FOR UPDATE", {playerId});
      if (r.Rows() == 0) return false;
      std::string json = r.Text(0, 0);
      PgTx inner(conn, playerId);
      if (!change(json, inner)) return false;
      Run(conn, "UPDATE profiles SET json = $2 WHERE player = $1", {playerId, json});
      tx.Commit();
      return true;
    });
  }

  std::vector<LobbyRoom> LobbyRooms(std::int64_t nowUnix) override {
    auto lease = pool_.Take();
    return ReadLobby(lease.Conn(), nowUnix);
  }

  void ChangeLobby(std::int64_t nowUnix, const std::function<void(std::vector<LobbyRoom>&)>& change) override {
    InTransaction([&](PGconn* conn, Transaction& tx) {
      tx.Lock(kLobbyLock);
      Run(conn, "DELETE FROM lobby WHERE expires <= $1", {Num(nowUnix)});
      std::vector<LobbyRoom> rooms = ReadLobby(conn, nowUnix);
      std::map<std::string, std::pair<std::string, std::int64_t>> before;
      for (const LobbyRoom& room : rooms) before[room.Id] = {room.Json, room.ExpiresUnix};
      change(rooms);
      // Only the rooms the change made or altered are written.
      for (const LobbyRoom& room : rooms) {
        auto found = before.find(room.Id);
        if (found != before.end() && found->second.first == room.Json && found->second.second == room.ExpiresUnix) continue;
        Run(conn,
            "INSERT INTO lobby(id, json, expires) VALUES($1, $2, $3) ON CONFLICT(id) DO UPDATE SET json = $2, expires = $3",
            {room.Id, room.Json, Num(room.ExpiresUnix)});
      }
      tx.Commit();
      return true;
    });
  }

  std::vector<StoredLands> LandsOfRank(std::int32_t ownerRank, const std::string& exceptPlayer, std::size_t limit) override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(), "SELECT player, json FROM lands WHERE rank = $1 AND player <> $2 ORDER BY random() LIMIT $3",
                   {Num(ownerRank), exceptPlayer, Num(static_cast<std::int64_t>(limit))});
    std::vector<StoredLands> found;
    for (int i = 0; i < r.Rows(); ++i) found.push_back(StoredLands{r.Text(i, 0), r.Text(i, 1)});
    return found;
  }

  std::optional<std::string> LoadLands(const std::string& playerId) override {
    auto lease = pool_.Take();
    return ReadLands(lease.Conn(), playerId, false);
  }

  std::vector<JourneyRank> JourneyLeaderboard(const std::string& level, std::size_t top, const std::string& player) override {
    return Retrying([&] {
      auto lease = pool_.Take();
      return ReadRankedRows(lease.Conn(), "journey_results", "level = $1", {level}, top, player);
    });
  }

  std::vector<JourneyRank> Leaderboard(const std::string& board, const std::string& period, std::size_t top,
                                       const std::string& player) override {
    return Retrying([&] {
      auto lease = pool_.Take();
      return ReadRankedRows(lease.Conn(), "board_scores", "board = $1 AND period = $2", {board, period}, top, player);
    });
  }

  void IndexJourneyResults(const std::function<JourneyRows(const std::string&)>& rowsOf) override {
    InTransaction([&](PGconn* conn, Transaction& tx) {
      tx.Lock(kIndexLock);
      Result done = Run(conn, "SELECT value FROM store_state WHERE key = 'journey_results'");
      if (done.Rows() == 1 && done.Int(0, 0) == 1) return true;
      Result profiles = Run(conn, "SELECT player, json FROM profiles ORDER BY player");
      for (int i = 0; i < profiles.Rows(); ++i) {
        PgTx inner(conn, profiles.Text(i, 0));
        JourneyRows rows = rowsOf(profiles.Text(i, 1));
        for (const auto& [level, score] : rows.Scores) inner.SaveJourneyResult(level, score, rows.Name);
      }
      Run(conn, "INSERT INTO store_state(key, value) VALUES('journey_results', 1) ON CONFLICT(key) DO UPDATE SET value = 1");
      tx.Commit();
      return true;
    });
  }

  void Invite(const std::string& room, const std::string& creator, const StoredMessage& invitation) override {
    InTransaction([&](PGconn* conn, Transaction& tx) {
      tx.Lock(kMessagesLock);
      Purge(conn, invitation.ExpiresTicks);
      Run(conn, "INSERT INTO announcements(room, creator, id, json, expires, closing) VALUES($1, $2, $3, $4, $5, FALSE)",
          {room, creator, invitation.Id, invitation.Json, Num(invitation.ExpiresTicks)});
      tx.Commit();
      return true;
    });
  }

  void WithdrawRoom(const std::string& room, const StoredMessage& closure) override {
    InTransaction([&](PGconn* conn, Transaction& tx) {
      tx.Lock(kMessagesLock);
      Result r = Run(conn, "DELETE FROM announcements WHERE room = $1 AND NOT closing RETURNING creator", {room});
      if (r.Rows() == 0) return true;
      Run(conn, "INSERT INTO announcements(room, creator, id, json, expires, closing) VALUES($1, $2, $3, $4, $5, TRUE)",
          {room, r.Text(0, 0), closure.Id, closure.Json, Num(closure.ExpiresTicks)});
      tx.Commit();
      return true;
    });
  }

  std::vector<StoredMessage> PendingMessages(const std::string& playerId, std::int64_t nowTicks,
                                             const MailboxLimits& limits) override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(),
                   "SELECT id, room, json, expires FROM announcements a WHERE expires >= $2 AND creator <> $1 "
                   "AND NOT EXISTS (SELECT 1 FROM acknowledged k WHERE k.player = $1 AND k.id = a.id) "
                   "ORDER BY seq DESC LIMIT $3",
                   {playerId, Num(nowTicks), Num(static_cast<std::int64_t>(limits.MaxPerPlayer))});
    std::vector<StoredMessage> found;
    for (int i = r.Rows() - 1; i >= 0; --i) found.push_back(StoredMessage{r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Int(i, 3)});
    return found;
  }

  void AcknowledgeMessages(const std::string& playerId, const std::vector<std::string>& ids) override {
    if (ids.empty()) return;
    InTransaction([&](PGconn* conn, Transaction& tx) {
      for (const std::string& id : ids)
        Run(conn,
            "INSERT INTO acknowledged(player, id, expires) "
            "SELECT $1, id, expires FROM announcements WHERE id = $2 LIMIT 1 ON CONFLICT DO NOTHING",
            {playerId, id});
      tx.Commit();
      return true;
    });
  }

  bool SaveAnalyticsBatch(const std::string& batchId, const std::vector<AnalyticsRow>& events, std::int64_t nowUnix) override {
    return InTransaction([&](PGconn* conn, Transaction& tx) {
      if (Run(conn, "INSERT INTO analytics_batches(id, received) VALUES($1, $2) ON CONFLICT DO NOTHING", {batchId, Num(nowUnix)})
              .Changed() != 1)
        return false;
      for (const AnalyticsRow& e : events)
        Run(conn, "INSERT INTO analytics_events(batch, name, parameters) VALUES($1, $2, $3)", {batchId, e.Name, e.Parameters});
      tx.Commit();
      return true;
    });
  }

  std::vector<std::pair<std::string, std::int64_t>> AnalyticsEventCounts() override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(), "SELECT name, COUNT(*) FROM analytics_events GROUP BY name ORDER BY name");
    std::vector<std::pair<std::string, std::int64_t>> counts;
    for (int i = 0; i < r.Rows(); ++i) counts.emplace_back(r.Text(i, 0), r.Int(i, 1));
    return counts;
  }

  bool SaveCrashReport(const std::string& reportId, const std::string& json, std::int64_t nowUnix) override {
    auto lease = pool_.Take();
    return Run(lease.Conn(), "INSERT INTO crash_reports(id, json, received) VALUES($1, $2, $3) ON CONFLICT DO NOTHING",
               {reportId, json, Num(nowUnix)})
               .Changed() == 1;
  }

  std::vector<std::string> CrashReports() override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(), "SELECT json FROM crash_reports ORDER BY received, seq");
    std::vector<std::string> reports;
    for (int i = 0; i < r.Rows(); ++i) reports.push_back(r.Text(i, 0));
    return reports;
  }

  void SaveMatchLog(const std::string& playerId, const StoredMatchLog& entry) override {
    InTransaction([&](PGconn* conn, Transaction& tx) {
      Run(conn, "INSERT INTO match_logs(player, turn, phase, kind, data, received) VALUES($1, $2, $3, $4, $5, $6)",
          {playerId, Num(entry.Turn), Num(entry.Phase), Num(entry.Kind), entry.Data, Num(entry.ReceivedUnix)});
      // A player's log keeps its newest entries: a match adds one per intent, and every match adds on.
      Run(conn,
          "DELETE FROM match_logs WHERE player = $1 AND seq <= (SELECT seq FROM match_logs WHERE player = $1"
          " ORDER BY seq DESC LIMIT 1 OFFSET $2)",
          {playerId, Num(static_cast<std::int64_t>(kMatchLogEntriesKept))});
      tx.Commit();
      return true;
    });
  }

  std::vector<StoredMatchLog> MatchLogs(const std::string& playerId) override {
    auto lease = pool_.Take();
    Result r = Run(lease.Conn(), "SELECT turn, phase, kind, data, received FROM match_logs WHERE player = $1 ORDER BY seq", {playerId});
    std::vector<StoredMatchLog> logs;
    for (int i = 0; i < r.Rows(); ++i)
      logs.push_back(StoredMatchLog{static_cast<std::int32_t>(r.Int(i, 0)), static_cast<std::int32_t>(r.Int(i, 1)),
                                    static_cast<std::int32_t>(r.Int(i, 2)), r.Text(i, 3), r.Int(i, 4)});
    return logs;
  }

 private:
  // Brings the schema up to this server's version, one step at a time, under a lock that
  // keeps processes starting at once apart. A store newer than this server is refused.
  void Upgrade() {
    auto lease = pool_.Take();
    PGconn* conn = lease.Conn();
    Transaction tx(conn);
    tx.Lock(kSchemaLock);
    Run(conn, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    Result r = Run(conn, "SELECT version FROM schema_version");
    std::int64_t version = r.Rows() == 0 ? 0 : r.Int(0, 0);
    if (r.Rows() == 0) Run(conn, "INSERT INTO schema_version(version) VALUES(0)");
    const std::int64_t latest = static_cast<std::int64_t>(std::size(kSchemaSteps));
    if (version > latest)
      throw std::runtime_error("store: the database's schema (version " + Num(version) + ") is newer than this server's (" +
                               Num(latest) + ")");
    for (; version < latest; ++version) {
      // A step holds several statements, so it goes as one simple query (it binds nothing).
      PGresult* step = PQexec(conn, kSchemaSteps[version]);
      Result result(step);
      if (!step || PQresultStatus(step) != PGRES_COMMAND_OK)
        throw PgError("schema step " + Num(version + 1) + ": " + PQerrorMessage(conn), "");
      Run(conn, "UPDATE schema_version SET version = $1", {Num(version + 1)});
    }
    tx.Commit();
  }

  // Runs `body` in a transaction on a pooled connection (the body commits it); runs it again
  // when the database undid it for meeting another.
  template <class Body>
  bool InTransaction(Body&& body) {
    return Retrying([&] {
      auto lease = pool_.Take();
      Transaction tx(lease.Conn());
      return body(lease.Conn(), tx);
    });
  }

  template <class Body>
  std::invoke_result_t<Body&> Retrying(Body&& body) {
    thread_local std::minstd_rand random(std::random_device{}());
    for (int attempt = 1;; ++attempt) {
      try {
        return body();
      } catch (const PgError& e) {
        if (!e.Retryable() || attempt >= kAttempts) throw;
      }
      std::uniform_int_distribution<int> wait(1, 4 << attempt);
      std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
    }
  }

  // Drops the announcements and acknowledgements long void by the time a message made now is
  // (`expiresTicks`): every announcement lives less than the margin.
  static void Purge(PGconn* conn, std::int64_t expiresTicks) {
    constexpr std::int64_t kMarginTicks = 3600LL * 10000000LL;
    Run(conn, "DELETE FROM announcements WHERE expires < $1", {Num(expiresTicks - kMarginTicks)});
    Run(conn, "DELETE FROM acknowledged WHERE expires < $1", {Num(expiresTicks - kMarginTicks)});
  }

  static std::vector<LobbyRoom> ReadLobby(PGconn* conn, std::int64_t nowUnix) {
    Result r = Run(conn, "SELECT id, json, expires FROM lobby WHERE expires > $1 ORDER BY made", {Num(nowUnix)});
    std::vector<LobbyRoom> rooms;
    for (int i = 0; i < r.Rows(); ++i) rooms.push_back(LobbyRoom{r.Text(i, 0), r.Text(i, 1), r.Int(i, 2)});
    return rooms;
  }

  ConnectionPool pool_;
};

}  // namespace

std::unique_ptr<IMetaStore> OpenPostgresStore(const std::string& conninfo, std::size_t connections) {
  // A password in the connection text would sit on the command line and in the process list;
  // libpq reads it from its password file (PGPASSFILE, ~/.pgpass, owner-only) instead.
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
  if (!options) {
    std::string text = error ? error : "cannot be read";
    PQfreemem(error);
    throw std::runtime_error("store: the database's connection text " + text);
  }
  bool password = false;
  for (PQconninfoOption* o = options; o->keyword; ++o)
    if (std::string(o->keyword) == "password" && o->val && *o->val) password = true;
  PQconninfoFree(options);
  if (password)
    throw std::runtime_error("store: the connection text holds a password; put it in the password file (PGPASSFILE) instead");
  return std::make_unique<PostgresStore>(conninfo, connections);
}

}  // namespace Torvane::MetaServer
