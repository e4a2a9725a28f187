/*
 * Keeps accounts, profiles, sessions, battles, receipts, the lobby, lands and player messages in
 * one SQLite file, reached over a single connection. Store operations take mutex_ first; those
 * that must change several things together open a Transaction, run their Statements and commit
 * last, so an early return or an exception before the commit undoes the work. Callbacks run while
 * the lock is held and must not call the store again, because the mutex is not recursive.
 * ReadLands, ReadLobby, Leave and SqliteTx take no lock and rely on their caller holding it.
 */
#include <sqlite3.h>

#include <mutex>
#include <stdexcept>

#include "meta_server/MetaStore.h"

namespace Torvane::MetaServer {

namespace {

// Owns one prepared statement and finalizes it on scope exit. SQLite errors become exceptions,
// which is what lets a surrounding Transaction roll back without checks at each call.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // Only the first SQL statement in the text is compiled, so scripts of several go through Exec.
    // On failure SQLite leaves stmt_ null, so nothing needs finalizing when the constructor
    // throws.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound. Parameter
    // indexes start at 1, while the column indexes of Text and Int start at 0.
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
    if (rc == SQLITE_ROW) return true;
    // A write without a result row finishes in one Step, so its callers ignore the false. A broken
    // constraint arrives as an error code and throws below.
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
  }
  std::string Text(int column) const {
    // The text is fetched before its length, because the fetch may convert the value and change
    // the byte count. SQL NULL becomes an empty string. Valid only after Step returned true.
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is copied before its buffer is freed, since the exception outlives it.
    std::string text = error ? error : "unknown";
    sqlite3_free(error);
    throw std::runtime_error("store: " + text);
  }
}

// BEGIN IMMEDIATE ... COMMIT, rolled back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so what the transaction reads cannot be changed
  // by another process before it writes. A plain BEGIN could read first and then fail on the
  // upgrade to writing.
  explicit Transaction(sqlite3* db) : db_(db) { Exec(db_, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // Calls SQLite directly and ignores the result, because Exec can throw and a destructor must
    // not.
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    Exec(db_, "COMMIT");
    // Set only after COMMIT succeeded, so a commit that throws is still rolled back by the
    // destructor.
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool done_ = false;
};

// Shared by the store's locked LoadLands and by SqliteTx, which runs with the lock already held;
// locking in here would block the latter forever.
std::optional<std::string> ReadLands(sqlite3* db, const std::string& playerId) {
  Statement s(db, "SELECT json FROM lands WHERE player = ?1");
  s.Bind(1, playerId);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

// The handle that UpdateProfile gives its callback. It uses the same connection, so its writes
// belong to the transaction already running and are kept or undone together with the profile. It
// must not outlive that call.
class SqliteTx : public IProfileTransaction {
 public:
  SqliteTx(sqlite3* db, std::string playerId) : db_(db), player_(std::move(playerId)) {}
  bool ConsumeBattle(const std::string& battleId, const std::string& kind) override {
    // The test for finished = 0 is part of the update itself, so a battle is consumed once: a
    // second call changes no row and returns false. So does a wrong player or kind.
    Statement s(db_, "UPDATE battles SET finished = 1 WHERE id = ?1 AND player = ?2 AND kind = ?3 AND finished = 0");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind).Step();
    return sqlite3_changes(db_) == 1;
  }
  std::optional<std::int64_t> OpenBattleIssued(const std::string& battleId, const std::string& kind) override {
    Statement s(db_, "SELECT issued FROM battles WHERE id = ?1 AND player = ?2 AND kind = ?3 AND finished = 0");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
  }
  void FinishOpenBattles(const std::string& kind) override {
    // Finishing none is no error; the partial index battles_open serves this condition.
    Statement s(db_, "UPDATE battles SET finished = 1 WHERE player = ?1 AND kind = ?2 AND finished = 0");
    s.Bind(1, player_).Bind(2, kind).Step();
  }
  void IssueBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    // A plain insert on purpose: an id already in the table breaks the primary key and throws,
    // which undoes the whole profile update unless the callback catches it.
    Statement s(db_, "INSERT INTO battles(id, player, kind, issued, finished) VALUES(?1, ?2, ?3, ?4, 0)");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind).Bind(4, unixSeconds).Step();
  }
  bool ReopenBattle(const std::string& battleId, const std::string& kind, std::int64_t unixSeconds) override {
    // Three cases: an unknown id is inserted as open; a known id of this player and kind is opened
    // again with a new issue time, even if it was still open; an id held by another player or kind
    // matches no update, changes nothing and gives false.
    Statement s(db_,
                "INSERT INTO battles(id, player, kind, issued, finished) VALUES(?1, ?2, ?3, ?4, 0) "
                "ON CONFLICT(id) DO UPDATE SET finished = 0, issued = ?4 WHERE player = ?2 AND kind = ?3");
    s.Bind(1, battleId).Bind(2, player_).Bind(3, kind).Bind(4, unixSeconds).Step();
    return sqlite3_changes(db_) == 1;
  }
  bool ConsumeReceipt(const std::string& receiptId) override {
    // The key is the receipt id alone, so a receipt used by one player is refused for every other
    // player too. An ignored insert counts as zero changes.
    Statement s(db_, "INSERT OR IGNORE INTO receipts(id, player) VALUES(?1, ?2)");
    s.Bind(1, receiptId).Bind(2, player_).Step();
    return sqlite3_changes(db_) == 1;
  }
  std::optional<std::string> LoadLands(const std::string& playerId) override { return ReadLands(db_, playerId); }
  void SaveLands(const std::string& playerId, const std::string& json, std::int32_t ownerRank) override {
    // The player may differ from the transaction's own, but must have an account: the foreign key
    // makes the insert throw otherwise. The rank is stored beside the JSON so that LandsOfRank can
    // search by index.
    Statement s(db_,
                "INSERT INTO lands(player, json, rank) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(player) DO UPDATE SET json = ?2, rank = ?3");
    s.Bind(1, playerId).Bind(2, json).Bind(3, static_cast<std::int64_t>(ownerRank)).Step();
  }
  void IssueBattleTo(const std::string& playerId, const std::string& battleId, const std::string& kind,
                     std::int64_t unixSeconds) override {
    // Differs from IssueBattle in the owner: the battle goes to the named player, and only that
    // player's transaction can consume it.
    Statement s(db_, "INSERT INTO battles(id, player, kind, issued, finished) VALUES(?1, ?2, ?3, ?4, 0)");
    s.Bind(1, battleId).Bind(2, playerId).Bind(3, kind).Bind(4, unixSeconds).Step();
  }

 private:
  sqlite3* db_;
  std::string player_;
};

