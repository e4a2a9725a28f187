/*
 * Keeps accounts, profiles, sessions, battles, lobby rooms, leaderboards, messages and diagnostics
 * in one SQLite file. Writes go through a single connection guarded by a mutex, reads borrow a
 * connection from a bounded pool, and a background thread with its own connection copies the
 * write-ahead log into the file. A profile change first runs against the read pool with its steps
 * recorded; the steps are then replayed under the write lock, and the change is run again there if
 * any answer differs. Failures of SQLite surface as std::runtime_error, and an open transaction is
 * rolled back as the exception passes.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "meta_server/MetaStore.h"

namespace Torvane::MetaServer {

namespace {

// Owns one prepared statement and turns SQLite's result codes into exceptions. Parameters count
// from 1, columns from 0. It must be destroyed before its connection is closed or lent to another
// thread, which is why callers declare it after the lease or transaction.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // When preparing fails SQLite leaves the handle null, and a throwing constructor runs no
    // destructor, so nothing is left to finalize.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be passed and
    // die before Step.
    Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
  }
  // True while a row is there.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    // An INSERT, UPDATE or DELETE without a result set does all its work in the first Step, which
    // then answers false; writers therefore ignore the result.
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
  }
  std::string Text(int column) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its size. Using the count keeps embedded zero bytes; an SQL NULL becomes an empty
    // string.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  // An SQL NULL reads as 0.
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  // Ready to be bound and stepped again.
  void Reset() {
    // SQLite refuses to bind to a statement that has been stepped and not reset, so a loop that
    // reuses one must come through here after each Step. Clearing the bindings keeps a value of
    // one row from leaking into the next.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs one or more statements that need no parameters and return no rows of interest.
void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is SQLite's allocation: it is copied and freed before the throw, or it would
    // leak.
    std::string text = error ? error : "unknown";
    sqlite3_free(error);
    throw std::runtime_error("store: " + text);
  }
}

// BEGIN IMMEDIATE ... COMMIT, rolled back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so what is read inside cannot be changed by
  // another writer before the commit. If another process holds the lock, this waits for the
  // connection's busy timeout and then throws.
  explicit Transaction(sqlite3* db) : db_(db) { Exec(db_, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // Calls SQLite directly and drops the result, because Exec could throw and an exception
    // leaving a destructor ends the process.
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    Exec(db_, "COMMIT");
    // Set only after COMMIT succeeded; when it throws, the destructor still rolls back.
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool done_ = false;
};

// Shared by the pool's readers and the write transaction, so the caller picks the connection and
// with it the state that is seen.
std::optional<std::string> ReadLands(sqlite3* db, const std::string& playerId) {
  Statement s(db, "SELECT json FROM lands WHERE player = ?1");
  s.Bind(1, playerId);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

// Does a player's steps directly on the writing connection. It neither begins nor commits: the
// caller must hold the write mutex and an open Transaction, and all steps stand or fall with that
// transaction.
class SqliteTx : public IProfileTransaction {
 public:
  SqliteTx(sqlite3* db, std::string playerId) : db_(db), player_(std::move(playerId)) {}
  bool ConsumeBattle(const std::string& battleId, const std::string& kind) override {
    // The condition on finished = 0 makes a battle count once: the first call changes one row and
    // answers true, a second changes none and answers false. A wrong player or kind changes none
    // either.
    Statement s(db_, "UPDATE battles SET finished = 1 WHERE id = ?1 AND player = ?2 AND kind = ?3 AND finished = 0");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind).Step();
    // Reads the count of the statement just run on this connection, which holds only because the
    // write mutex keeps other writes from slipping in between.
    return sqlite3_changes(db_) == 1;
  }
  std::optional<std::int64_t> OpenBattleIssued(const std::string& battleId, const std::string& kind) override {
    // Looks without consuming: the battle stays open, and a finished or foreign one answers
    // nullopt.
    Statement s(db_, "SELECT issued FROM battles WHERE id = ?1 AND player = ?2 AND kind = ?3 AND finished = 0");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
  }
  void FinishOpenBattles(const std::string& kind) override {
    Statement s(db_, "UPDATE battles SET finished = 1 WHERE player = ?1 AND kind = ?2 AND finished = 0");
    s.Bind(1, player_).Bind(2, kind).Step();
  }
  void IssueBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    // The id is the primary key, so one that was issued before makes Step throw rather than
    // replace the older battle.
    Statement s(db_, "INSERT INTO battles(id, player, kind, issued, finished) VALUES(?1, ?2, ?3, ?4, 0)");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind).Bind(4, unixSeconds).Step();
  }
  bool ReopenBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    Statement s(db_,
                "INSERT INTO battles(id, player, kind, issued, finished) VALUES(?1, ?2, ?3, ?4, 0) "
                "ON CONFLICT(id) DO UPDATE SET finished = 0, issued = ?4 WHERE player = ?2 AND kind = ?3");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind).Bind(4, unixSeconds).Step();
    // True for a new id and for one of this player and kind, open or finished. An id held by
    // another player or kind fails the WHERE of the upsert, changes no row and answers false.
    return sqlite3_changes(db_) == 1;
  }
  bool ConsumeReceipt(const std::string& receiptId) override {
    // Receipt ids are unique over all players, so one used by anyone is ignored here and answers
    // false.
    Statement s(db_, "INSERT OR IGNORE INTO receipts(id, player) VALUES(?1, ?2)");
    s.Bind(1, receiptId).Bind(2, player_).Step();
    return sqlite3_changes(db_) == 1;
  }
  std::optional<std::string> LoadLands(const std::string& playerId) override { return ReadLands(db_, playerId); }
  void SaveLands(const std::string& playerId, const std::string& json, std::int32_t ownerRank) override {
    // The upsert keeps one row per player; the rank is stored beside the JSON so that LandsOfRank
    // can search by index without parsing it.
    Statement s(db_,
                "INSERT INTO lands(player, json, rank) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(player) DO UPDATE SET json = ?2, rank = ?3");
    s.Bind(1, playerId).Bind(2, json).Bind(3, static_cast<std::int64_t>(ownerRank)).Step();
  }
  void IssueBattleTo(const std::string& playerId, const std::string& battleId, const std::string& kind,
                     std::int64_t unixSeconds) override {
    // Takes the player as an argument instead of player_, so one player's change can open a battle
    // for another.
    Statement s(db_, "INSERT INTO battles(id, player, kind, issued, finished) VALUES(?1, ?2, ?3, ?4, 0)");
    s.Bind(1, battleId).Bind(2, playerId).Bind(3, kind).Bind(4, unixSeconds).Step();
  }
  void SaveJourneyResult(const std::string& level, std::int32_t score, const std::string& name) override {
    // The given score replaces the stored one even when it is lower, unlike the MAX in
    // RecordLeaderboardScore.
    Statement s(db_,
                "INSERT INTO journey_results(level, player, name, score) VALUES(?1, ?2, ?3, ?4) "
                "ON CONFLICT(level, player) DO UPDATE SET name = ?3, score = ?4");
    s.Bind(1, level).Bind(2, player_).Bind(3, name).Bind(4, static_cast<std::int64_t>(score)).Step();
  }
  void RenameJourneyResults(const std::string& name) override {
    // Both ranked tables hold a copy of the name in each row, so a rename has to reach both or the
    // boards would show different names.
    Statement s(db_, "UPDATE journey_results SET name = ?2 WHERE player = ?1");
    s.Bind(1, player_).Bind(2, name).Step();
    Statement boards(db_, "UPDATE board_scores SET name = ?2 WHERE player = ?1");
    boards.Bind(1, player_).Bind(2, name).Step();
  }
  void RecordLeaderboardScore(const std::string& board, const std::string& period, std::int32_t score, bool add,
                              const std::string& name) override {
    // Points added stop at the 32-bit maximum, as the profile's counters do.
    Statement s(db_, add ? "INSERT INTO board_scores(board, period, player, name, score) VALUES(?1, ?2, ?3, ?4, ?5) "
                           "ON CONFLICT(board, period, player) DO UPDATE SET name = ?4, score = MIN(score + ?5, 2147483647)"
                         : "INSERT INTO board_scores(board, period, player, name, score) VALUES(?1, ?2, ?3, ?4, ?5) "
                           "ON CONFLICT(board, period, player) DO UPDATE SET name = ?4, score = MAX(score, ?5)");
    s.Bind(1, board).Bind(2, period).Bind(3, player_).Bind(4, name).Bind(5, static_cast<std::int64_t>(score)).Step();
  }

 private:
  sqlite3* db_;
  std::string player_;
};

// SQLITE_OPEN_NOMUTEX drops SQLite's own lock per connection, so two threads must never use one at
// the same time. The write mutex, the pool's leases and the checkpoint thread's private connection
// see to that.
sqlite3* OpenConnection(const std::string& file, int flags) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails. Its message is copied before the
    // handle is closed, and closing a null handle does nothing.
    std::string text = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    throw std::runtime_error("store: " + text);
  }
  // A lock held by another connection is waited for up to 5000 ms before a call fails as busy.
  sqlite3_busy_timeout(db, 5000);
  return db;
}

// Reading connections, each used by one thread at a time; made as they are needed, up to a
// bound, so a read waits only when every one is busy.
class ReaderPool {
 public:
  static constexpr std::size_t kMaxReaders = 16;
  explicit ReaderPool(std::string file) : file_(std::move(file)) {}
  // Closes the lent connections too, so no Lease may outlive the pool.
  ~ReaderPool() {
    for (sqlite3* db : all_) sqlite3_close(db);
  }
  // Gives the connection back when it goes out of scope, also on an exception. It cannot be
  // copied, as two copies would return one connection twice; Take can still return it by value,
  // because the object is built in the caller's place.
  class Lease {
   public:
    Lease(ReaderPool& pool, sqlite3* db) : pool_(pool), db_(db) {}
    ~Lease() { pool_.Return(db_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    sqlite3* Db() const { return db_; }

   private:
    ReaderPool& pool_;
    sqlite3* db_;
  };
  Lease Take() {
    // Held through the opening of a new connection as well, so the count of readers cannot pass
    // the bound.
    std::unique_lock lock(mutex_);
    while (free_.empty() && all_.size() >= kMaxReaders) returned_.wait(lock);
    // A returned connection is used again before a new one is opened. With 16 lent out the next
    // caller waits in the loop above, which checks again after each wake.
    if (!free_.empty()) {
      sqlite3* db = free_.back();
      free_.pop_back();
      return Lease(*this, db);
    }
    sqlite3* db = OpenConnection(file_, SQLITE_OPEN_READONLY);
    // Listed only once it is open; a failed opening throws before this and uses up no place.
    all_.push_back(db);
    return Lease(*this, db);
  }

 private:
  void Return(sqlite3* db) {
    {
      std::lock_guard lock(mutex_);
      free_.push_back(db);
    }
    // Notified after the lock is released, so the woken thread does not run straight into it; one
    // connection came back, so one waiter is enough.
    returned_.notify_one();
  }
  std::string file_;
  std::mutex mutex_;
  std::condition_variable returned_;
  // Every connection opened, and the owner of them; free_ holds the ones among them that are not
  // lent out.
  std::vector<sqlite3*> all_;
  std::vector<sqlite3*> free_;
};

// A profile change run outside the write lock: its reads come from a reading connection, and
// what it does is recorded, each step with the outcome it was answered, to be done again inside
// the write transaction. The change holds only when every step has the same outcome there and
// the profile's version is still the one read.
class SpeculativeTx : public IProfileTransaction {
 public:
  SpeculativeTx(ReaderPool& readers, std::string playerId) : readers_(readers), player_(std::move(playerId)) {}
  bool ConsumeBattle(const std::string& battleId, const std::string& kind) override {
    bool open = Exists("SELECT 1 FROM battles WHERE id = ?1 AND player = ?2 AND kind = ?3 AND finished = 0",
                       {battleId, player_, kind});
    // The lambda copies its arguments, since it runs after this call and its strings are gone. Its
    // bool says whether the write transaction gave the same answer as the read here.
    Record([=](SqliteTx& tx) { return tx.ConsumeBattle(battleId, kind) == open; });
    return open;
  }
  std::optional<std::int64_t> OpenBattleIssued(const std::string& battleId, const std::string& kind) override {
    // Reads here see stored data only, not the steps recorded earlier in the same change.
    // Consuming one battle twice answers true both times, but the replay gets false for the
    // second; Replay then fails, and UpdateProfile runs the change again where it does see its own
    // writes.
    std::optional<std::int64_t> issued;
    {
      auto lease = readers_.Take();
      Statement s(lease.Db(), "SELECT issued FROM battles WHERE id = ?1 AND player = ?2 AND kind = ?3 AND finished = 0");
      s.Bind(1, battleId).Bind(2, player_).Bind(3, kind);
      if (s.Step()) issued = s.Int(0);
    }
    Record([=](SqliteTx& tx) { return tx.OpenBattleIssued(battleId, kind) == issued; });
    return issued;
  }
  void FinishOpenBattles(const std::string& kind) override {
    // There is no answer to compare, so the comma expression does the step and reports true.
    Record([=](SqliteTx& tx) { return tx.FinishOpenBattles(kind), true; });
  }
  // An id issued before is refused with an exception, as the write transaction refuses it.
  void IssueBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    IssueBattleTo(player_, battleId, kind, unixSeconds);
  }
  bool ReopenBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    // Only an id held by another player or kind stands in the way; an unknown id and the player's
    // own both succeed, as in SqliteTx.
    bool other = Exists("SELECT 1 FROM battles WHERE id = ?1 AND NOT (player = ?2 AND kind = ?3)", {battleId, player_, kind});
    Record([=](SqliteTx& tx) { return tx.ReopenBattle(battleId, kind, unixSeconds) == !other; });
    return !other;
  }
  bool ConsumeReceipt(const std::string& receiptId) override {
    // The SELECT ignores the player, matching the receipt table's key: a receipt used by someone
    // else is used up for this player too.
    bool used = Exists("SELECT 1 FROM receipts WHERE id = ?1", {receiptId});
    Record([=](SqliteTx& tx) { return tx.ConsumeReceipt(receiptId) == !used; });
    return !used;
  }
  std::optional<std::string> LoadLands(const std::string& playerId) override {
    std::optional<std::string> lands;
    {
      auto lease = readers_.Take();
      lands = ReadLands(lease.Db(), playerId);
    }
    // Compares the whole text, so any change of these lands between the read and the write lock
    // makes the change run again.
    Record([=](SqliteTx& tx) { return tx.LoadLands(playerId) == lands; });
    return lands;
  }
  void SaveLands(const std::string& playerId, const std::string& json, std::int32_t ownerRank) override {
    Record([=](SqliteTx& tx) { return tx.SaveLands(playerId, json, ownerRank), true; });
  }
  void IssueBattleTo(const std::string& playerId, const std::string& battleId, const std::string& kind,
                     std::int64_t unixSeconds) override {
    // Thrown before anything is recorded or written; unless the change catches it, it leaves
    // UpdateProfile with the store untouched.
    if (Exists("SELECT 1 FROM battles WHERE id = ?1", {battleId})) throw std::runtime_error("store: battle id in use");
    Record([=](SqliteTx& tx) {
      // A failed INSERT must become an ordinary mismatch here. In the second run, where SqliteTx
      // is called directly, the same failure leaves as an exception and rolls the transaction
      // back.
      try {
        tx.IssueBattleTo(playerId, battleId, kind, unixSeconds);
        return true;
      } catch (const std::runtime_error&) {
        return false;  // issued meanwhile: the change runs again
      }
    });
  }
  void SaveJourneyResult(const std::string& level, std::int32_t score, const std::string& name) override {
    Record([=](SqliteTx& tx) { return tx.SaveJourneyResult(level, score, name), true; });
  }
  void RenameJourneyResults(const std::string& name) override {
    Record([=](SqliteTx& tx) { return tx.RenameJourneyResults(name), true; });
  }
  void RecordLeaderboardScore(const std::string& board, const std::string& period, std::int32_t score, bool add,
                              const std::string& name) override {
    Record([=](SqliteTx& tx) { return tx.RecordLeaderboardScore(board, period, score, add, name), true; });
  }
  // Does the recorded steps inside the write transaction; false when any had another outcome.
  bool Replay(SqliteTx& tx) const {
    // Keeps the order of the calls, as later steps can depend on earlier ones. After a false the
    // steps already done are still in the transaction, so the caller must roll it back.
    for (const auto& step : steps_)
      if (!step(tx)) return false;
    return true;
  }

 private:
  // The steps stay in memory and are dropped with this object if the change answers false, which
  // is how a refused change writes nothing.
  void Record(std::function<bool(SqliteTx&)> step) { steps_.push_back(std::move(step)); }
  bool Exists(const char* sql, std::initializer_list<std::string> values) {
    auto lease = readers_.Take();
    Statement s(lease.Db(), sql);
    // The values fill ?1 upward in the order of the list.
    int index = 1;
    for (const std::string& value : values) s.Bind(index++, value);
    return s.Step();
  }
  ReaderPool& readers_;
  std::string player_;
  // What the change did, in call order; a step is valid only for the player and the transaction
  // Replay is given.
  std::vector<std::function<bool(SqliteTx&)>> steps_;
};

// A new store file is made readable by its owner only (SQLite gives its log files the same
// mode); an existing one keeps its mode.
void MakeOwnerOnly(const std::string& file) {
  // O_EXCL makes the call fail on an existing file, which leaves its mode alone. This has to run
  // before SQLite opens the path, or SQLite would create the file with its own default mode. Other
  // failures are not reported here; opening the database then meets them.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

// The first `top` rows of a ranked table (a leaderboard's, picked by `where` over the bound
// `keys`, ?1 upward) by score, then by player id, and the row of `player` wherever it stands
// (once), in place order. `table` and `where` are this file's own texts; every value is bound.
std::vector<JourneyRank> ReadRankedRows(sqlite3* db, const std::string& table, const std::string& where,
                                        const std::vector<std::string>& keys, std::size_t top, const std::string& player) {
  // One read transaction: the top rows and the caller's place come from the same state.
  Exec(db, "BEGIN");
  // Ends the read transaction on every way out, so the connection does not go back to the pool
  // with one open. It is declared before the statements and thus runs after they are finalized.
  struct End {
    sqlite3* db;
    ~End() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
  } end{db};
  // The first parameter number after the keys. With two keys it is 3: the limit, the player and
  // the score each use ?3 in their own statement, and the last one adds ?4 for the id.
  const int next = static_cast<int>(keys.size()) + 1;
  auto bindKeys = [&](Statement& s) {
    for (std::size_t i = 0; i < keys.size(); ++i) s.Bind(static_cast<int>(i) + 1, keys[i]);
  };
  std::vector<JourneyRank> rows;
  bool callerSeen = false;
  {
    Statement s(db, ("SELECT player, name, score FROM " + table + " WHERE " + where + " ORDER BY score DESC, player LIMIT ?" +
                     std::to_string(next))
                        .c_str());
    bindKeys(s);
    s.Bind(next, static_cast<std::int64_t>(top));
    while (s.Step()) {
      // The place is taken from the size before the push: the first row gets 1, the second 2.
      rows.push_back(JourneyRank{s.Text(0), s.Text(1), static_cast<std::int32_t>(s.Int(2)), static_cast<std::int64_t>(rows.size() + 1)});
      callerSeen |= rows.back().PlayerId == player;
    }
  }
  // Fewer rows than asked for means the whole board was read, so a caller not among them has no
  // row. With top 0 this does not hold and the caller's row alone is looked up.
  if (callerSeen || rows.size() < top) return rows;
  Statement own(db, ("SELECT name, score FROM " + table + " WHERE " + where + " AND player = ?" + std::to_string(next)).c_str());
  bindKeys(own);
  own.Bind(next, player);
  if (!own.Step()) return rows;
  JourneyRank mine{player, own.Text(0), static_cast<std::int32_t>(own.Int(1)), 0};
  const std::string score = "?" + std::to_string(next), id = "?" + std::to_string(next + 1);
  // Counts the rows that sort before the caller's under the same order as the top list. With a at
  // 90, b and c at 80 and c asking, a and b are counted, so c stands at place 3. Changing one
  // ordering without the other would make places disagree.
  Statement above(db, ("SELECT COUNT(*) FROM " + table + " WHERE " + where + " AND (score > " + score + " OR (score = " + score +
                       " AND player < " + id + "))")
                          .c_str());
  bindKeys(above);
  above.Bind(next, static_cast<std::int64_t>(mine.Score)).Bind(next + 1, player);
  above.Step();
  mine.Place = above.Int(0) + 1;
  rows.push_back(mine);
  return rows;
}

// One object owns the writing connection, the pool and the checkpoint thread. Locks are taken in a
// fixed order, a player's lock before writeMutex_, and no lease is held while either is waited
// for.
class SqliteStore : public IMetaStore {
 public:
  // Newest entries kept per player by SaveMatchLog.
  static constexpr std::size_t kMatchLogEntriesKept = 5000;
  // The pool only stores the path here; its first connection is opened by the first read, when the
  // file and its tables exist.
  explicit SqliteStore(const std::string& file) : readers_(file) {
    MakeOwnerOnly(file);
    db_ = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Write-ahead logging lets the readers go on with the last committed state while a write is
    // under way.
    Exec(db_, "PRAGMA journal_mode=WAL");
    // In write-ahead-log mode a commit at NORMAL is kept through a crash of the process, and
    // the file is never corrupted; a loss of power may take back the last commits. FULL would
    // sync the log on every commit, one disk flush per signed-in change.
    Exec(db_, "PRAGMA synchronous=NORMAL");
    // The log is copied into the file (and synced) by a thread of its own, never by a commit:
    // a sync that waits for a busy disk then holds up no call.
    Exec(db_, "PRAGMA wal_autocheckpoint=0");
    // A setting of the connection, off by default in SQLite builds, so it is needed at each open
    // for the REFERENCES clauses below to be enforced.
    Exec(db_, "PRAGMA foreign_keys=ON");
    // Runs at every start: tables and indexes that exist are left as they are, so an added column
    // would not reach an existing store this way. Accounts are referenced by profiles, sessions
    // and lands and must be inserted first.
    Exec(db_,
         "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, salt TEXT NOT NULL, digest TEXT NOT NULL,"
         " role INTEGER NOT NULL DEFAULT 0);"
         "CREATE TABLE IF NOT EXISTS profiles(player TEXT PRIMARY KEY REFERENCES accounts(id), json TEXT NOT NULL,"
         " version INTEGER NOT NULL DEFAULT 0);"
         "CREATE TABLE IF NOT EXISTS sessions(digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts(id),"
         " expires INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS sessions_player ON sessions(player, expires);"
         "CREATE TABLE IF NOT EXISTS battles(id TEXT PRIMARY KEY, player TEXT NOT NULL, kind TEXT NOT NULL,"
         " issued INTEGER NOT NULL, finished INTEGER NOT NULL);"
         // A single-player start finishes the player's open battles of its kind: found by index.
         "CREATE INDEX IF NOT EXISTS battles_open ON battles(player, kind) WHERE finished = 0;"
         "CREATE TABLE IF NOT EXISTS receipts(id TEXT PRIMARY KEY, player TEXT NOT NULL);"
         "CREATE TABLE IF NOT EXISTS lobby(id TEXT PRIMARY KEY, json TEXT NOT NULL, expires INTEGER NOT NULL,"
         " made INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS lobby_made ON lobby(made);"
         "CREATE TABLE IF NOT EXISTS lands(player TEXT PRIMARY KEY REFERENCES accounts(id), json TEXT NOT NULL,"
         " rank INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS lands_rank ON lands(rank);"
         // The journey leaderboard: a row per player and passed level, ranked by its index.
         "CREATE TABLE IF NOT EXISTS journey_results(level TEXT NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL,"
         " score INTEGER NOT NULL, PRIMARY KEY(level, player));"
         "CREATE INDEX IF NOT EXISTS journey_results_rank ON journey_results(level, score DESC, player);"
         // The game modes' leaderboards: a row per board, period (a monthly board's month) and player.
         "CREATE TABLE IF NOT EXISTS board_scores(board TEXT NOT NULL, period TEXT NOT NULL, player TEXT NOT NULL,"
         " name TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY(board, period, player));"
         "CREATE INDEX IF NOT EXISTS board_scores_rank ON board_scores(board, period, score DESC, player);"
         // Messages to players: the announcements of open rooms (and of their closing), in the
         // order they were made, and which player has which.
         "CREATE TABLE IF NOT EXISTS announcements(seq INTEGER PRIMARY KEY AUTOINCREMENT, room TEXT NOT NULL,"
         " creator TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL, expires INTEGER NOT NULL,"
         " closing INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS announcements_room ON announcements(room);"
         "CREATE INDEX IF NOT EXISTS announcements_expires ON announcements(expires);"
         "CREATE TABLE IF NOT EXISTS acknowledged(player TEXT NOT NULL, id TEXT NOT NULL, expires INTEGER NOT NULL,"
         " PRIMARY KEY(player, id));"
         "CREATE TABLE IF NOT EXISTS store_state(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
         // Earlier stores kept a message row per invited player and every player's last call;
         // invitations live seconds, so what such a store holds of them is dropped.
         "DROP TABLE IF EXISTS messages;"
         "DROP TABLE IF EXISTS invited;"
         "DROP TABLE IF EXISTS inviting_rooms;"
         "DROP TABLE IF EXISTS players_seen;");
    // Diagnostics: analytics batches (their ids, so a resend stores nothing) and events, crash
    // reports, and the players' match logs.
    Exec(db_,
         "CREATE TABLE IF NOT EXISTS analytics_batches(id TEXT PRIMARY KEY, received INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS analytics_events(seq INTEGER PRIMARY KEY AUTOINCREMENT, batch TEXT NOT NULL,"
         " name TEXT NOT NULL, parameters TEXT NOT NULL);"
         "CREATE INDEX IF NOT EXISTS analytics_events_name ON analytics_events(name);"
         "CREATE TABLE IF NOT EXISTS crash_reports(id TEXT PRIMARY KEY, json TEXT NOT NULL, received INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS match_logs(seq INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL,"
         " turn INTEGER NOT NULL, phase INTEGER NOT NULL, kind INTEGER NOT NULL, data TEXT NOT NULL,"
         " received INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS match_logs_player ON match_logs(player, seq);");
    // Opened here and not in the thread, so that a failure reaches the caller as an exception; one
    // escaping the thread would end the process. The thread takes the connection over and closes
    // it.
    sqlite3* checkpointDb = OpenConnection(file, SQLITE_OPEN_READWRITE);
    // Started last, once the tables are made, as it uses this object's mutex, condition variable
    // and flag.
    checkpointer_ = std::thread([this, checkpointDb] { Checkpoint(checkpointDb); });
  }
  ~SqliteStore() override {
    {
      // The flag changes under the mutex, so the thread cannot check it, miss the wake and then
      // sleep.
      std::lock_guard lock(checkpointMutex_);
      stopping_ = true;
    }
    checkpointWake_.notify_all();
    // The thread must be gone before the members it uses are destroyed.
    if (checkpointer_.joinable()) checkpointer_.join();
    sqlite3_close(db_);
  }

  bool CreateAccount(const Account& account, const std::string& profileJson) override {
    // Held for the whole call, because the connection, its transaction and its change count are
    // shared by all writers.
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    {
      Statement s(db_, "INSERT OR IGNORE INTO accounts(id, salt, digest, role) VALUES(?1, ?2, ?3, ?4)");
      s.Bind(1, account.PlayerId).Bind(2, account.PasswordSalt).Bind(3, account.PasswordDigest);
      s.Bind(4, static_cast<std::int64_t>(account.Role)).Step();
      // A taken id is ignored by the INSERT and counts no change; returning here rolls back and
      // leaves the existing account as it was.
      if (sqlite3_changes(db_) != 1) return false;
    }
    {
      // Comes after the account it refers to, and in the same transaction, so no account is stored
      // without a profile. Versions start at 1, which keeps them apart from the -1 StoredVersion
      // gives for a missing profile.
      Statement s(db_, "INSERT INTO profiles(player, json, version) VALUES(?1, ?2, 1)");
      s.Bind(1, account.PlayerId).Bind(2, profileJson).Step();
    }
    tx.Commit();
    return true;
  }

  std::optional<Account> FindAccount(const std::string& playerId) override {
    auto lease = readers_.Take();
    Statement s(lease.Db(), "SELECT id, salt, digest, role FROM accounts WHERE id = ?1");
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    Account a;
    a.PlayerId = s.Text(0);
    a.PasswordSalt = s.Text(1);
    a.PasswordDigest = s.Text(2);
    // Any stored number other than 1 reads as a plain player.
    a.Role = s.Int(3) == 1 ? AccountRole::Developer : AccountRole::Player;
    return a;
  }

  void SetRole(const std::string& playerId, AccountRole role) override {
    std::lock_guard lock(writeMutex_);
    Statement s(db_, "UPDATE accounts SET role = ?2 WHERE id = ?1");
    s.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(role)).Step();
    // No row changed means the id is unknown; that is an exception here, not a quiet no-op.
    if (sqlite3_changes(db_) != 1) throw std::runtime_error("store: no account " + playerId);
  }

  void SaveSession(const std::string& tokenDigest, const std::string& playerId, std::int64_t expiresUnix,
                   std::size_t keepPerPlayer) override {
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    {
      Statement purge(db_, "DELETE FROM sessions WHERE expires < ?1");
      // Deletes sessions whose expiry lies more than 5184000 seconds, or 60 days, before the new
      // one's. With a new expiry of 1760000000 those below 1754816000 go. Expired rows that remain
      // do no harm, as SessionPlayer compares the expiry itself.
      purge.Bind(1, expiresUnix - 2 * 86400 * 30).Step();
    }
    {
      Statement s(db_, "INSERT OR REPLACE INTO sessions(digest, player, expires) VALUES(?1, ?2, ?3)");
      s.Bind(1, tokenDigest).Bind(2, playerId).Bind(3, expiresUnix).Step();
    }
    {
      // The newest sessions stay; the oldest beyond them are revoked.
      Statement s(db_,
                  "DELETE FROM sessions WHERE player = ?1 AND rowid NOT IN "
                  "(SELECT rowid FROM sessions WHERE player = ?1 ORDER BY expires DESC, rowid DESC LIMIT ?2)");
      // At least 1 is kept, since a limit of 0 would delete every session of the player, the one
      // just saved included. Equal expiries are ordered by rowid, so the later insert wins.
      s.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(std::max<std::size_t>(keepPerPlayer, 1))).Step();
    }
    tx.Commit();
  }

  void RevokeSessions(const std::string& playerId) override {
    std::lock_guard lock(writeMutex_);
    // Deletes the rows, so SessionPlayer finds none of the player's tokens from the next read on.
    Statement s(db_, "DELETE FROM sessions WHERE player = ?1");
    s.Bind(1, playerId).Step();
  }

  std::optional<std::string> SessionPlayer(const std::string& tokenDigest, std::int64_t nowUnix) override {
    auto lease = readers_.Take();
    // A session ends at its expiry second: one that expires at 100 is valid at 99 and no longer at
    // 100.
    Statement s(lease.Db(), "SELECT player FROM sessions WHERE digest = ?1 AND expires > ?2");
    s.Bind(1, tokenDigest).Bind(2, nowUnix);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
  }

  std::optional<std::string> LoadProfile(const std::string& playerId) override {
    auto lease = readers_.Take();
    Statement s(lease.Db(), "SELECT json FROM profiles WHERE player = ?1");
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
  }

  // The change may be called twice, each time with freshly read JSON, so it must have no effects
  // besides its arguments and must reset what it captures. It must not call UpdateProfile, as the
  // player locks are not recursive, nor the store's other writing calls, as the second run holds
  // writeMutex_. False means no such profile or a change that refused; nothing is written then.
  bool UpdateProfile(const std::string& playerId,
                     const std::function<bool(std::string&, IProfileTransaction&)>& change) override {
    // The change runs outside the write lock, so that reading and writing profiles proceeds on
    // every worker at once; only its recorded steps and the write take the lock. One change of
    // a player runs at a time in this process; when another process changed what it read
    // meanwhile, it runs once more inside the write transaction.
    std::lock_guard player(PlayerLock(playerId));
    std::string json;
    std::int64_t version = 0;
    {
      auto lease = readers_.Take();
      Statement s(lease.Db(), "SELECT json, version FROM profiles WHERE player = ?1");
      s.Bind(1, playerId);
      if (!s.Step()) return false;
      json = s.Text(0);
      version = s.Int(1);
    }
    SpeculativeTx speculative(readers_, playerId);
    if (!change(json, speculative)) return false;
    std::lock_guard lock(writeMutex_);
    {
      Transaction tx(db_);
      SqliteTx inner(db_, playerId);
      // A profile read at version 7 is written only if it is still at 7, and then becomes 8. The
      // version is checked first, so the steps are not even tried on a profile that moved on. A
      // step can also fail after a change of another player, for instance to the lands that were
      // read.
      if (StoredVersion(playerId) == version && speculative.Replay(inner)) {
        WriteProfile(playerId, json);
        tx.Commit();
        return true;
      }
    }
    // Another process got there first: the change runs again on what is stored now.
    Transaction tx(db_);
    {
      Statement s(db_, "SELECT json FROM profiles WHERE player = ?1");
      s.Bind(1, playerId);
      if (!s.Step()) return false;
      // Replaces the text the first run has already altered, so its edits are not applied twice.
      json = s.Text(0);
    }
    SqliteTx inner(db_, playerId);
    // Here the change reads through the writing connection and sees its own earlier steps, and the
    // held lock keeps other writers out, so no further check or retry is needed.
    if (!change(json, inner)) return false;
    WriteProfile(playerId, json);
    tx.Commit();
    return true;
  }

  std::vector<LobbyRoom> LobbyRooms(std::int64_t nowUnix) override {
    auto lease = readers_.Take();
    return ReadLobby(lease.Db(), nowUnix);
  }

  // Holds the write lock and one transaction from the read to the write, so two changes of the
  // lobby cannot overwrite each other. The change must not call a writing method of the store,
  // which would wait for the same mutex.
  void ChangeLobby(std::int64_t nowUnix, const std::function<void(std::vector<LobbyRoom>&)>& change) override {
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    {
      Statement purge(db_, "DELETE FROM lobby WHERE expires <= ?1");
      // Matches the filter in ReadLobby: a room that expires at 100 is gone at 100 for both.
      purge.Bind(1, nowUnix).Step();
    }
    std::vector<LobbyRoom> rooms = ReadLobby(db_, nowUnix);
    // The rooms as read, to tell afterwards which ones need a write.
    std::map<std::string, std::pair<std::string, std::int64_t>> before;
    for (const LobbyRoom& room : rooms) before[room.Id] = {room.Json, room.ExpiresUnix};
    change(rooms);
    // Only the rooms the change made or altered are written.
    for (const LobbyRoom& room : rooms) {
      auto found = before.find(room.Id);
      if (found != before.end() && found->second.first == room.Json && found->second.second == room.ExpiresUnix) continue;
      Statement s(db_,
                  "INSERT INTO lobby(id, json, expires, made) VALUES(?1, ?2, ?3, (SELECT COALESCE(MAX(made), 0) + 1 FROM lobby)) "
                  "ON CONFLICT(id) DO UPDATE SET json = ?2, expires = ?3");
      s.Bind(1, room.Id).Bind(2, room.Json).Bind(3, room.ExpiresUnix).Step();
    }
    tx.Commit();
  }

  std::vector<StoredLands> LandsOfRank(std::int32_t ownerRank, const std::string& exceptPlayer, std::size_t limit) override {
    auto lease = readers_.Take();
    std::vector<StoredLands> found;
    // A random pick of at most `limit` lands of exactly this rank, never the excepted player's
    // own.
    Statement s(lease.Db(), "SELECT player, json FROM lands WHERE rank = ?1 AND player <> ?2 ORDER BY random() LIMIT ?3");
    s.Bind(1, static_cast<std::int64_t>(ownerRank)).Bind(2, exceptPlayer).Bind(3, static_cast<std::int64_t>(limit));
    while (s.Step()) found.push_back(StoredLands{s.Text(0), s.Text(1)});
    return found;
  }

  std::optional<std::string> LoadLands(const std::string& playerId) override {
    auto lease = readers_.Take();
    return ReadLands(lease.Db(), playerId);
  }

  std::vector<JourneyRank> JourneyLeaderboard(const std::string& level, std::size_t top, const std::string& player) override {
    auto lease = readers_.Take();
    // The key texts fill ?1 upward, so their number and order must match the condition beside
    // them.
    return ReadRankedRows(lease.Db(), "journey_results", "level = ?1", {level}, top, player);
  }

  std::vector<JourneyRank> Leaderboard(const std::string& board, const std::string& period, std::size_t top,
                                       const std::string& player) override {
    auto lease = readers_.Take();
    return ReadRankedRows(lease.Db(), "board_scores", "board = ?1 AND period = ?2", {board, period}, top, player);
  }

  // Fills the journey leaderboard from the stored profiles once. The mark in store_state is
  // written in the same transaction as the rows, so a run that was cut short leaves neither and is
  // done in full at the next call.
  void IndexJourneyResults(const std::function<JourneyRows(const std::string&)>& rowsOf) override {
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    {
      Statement s(db_, "SELECT value FROM store_state WHERE key = 'journey_results'");
      // Leaves without a commit; nothing was written, so the rollback changes nothing.
      if (s.Step() && s.Int(0) == 1) return;
    }
    {
      Statement s(db_, "SELECT player, json FROM profiles ORDER BY player");
      while (s.Step()) {
        const std::string player = s.Text(0);
        // Made per row because SqliteTx is tied to one player. It writes to another table than the
        // one being read, so the running SELECT is not disturbed.
        SqliteTx inner(db_, player);
        JourneyRows rows = rowsOf(s.Text(1));
        for (const auto& [level, score] : rows.Scores) inner.SaveJourneyResult(level, score, rows.Name);
      }
    }
    Exec(db_, "INSERT OR REPLACE INTO store_state(key, value) VALUES('journey_results', 1)");
    tx.Commit();
  }

  void Invite(const std::string& room, const std::string& creator, const StoredMessage& invitation) override {
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    // Old rows are cleared whenever an invitation is made, so the tables need no cleaning job of
    // their own.
    Purge(invitation.ExpiresTicks);
    Statement s(db_,
                "INSERT INTO announcements(room, creator, id, json, expires, closing) VALUES(?1, ?2, ?3, ?4, ?5, 0)");
    s.Bind(1, room).Bind(2, creator).Bind(3, invitation.Id).Bind(4, invitation.Json).Bind(5, invitation.ExpiresTicks).Step();
    tx.Commit();
  }

  // Swaps a room's open announcement for its closing one in a single transaction, so no reader
  // sees both or neither. A room without an open announcement gets no closing message, which makes
  // a second call do nothing.
  void WithdrawRoom(const std::string& room, const StoredMessage& closure) override {
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    std::string creator;
    {
      Statement s(db_, "SELECT creator FROM announcements WHERE room = ?1 AND closing = 0");
      s.Bind(1, room);
      if (!s.Step()) return;
      // Read before the DELETE removes it. The closing row carries the same creator, so
      // PendingMessages hides it from that player like the invitation.
      creator = s.Text(0);
    }
    {
      Statement s(db_, "DELETE FROM announcements WHERE room = ?1 AND closing = 0");
      s.Bind(1, room).Step();
    }
    Statement s(db_,
                "INSERT INTO announcements(room, creator, id, json, expires, closing) VALUES(?1, ?2, ?3, ?4, ?5, 1)");
    s.Bind(1, room).Bind(2, creator).Bind(3, closure.Id).Bind(4, closure.Json).Bind(5, closure.ExpiresTicks).Step();
    tx.Commit();
  }

  std::vector<StoredMessage> PendingMessages(const std::string& playerId, std::int64_t nowTicks,
                                             const MailboxLimits& limits) override {
    auto lease = readers_.Take();
    std::vector<StoredMessage> found;
    // One announcement row serves all players: each sees those not made by themselves, not
    // acknowledged and not expired, so nothing is written per recipient.
    Statement s(lease.Db(),
                "SELECT id, room, json, expires FROM announcements a WHERE expires >= ?2 AND creator <> ?1 "
                "AND NOT EXISTS (SELECT 1 FROM acknowledged k WHERE k.player = ?1 AND k.id = a.id) "
                "ORDER BY seq DESC LIMIT ?3");
    s.Bind(1, playerId).Bind(2, nowTicks).Bind(3, static_cast<std::int64_t>(limits.MaxPerPlayer));
    while (s.Step()) found.push_back(StoredMessage{s.Text(0), s.Text(1), s.Text(2), s.Int(3)});
    // The query takes the newest first so that the limit drops the oldest; the reversal restores
    // the order they were made. Of 1 to 5 with a limit of 3 it reads 5, 4, 3 and returns 3, 4, 5.
    std::reverse(found.begin(), found.end());
    return found;
  }

  void AcknowledgeMessages(const std::string& playerId, const std::vector<std::string>& ids) override {
    // Spares the write lock and a transaction when there is nothing to record.
    if (ids.empty()) return;
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    for (const std::string& id : ids) {
      // Copies the announcement's expiry, so Purge can drop both by the same rule. An unknown id
      // selects no row and stores nothing; a repeated one meets the primary key and is ignored.
      Statement s(db_,
                  "INSERT OR IGNORE INTO acknowledged(player, id, expires) "
                  "SELECT ?1, id, expires FROM announcements WHERE id = ?2 LIMIT 1");
      s.Bind(1, playerId).Bind(2, id).Step();
    }
    tx.Commit();
  }

 private:
  // Reads on the writing connection, inside the caller's transaction. The -1 for a missing profile
  // matches no version that was read.
  std::int64_t StoredVersion(const std::string& playerId) {
    Statement s(db_, "SELECT version FROM profiles WHERE player = ?1");
    s.Bind(1, playerId);
    return s.Step() ? s.Int(0) : -1;
  }
  void WriteProfile(const std::string& playerId, const std::string& json) {
    // The JSON and the version change together; a write that left the version alone would go
    // unnoticed by a change running at the same time.
    Statement s(db_, "UPDATE profiles SET json = ?2, version = version + 1 WHERE player = ?1");
    s.Bind(1, playerId).Bind(2, json).Step();
  }
  std::mutex& PlayerLock(const std::string& playerId) {
    // The same id always gives the same lock. Two players may share one of the 64, which costs
    // waiting but not correctness.
    return playerLocks_[std::hash<std::string>{}(playerId) % playerLocks_.size()];
  }

  // Drops the announcements and acknowledgements long void by the time a message made now is
  // (`expiresTicks`): every announcement lives less than the margin.
  void Purge(std::int64_t expiresTicks) {
    // 36000000000 ticks, taken off the expiry of the message being made.
    constexpr std::int64_t kMarginTicks = 3600LL * 10000000LL;
    Statement a(db_, "DELETE FROM announcements WHERE expires < ?1");
    a.Bind(1, expiresTicks - kMarginTicks).Step();
    Statement k(db_, "DELETE FROM acknowledged WHERE expires < ?1");
    k.Bind(1, expiresTicks - kMarginTicks).Step();
  }

  // Takes the connection as a parameter: the pool's for LobbyRooms, the writing one for
  // ChangeLobby, which must see its own purge.
  static std::vector<LobbyRoom> ReadLobby(sqlite3* db, std::int64_t nowUnix) {
    std::vector<LobbyRoom> rooms;
    Statement s(db, "SELECT id, json, expires FROM lobby WHERE expires > ?1 ORDER BY made");
    s.Bind(1, nowUnix);
    while (s.Step()) rooms.push_back(LobbyRoom{s.Text(0), s.Text(1), s.Int(2)});
    return rooms;
  }

  bool SaveAnalyticsBatch(const std::string& batchId, const std::vector<AnalyticsRow>& events,
                          std::int64_t nowUnix) override {
    std::lock_guard lock(writeMutex_);
    Transaction tx(db_);
    {
      Statement s(db_, "INSERT OR IGNORE INTO analytics_batches(id, received) VALUES(?1, ?2)");
      s.Bind(1, batchId).Bind(2, nowUnix).Step();
      // A batch id seen before ends the call with false and a rollback. The id and its events
      // share a transaction, so an id is never stored without its events and a resend after a
      // failure is accepted.
      if (sqlite3_changes(db_) != 1) return false;
    }
    Statement s(db_, "INSERT INTO analytics_events(batch, name, parameters) VALUES(?1, ?2, ?3)");
    for (const auto& e : events) {
      s.Bind(1, batchId).Bind(2, e.Name).Bind(3, e.Parameters).Step();
      // The statement is prepared once and reused; without the reset the next Bind would be
      // refused.
      s.Reset();
    }
    tx.Commit();
    return true;
  }

  std::vector<std::pair<std::string, std::int64_t>> AnalyticsEventCounts() override {
    auto lease = readers_.Take();
    Statement s(lease.Db(), "SELECT name, COUNT(*) FROM analytics_events GROUP BY name ORDER BY name");
    std::vector<std::pair<std::string, std::int64_t>> counts;
    while (s.Step()) counts.emplace_back(s.Text(0), s.Int(1));
    return counts;
  }

  bool SaveCrashReport(const std::string& reportId, const std::string& json, std::int64_t nowUnix) override {
    std::lock_guard lock(writeMutex_);
    Statement s(db_, "INSERT OR IGNORE INTO crash_reports(id, json, received) VALUES(?1, ?2, ?3)");
    s.Bind(1, reportId).Bind(2, json).Bind(3, nowUnix).Step();
    // False when the id is already stored; the first report is kept and the new one dropped.
    return sqlite3_changes(db_) == 1;
  }

  std::vector<std::string> CrashReports() override {
    auto lease = readers_.Take();
    // Reports received in the same second follow in the order of their rowid.
    Statement s(lease.Db(), "SELECT json FROM crash_reports ORDER BY received, rowid");
    std::vector<std::string> reports;
    while (s.Step()) reports.push_back(s.Text(0));
    return reports;
  }

  void SaveMatchLog(const std::string& playerId, const StoredMatchLog& entry) override {
    std::lock_guard lock(writeMutex_);
    Statement s(db_, "INSERT INTO match_logs(player, turn, phase, kind, data, received) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    s.Bind(1, playerId).Bind(2, std::int64_t{entry.Turn}).Bind(3, std::int64_t{entry.Phase});
    // -
    s.Bind(4, std::int64_t{entry.Kind}).Bind(5, entry.Data).Bind(6, entry.ReceivedUnix).Step();
    // A player's log keeps its newest entries: a match adds one per intent, and every match adds on.
    Statement prune(db_,
                    "DELETE FROM match_logs WHERE player = ?1 AND seq <= (SELECT seq FROM match_logs WHERE player = ?1"
                    " ORDER BY seq DESC LIMIT 1 OFFSET ?2)");
    // The subquery finds the 5001st newest entry and everything up to it goes. With 5001 rows that
    // is the single oldest; with 5000 or fewer it yields NULL, the comparison is not true for any
    // row and nothing is deleted.
    prune.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(kMatchLogEntriesKept)).Step();
  }

  std::vector<StoredMatchLog> MatchLogs(const std::string& playerId) override {
    auto lease = readers_.Take();
    Statement s(lease.Db(), "SELECT turn, phase, kind, data, received FROM match_logs WHERE player = ?1 ORDER BY seq");
    s.Bind(1, playerId);
    std::vector<StoredMatchLog> logs;
    while (s.Step())
      logs.push_back(StoredMatchLog{static_cast<std::int32_t>(s.Int(0)), static_cast<std::int32_t>(s.Int(1)),
                                    static_cast<std::int32_t>(s.Int(2)), s.Text(3), s.Int(4)});
    return logs;
  }

  // The writing connection, one writer at a time in this process (SQLite's file locks keep
  // processes apart); reads go to the pool and never wait for it.
  sqlite3* db_ = nullptr;
  // Guards db_ and every statement and transaction on it.
  std::mutex writeMutex_;
  ReaderPool readers_;
  // Copies the log into the store file every second, beside the calls (a passive checkpoint
  // waits for no reader or writer).
  std::mutex checkpointMutex_;
  // Wakes the checkpoint thread early when the store closes, so closing need not wait out the
  // second.
  std::condition_variable checkpointWake_;
  bool stopping_ = false;
  std::thread checkpointer_;
  void Checkpoint(sqlite3* db) {
    std::unique_lock lock(checkpointMutex_);
    // Answers false after a second without a stop, which runs a checkpoint, and true once
    // stopping_ is set, which ends the loop. The predicate also covers spurious wakes and a stop
    // set before the wait began.
    while (!checkpointWake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
      // Released during the disk work, so the destructor can set the flag meanwhile; taken again
      // because the wait needs it held.
      lock.unlock();
      // The result is ignored: a passive checkpoint copies what it can without waiting, and the
      // next round takes up the rest.
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
    sqlite3_close(db);
  }
  // Changes of one player run one at a time (players share a lock by their id's hash).
  std::array<std::mutex, 64> playerLocks_;
};

}  // namespace

std::unique_ptr<IMetaStore> OpenSqliteStore(const std::string& file) { return std::make_unique<SqliteStore>(file); }

}  // namespace Torvane::MetaServer