class SqliteStore : public IMetaStore {
 public:
  explicit SqliteStore(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
      // SQLite usually hands back a connection even when opening fails. Its error text must be
      // copied before the close, and the close belongs here because the destructor does not run
      // for a constructor that throws.
      std::string text = db_ ? sqlite3_errmsg(db_) : "cannot open";
      sqlite3_close(db_);
      throw std::runtime_error("store: " + text);
    }
    // Waits up to 5000 ms for another process's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // With a write-ahead log, readers in other processes can go on while one process writes. FULL
    // below syncs the log at each commit, so a committed change survives a power loss.
    Exec(db_, "PRAGMA journal_mode=WAL");
    Exec(db_, "PRAGMA synchronous=FULL");
    // This setting belongs to the connection, not the file, so it is needed at every open for the
    // REFERENCES clauses below to be enforced.
    Exec(db_, "PRAGMA foreign_keys=ON");
    // Runs at every open and creates only what is absent. A table that already exists is left as
    // it is, so a column added to this text does not reach existing databases.
    Exec(db_,
         "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, salt TEXT NOT NULL, digest TEXT NOT NULL,"
         " role INTEGER NOT NULL DEFAULT 0);"
         "CREATE TABLE IF NOT EXISTS profiles(player TEXT PRIMARY KEY REFERENCES accounts(id), json TEXT NOT NULL,"
         " version INTEGER NOT NULL DEFAULT 0);"
         "CREATE TABLE IF NOT EXISTS sessions(digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts(id),"
         " expires INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS battles(id TEXT PRIMARY KEY, player TEXT NOT NULL, kind TEXT NOT NULL,"
         " issued INTEGER NOT NULL, finished INTEGER NOT NULL);"
         // A single-player start finishes the player's open battles of its kind: found by index.
         "CREATE INDEX IF NOT EXISTS battles_open ON battles(player, kind) WHERE finished = 0;"
         "CREATE TABLE IF NOT EXISTS receipts(id TEXT PRIMARY KEY, player TEXT NOT NULL);"
         "CREATE TABLE IF NOT EXISTS lobby(id TEXT PRIMARY KEY, json TEXT NOT NULL, expires INTEGER NOT NULL,"
         " made INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS lands(player TEXT PRIMARY KEY REFERENCES accounts(id), json TEXT NOT NULL,"
         " rank INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS lands_rank ON lands(rank);"
         // Players' messages: when each player last made a call, the messages waiting (in the
         // order they were left), and whom each open room invited.
         "CREATE TABLE IF NOT EXISTS players_seen(player TEXT PRIMARY KEY, seen INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS players_seen_at ON players_seen(seen);"
         "CREATE TABLE IF NOT EXISTS messages(seq INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL,"
         " id TEXT NOT NULL, room TEXT NOT NULL, json TEXT NOT NULL, expires INTEGER NOT NULL);"
         "CREATE INDEX IF NOT EXISTS messages_player ON messages(player, seq);"
         "CREATE TABLE IF NOT EXISTS inviting_rooms(seq INTEGER PRIMARY KEY AUTOINCREMENT, room TEXT NOT NULL UNIQUE);"
         "CREATE TABLE IF NOT EXISTS invited(room TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY(room, player));");
  }
  ~SqliteStore() override { sqlite3_close(db_); }

  bool CreateAccount(const Account& account, const std::string& profileJson) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    {
      Statement s(db_, "INSERT OR IGNORE INTO accounts(id, salt, digest, role) VALUES(?1, ?2, ?3, ?4)");
      s.Bind(1, account.PlayerId).Bind(2, account.PasswordSalt).Bind(3, account.PasswordDigest);
      s.Bind(4, static_cast<std::int64_t>(account.Role)).Step();
      // The id is taken. Returning without a commit leaves the existing account and its profile
      // untouched.
      if (sqlite3_changes(db_) != 1) return false;
    }
    {
      // Comes after the account row, which the profile references.
      Statement s(db_, "INSERT INTO profiles(player, json, version) VALUES(?1, ?2, 1)");
      s.Bind(1, account.PlayerId).Bind(2, profileJson).Step();
    }
    tx.Commit();
    return true;
  }

  std::optional<Account> FindAccount(const std::string& playerId) override {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT id, salt, digest, role FROM accounts WHERE id = ?1");
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    Account a;
    a.PlayerId = s.Text(0);
    a.PasswordSalt = s.Text(1);
    a.PasswordDigest = s.Text(2);
    // Any stored value other than 1 reads as an ordinary player.
    a.Role = s.Int(3) == 1 ? AccountRole::Developer : AccountRole::Player;
    return a;
  }

  void SetRole(const std::string& playerId, AccountRole role) override {
    std::lock_guard lock(mutex_);
    Statement s(db_, "UPDATE accounts SET role = ?2 WHERE id = ?1");
    s.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(role)).Step();
    // SQLite counts matched rows, not altered ones, so setting the role an account already has
    // succeeds; zero means that no such account exists.
    if (sqlite3_changes(db_) != 1) throw std::runtime_error("store: no account " + playerId);
  }

  void SaveSession(const std::string& tokenDigest, const std::string& playerId, std::int64_t expiresUnix) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    {
      Statement purge(db_, "DELETE FROM sessions WHERE expires < ?1");
      // No current time is passed in, so the cutoff is taken from the new session's expiry:
      // 5184000 seconds, or 60 days, earlier. If sessions last 30 days, this removes those that
      // expired over 30 days ago. Sessions must not last longer than 60 days, or the cutoff would
      // pass the present and delete live ones.
      purge.Bind(1, expiresUnix - 2 * 86400 * 30).Step();
    }
    {
      Statement s(db_, "INSERT OR REPLACE INTO sessions(digest, player, expires) VALUES(?1, ?2, ?3)");
      s.Bind(1, tokenDigest).Bind(2, playerId).Bind(3, expiresUnix).Step();
    }
    tx.Commit();
  }

  std::optional<std::string> SessionPlayer(const std::string& tokenDigest, std::int64_t nowUnix) override {
    std::lock_guard lock(mutex_);
    // A session is over in the very second of its expiry, and expired rows count as absent even
    // before they are purged.
    Statement s(db_, "SELECT player FROM sessions WHERE digest = ?1 AND expires > ?2");
    s.Bind(1, tokenDigest).Bind(2, nowUnix);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
  }

  std::optional<std::string> LoadProfile(const std::string& playerId) override {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT json FROM profiles WHERE player = ?1");
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
  }

  bool UpdateProfile(const std::string& playerId,
                     const std::function<bool(std::string&, IProfileTransaction&)>& change) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    std::string json;
    {
      Statement s(db_, "SELECT json FROM profiles WHERE player = ?1");
      s.Bind(1, playerId);
      if (!s.Step()) return false;
      json = s.Text(0);
    }
    SqliteTx inner(db_, playerId);
    // The callback edits json in place and may write through inner. If it returns false or throws,
    // both are discarded. It must reach the database through inner, as a call to the store would
    // lock mutex_ twice.
    if (!change(json, inner)) return false;
    {
      Statement s(db_, "UPDATE profiles SET json = ?2, version = version + 1 WHERE player = ?1");
      s.Bind(1, playerId).Bind(2, json).Step();
    }
    tx.Commit();
    return true;
  }

  std::vector<LobbyRoom> LobbyRooms(std::int64_t nowUnix) override {
    std::lock_guard lock(mutex_);
    return ReadLobby(nowUnix);
  }

  void ChangeLobby(std::int64_t nowUnix, const std::function<void(std::vector<LobbyRoom>&)>& change) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    {
      // Uses the complement of ReadLobby's condition, so a room expiring exactly at nowUnix is
      // deleted here and not listed there.
      Statement purge(db_, "DELETE FROM lobby WHERE expires <= ?1");
      purge.Bind(1, nowUnix).Step();
    }
    std::vector<LobbyRoom> rooms = ReadLobby(nowUnix);
    change(rooms);
    // Only adds and updates: a room the callback drops from the vector keeps its row until it
    // expires. To end a room early, its ExpiresUnix has to be set to nowUnix or earlier.
    for (const LobbyRoom& room : rooms) {
      // A new room gets the highest made plus one, so with 3 and 5 present it gets 6, and 1 in an
      // empty lobby. The update leaves made alone, so a changed room keeps its place in the list.
      Statement s(db_,
                  "INSERT INTO lobby(id, json, expires, made) VALUES(?1, ?2, ?3, (SELECT COALESCE(MAX(made), 0) + 1 FROM lobby)) "
                  "ON CONFLICT(id) DO UPDATE SET json = ?2, expires = ?3");
      s.Bind(1, room.Id).Bind(2, room.Json).Bind(3, room.ExpiresUnix).Step();
    }
    tx.Commit();
  }

  std::vector<StoredLands> LandsOfRank(std::int32_t ownerRank, const std::string& exceptPlayer, std::size_t limit) override {
    std::lock_guard lock(mutex_);
    std::vector<StoredLands> found;
    // Sorting at random before the limit yields a different sample on each call; fewer than limit
    // rows come back when the rank has fewer lands.
    Statement s(db_, "SELECT player, json FROM lands WHERE rank = ?1 AND player <> ?2 ORDER BY random() LIMIT ?3");
    s.Bind(1, static_cast<std::int64_t>(ownerRank)).Bind(2, exceptPlayer).Bind(3, static_cast<std::int64_t>(limit));
    while (s.Step()) found.push_back(StoredLands{s.Text(0), s.Text(1)});
    return found;
  }

  std::optional<std::string> LoadLands(const std::string& playerId) override {
    std::lock_guard lock(mutex_);
    return ReadLands(db_, playerId);
  }

  void ForEachProfile(const std::function<void(const std::string&, const std::string&)>& visit) override {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT player, json FROM profiles ORDER BY player");
    while (s.Step()) visit(s.Text(0), s.Text(1));
  }

  void SeePlayer(const std::string& playerId, std::int64_t nowUnix, bool forget, const MailboxLimits& limits) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    {
      // Recorded before the sweep, so a player returning after a long absence is not forgotten by
      // the sweep of their own call.
      Statement s(db_, "INSERT INTO players_seen(player, seen) VALUES(?1, ?2) ON CONFLICT(player) DO UPDATE SET seen = ?2");
      s.Bind(1, playerId).Bind(2, nowUnix).Step();
    }
    if (forget) {
      // With ForgetSeconds at 1200 and a call at 10000 the bound is 8800: a player seen at 8799 is
      // forgotten, one seen at 8800 stays.
      const std::int64_t before = nowUnix - limits.ForgetSeconds;
      // Messages go first, because the subquery finds their owners in players_seen; in the other
      // order it would find nobody and the messages would stay.
      Statement m(db_, "DELETE FROM messages WHERE player IN (SELECT player FROM players_seen WHERE seen < ?1)");
      m.Bind(1, before).Step();
      Statement p(db_, "DELETE FROM players_seen WHERE seen < ?1");
      p.Bind(1, before).Step();
    }
    tx.Commit();
  }

  void InviteActive(const std::string& room, const std::string& exceptPlayer, std::int64_t nowUnix,
                    const MailboxLimits& limits, const std::function<StoredMessage()>& make) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    std::vector<std::string> players;
    {
      Statement s(db_, "SELECT player FROM players_seen WHERE seen >= ?1 AND player <> ?2 ORDER BY player");
      s.Bind(1, nowUnix - limits.ActiveSeconds).Bind(2, exceptPlayer);
      while (s.Step()) players.push_back(s.Text(0));
    }
    {
      // The oldest remembered room gives way to the new one.
      Statement count(db_, "SELECT COUNT(*) FROM inviting_rooms");
      count.Step();
      // The 1 makes space for the row inserted below. With a limit of 3, three remembered rooms
      // give an excess of 1 and two give 0.
      std::int64_t excess = count.Int(0) - static_cast<std::int64_t>(limits.MaxInvitingRooms) + 1;
      if (excess > 0) {
        // The invited rows go before the rooms that the subquery reads. Messages of a room pushed
        // out here stay until acknowledged, expired or displaced, since WithdrawRoom no longer
        // finds that room.
        Statement i(db_,
                    "DELETE FROM invited WHERE room IN (SELECT room FROM inviting_rooms ORDER BY seq LIMIT ?1)");
        i.Bind(1, excess).Step();
        Statement r(db_, "DELETE FROM inviting_rooms WHERE seq IN (SELECT seq FROM inviting_rooms ORDER BY seq LIMIT ?1)");
        r.Bind(1, excess).Step();
      }
      Statement s(db_, "INSERT OR IGNORE INTO inviting_rooms(room) VALUES(?1)");
      s.Bind(1, room).Step();
    }
    for (const std::string& player : players) {
      // Called afresh for each player, so every copy can carry its own id. The room tag set next
      // is what WithdrawRoom deletes by.
      StoredMessage message = make();
      message.Room = room;
      Leave(player, message, limits);
      // Inviting a player to the same room again leaves a second message but still one row here,
      // so a withdrawal notifies them once.
      Statement s(db_, "INSERT OR IGNORE INTO invited(room, player) VALUES(?1, ?2)");
      s.Bind(1, room).Bind(2, player).Step();
    }
    tx.Commit();
  }

  void WithdrawRoom(const std::string& room, const MailboxLimits& limits,
                    const std::function<StoredMessage()>& make) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    {
      Statement s(db_, "SELECT 1 FROM inviting_rooms WHERE room = ?1");
      s.Bind(1, room);
      // The room invited nobody through this store, was already withdrawn or was pushed out by
      // newer rooms. A repeated withdrawal therefore leaves no second notice.
      if (!s.Step()) return;
    }
    // The invited players still known (not forgotten since).
    std::vector<std::string> players;
    {
      Statement s(db_,
                  "SELECT invited.player FROM invited JOIN players_seen ON players_seen.player = invited.player "
                  "WHERE invited.room = ?1 ORDER BY invited.player");
      s.Bind(1, room);
      while (s.Step()) players.push_back(s.Text(0));
    }
    for (const std::string& player : players) {
      {
        // May delete nothing when the player has acknowledged the invitation; the notice is still
        // left, because the invited row outlives the message.
        Statement s(db_, "DELETE FROM messages WHERE player = ?1 AND room = ?2");
        s.Bind(1, player).Bind(2, room).Step();
      }
      StoredMessage message = make();
      // The notice carries no room, so a later withdrawal of a room with the same id does not
      // delete it as if it were an invitation.
      message.Room.clear();
      Leave(player, message, limits);
    }
    {
      // Deleted only after the list of players was read from it; this also makes the next
      // withdrawal return early.
      Statement i(db_, "DELETE FROM invited WHERE room = ?1");
      i.Bind(1, room).Step();
      Statement r(db_, "DELETE FROM inviting_rooms WHERE room = ?1");
      r.Bind(1, room).Step();
    }
    tx.Commit();
  }

  std::vector<StoredMessage> PendingMessages(const std::string& playerId, std::int64_t nowTicks) override {
    std::lock_guard lock(mutex_);
    // Read first: a write (and its sync) only when some message is void.
    std::vector<StoredMessage> found;
    bool anyVoid = false;
    {
      Statement s(db_, "SELECT id, room, json, expires FROM messages WHERE player = ?1 ORDER BY seq");
      s.Bind(1, playerId);
      while (s.Step()) {
        // Expiry is in ticks, unlike the seconds used for players_seen. A message expiring at 100
        // is still delivered at 100 and void at 101; the delete below must use the same
        // comparison, or it could remove a message just returned.
        if (s.Int(3) < nowTicks) {
          anyVoid = true;
          continue;
        }
        found.push_back(StoredMessage{s.Text(0), s.Text(1), s.Text(2), s.Int(3)});
      }
    }
    if (anyVoid) {
      Statement s(db_, "DELETE FROM messages WHERE player = ?1 AND expires < ?2");
      s.Bind(1, playerId).Bind(2, nowTicks).Step();
    }
    return found;
  }

  void AcknowledgeMessages(const std::string& playerId, const std::vector<std::string>& ids) override {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    for (const std::string& id : ids) {
      // The player is part of the condition, so one player cannot remove another's message.
      // Unknown or repeated ids delete nothing and are not errors.
      Statement s(db_, "DELETE FROM messages WHERE player = ?1 AND id = ?2");
      s.Bind(1, playerId).Bind(2, id).Step();
    }
    tx.Commit();
  }

 private:
  // Leaves the player a message inside the running transaction; its oldest give way beyond the
  // bound.
  void Leave(const std::string& player, const StoredMessage& message, const MailboxLimits& limits) {
    {
      Statement s(db_, "INSERT INTO messages(player, id, room, json, expires) VALUES(?1, ?2, ?3, ?4, ?5)");
      s.Bind(1, player).Bind(2, message.Id).Bind(3, message.Room).Bind(4, message.Json).Bind(5, message.ExpiresTicks).Step();
    }
    // Keeps the newest MaxPerPlayer by seq, which AUTOINCREMENT never reuses: at a limit of 32,
    // the 33rd message removes the oldest. Expired messages not yet deleted count towards the
    // limit.
    Statement s(db_,
                "DELETE FROM messages WHERE player = ?1 AND seq NOT IN "
                "(SELECT seq FROM messages WHERE player = ?1 ORDER BY seq DESC LIMIT ?2)");
    s.Bind(1, player).Bind(2, static_cast<std::int64_t>(limits.MaxPerPlayer)).Step();
  }

  // Takes no lock, because ChangeLobby calls it while holding mutex_ and inside its transaction.
  std::vector<LobbyRoom> ReadLobby(std::int64_t nowUnix) {
    std::vector<LobbyRoom> rooms;
    Statement s(db_, "SELECT id, json, expires FROM lobby WHERE expires > ?1 ORDER BY made");
    s.Bind(1, nowUnix);
    while (s.Step()) rooms.push_back(LobbyRoom{s.Text(0), s.Text(1), s.Int(2)});
    return rooms;
  }

  sqlite3* db_ = nullptr;
  // One connection per process; the store's own lock keeps its statements apart, SQLite's file
  // locks keep processes apart.
  std::mutex mutex_;
};

}  // namespace

// Throws when the file cannot be opened or its tables cannot be set up, so a returned store is
// ready for use.
std::unique_ptr<IMetaStore> OpenSqliteStore(const std::string& file) { return std::make_unique<SqliteStore>(file); }

}  // namespace Torvane::MetaServer
