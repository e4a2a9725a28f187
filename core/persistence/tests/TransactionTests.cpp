// The journaled write transaction: its journal, its commit and the start-up recovery.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "persistence/files/FileSystemTransaction.h"
#include "persistence/files/LocalFileSystem.h"
#include "PersistenceTestSupport.h"

namespace Common::IO::FileSystem {
namespace {

using namespace Torvane::Persistence::Testing;
using Torvane::Persistence::IOError;
using ::testing::ElementsAre;

// A disk store that records the journal at the first move and every sync, and whose writes of
// chosen names fail after their first bytes.
class ProbeStore final : public FileSystem {
 public:
  explicit ProbeStore(const std::filesystem::path& root) : disk(root) {}

  // Imitates a full disk: part of the data arrives and then the write fails, leaving a torn file
  // behind.
  class FailingStream final : public Stream {
   public:
    explicit FailingStream(std::shared_ptr<Stream> inner) : inner_(std::move(inner)) {}
    std::size_t Read(std::uint8_t* b, std::size_t n) override { return inner_->Read(b, n); }
    void Write(const std::uint8_t* d, std::size_t n) override {
      // Passes on at most one byte, so "torn" leaves just its t in the file. The exception follows
      // whatever the length.
      inner_->Write(d, n > 1 ? 1 : n);
      throw IOError("IOException: No space left on device");
    }
    void Dispose() override { inner_->Dispose(); }

   private:
    std::shared_ptr<Stream> inner_;
  };

  std::shared_ptr<Stream> GetStream(const std::string& name, bool write) override {
    // The file is opened on the disk before the wrapper is added, so a write that fails later
    // still leaves a real temporary file.
    auto s = disk.GetStream(name, write);
    if (write && failing.count(name)) return std::make_shared<FailingStream>(s);
    return s;
  }
  void Move(const std::string& from, const std::string& to) override {
    if (journalAtMove.empty()) journalAtMove = disk.ReadString(FileSystemTransaction::LogFileName).value_or("<none>");
    // The event is noted before the disk acts, so a move that fails is listed too. Deletes are not
    // recorded at all.
    events.push_back("move " + from);
    disk.Move(from, to);
  }
  void Delete(const std::string& name) override { disk.Delete(name); }
  bool Exists(const std::string& name) override { return disk.Exists(name); }
  const std::vector<std::string>& List() override { return disk.List(); }
  void Sync(const std::string& name) override {
    events.push_back("sync " + name);
    disk.Sync(name);
  }
  void SyncNames() override {
    events.push_back("sync folder");
    disk.SyncNames();
  }

  LocalFileSystem disk;
  // Compared with the name the store is asked for, which inside a transaction includes the .$$$
  // ending.
  std::set<std::string> failing;
  std::string journalAtMove;
  std::vector<std::string> events;
};

class Transaction : public TempFolderTest {
 protected:
  void SetUp() override {
    // The base class creates the folder that the store is rooted in, so it has to run first.
    TempFolderTest::SetUp();
    store = std::make_unique<ProbeStore>(folder);
    transaction = std::make_unique<FileSystemTransaction>(*store);
  }
  // Declared before the transaction so that it is destroyed after it; the transaction is built on
  // a reference to this store.
  std::unique_ptr<ProbeStore> store;
  std::unique_ptr<FileSystemTransaction> transaction;
};

TEST_F(Transaction, CommitsTheBatchAfterTheEndLine) {
  Put("Menu", "old menu");
  transaction->Begin();
  EXPECT_TRUE(transaction->InProgress());
  transaction->WriteString("Menu", "new menu");
  transaction->WriteString("Profile", "new profile");
  EXPECT_EQ(Contents("Menu"), "old menu");  // nothing touched before End
  EXPECT_EQ(Contents("Menu.$$$"), "new menu");
  EXPECT_EQ(transaction->ReadString("Menu"), "old menu");  // reads see the target file
  transaction->End();

  EXPECT_FALSE(transaction->InProgress());
  // The journal holds one name per line in the order of writing, then a star line. The star is
  // already there at the first move, so an interruption from then on can be finished by recovery.
  EXPECT_EQ(store->journalAtMove, "Menu\nProfile\n*\n");
  EXPECT_EQ(Contents("Menu"), "new menu");
  EXPECT_EQ(Contents("Profile"), "new profile");
  EXPECT_THAT(store->disk.List(), ElementsAre("Menu", "Profile"));  // no temporary file, no journal
  // Durable before anything moves: the temporary files, then the journal's names; the moves'
  // names before the journal goes.
  // The folder is synced again after the journal is deleted.
  EXPECT_THAT(store->events, ElementsAre("sync Menu.$$$", "sync Profile.$$$", "sync folder", "move Menu.$$$",
                                         "move Profile.$$$", "sync folder", "sync folder"));
}

TEST_F(Transaction, EmptyTransactionAndDirectWrites) {
  transaction->WriteString("Direct", "d");  // no transaction: the target itself
  EXPECT_EQ(Contents("Direct"), "d");
  transaction->Begin();
  transaction->End();
  EXPECT_FALSE(Has(FileSystemTransaction::LogFileName));
  EXPECT_EQ(store->journalAtMove, "");  // nothing moved
}

TEST_F(Transaction, StateChecks) {
  // End without a Begin is refused.
  EXPECT_THROW(transaction->End(), std::runtime_error);
  transaction->Begin();
  // The plus sign turns both lambdas into plain function pointers. They need one common type to
  // stand in the same braced list.
  for (auto call : {+[](FileSystemTransaction& t) { t.Begin(); }, +[](FileSystemTransaction& t) { t.Check(); }}) {
    try {
      call(*transaction);
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Something went wrong");
    }
  }
}

TEST_F(Transaction, RecoveryCases) {
  struct Case {
    const char* what;
    std::string journal;  // empty: no journal
    // Names without the .$$$ ending, which is added when the files are created. Profile's copy
    // holds "new P", all others "new S".
    std::vector<std::string> temps;
    std::string profile, settings;  // afterwards
    // True for journals without a valid end line: recovery moves nothing and leaves them in place.
    // A finished journal is deleted once its moves are done.
    bool journalKept;
  };
  // In the case with one temporary already moved, Profile has no temporary file, so recovery
  // passes over it and still moves Settings. Profile shows "old P" just because the test did not
  // really move it. Lines that name something outside the folder, or a folder, are skipped without
  // stopping the valid lines after them.
  const std::vector<Case> cases = {
      {"no journal", "", {"Profile", "Settings"}, "old P", "old S", false},
      {"no end line", "Profile\nSettings\n", {"Profile", "Settings"}, "old P", "old S", true},
      {"end line, one temporary already moved", "Profile\nSettings\n*\n", {"Settings"}, "old P", "new S", false},
      {"end line, both temporaries", "Profile\nSettings\n*\n", {"Profile", "Settings"}, "new P", "new S", false},
      {"lines after the end are ignored", "Settings\n*\nProfile\n", {"Profile", "Settings"}, "old P", "new S", false},
      {"end line is exact", "Profile\n* \n", {"Profile"}, "old P", "old S", true},
      {"an altered journal", "../outside\nProfile\n*\n", {"Profile"}, "new P", "old S", false},
      {"a line naming the folder", ".\nsub/\nProfile\n*\n", {".", "Profile"}, "new P", "old S", false},
      {"a line naming a sub-folder", "sub\nProfile\n*\n", {"sub", "Profile"}, "new P", "old S", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Put("Profile", "old P");
    Put("Settings", "old S");
    // Present in every case, so the journal line sub names a real folder.
    std::filesystem::create_directories(folder / "sub");
    // The temporaries for . and sub become the files ..$$$ and sub.$$$. They exist, so those lines
    // cannot be skipped merely for a missing temporary file.
    for (const std::string& t : c.temps) Put(t + ".$$$", t == "Profile" ? "new P" : "new S");
    if (!c.journal.empty()) Put("$$$.txt", c.journal);
    FileSystemTransaction fresh(*store);
    fresh.Check();
    EXPECT_EQ(Contents("Profile"), c.profile) << c.what;
    EXPECT_EQ(Contents("Settings"), c.settings) << c.what;
    EXPECT_EQ(Has("$$$.txt"), c.journalKept) << c.what;
  }
  // An unfinished journal is truncated by the next transaction.
  Put("$$$.txt", "Profile\n");
  store->journalAtMove.clear();
  transaction->Begin();
  // Empty and not <missing>: Begin has opened the journal anew. Without that, the stale Profile
  // line would end up in front of the next batch.
  EXPECT_EQ(Contents("$$$.txt"), "");
  transaction->WriteString("Menu", "m");
  transaction->End();
  EXPECT_EQ(store->journalAtMove, "Menu\n*\n");
}

TEST_F(Transaction, AFailedWriteIsNotCommitted) {
  Put("Menu", "good menu");
  Put("Profile", "good profile");
  store->failing = {"Profile.$$$"};
  transaction->Begin();
  transaction->WriteString("Menu", "new menu");
  EXPECT_THROW(transaction->WriteString("Profile", "torn"), IOError);
  // Takes the half-written Profile out of the batch. The journal then lists Menu alone, and the
  // torn temporary file is not moved over the good one.
  transaction->Discard("Profile");
  transaction->End();
  EXPECT_EQ(store->journalAtMove, "Menu\n*\n");
  EXPECT_EQ(Contents("Menu"), "new menu");
  EXPECT_EQ(Contents("Profile"), "good profile");
  EXPECT_FALSE(Has("$$$.txt"));
}

TEST_F(Transaction, AFailedMoveLeavesTheJournalForRecovery) {
  // The same name twice: its second move finds no temporary file.
  transaction->Begin();
  transaction->WriteString("Menu", "one");
  transaction->WriteString("Menu", "two");
  // Both writes used the same temporary file, so it holds "two". The first move takes it away, and
  // the second finds nothing and throws.
  EXPECT_THROW(transaction->End(), std::runtime_error);
  // The transaction counts as over even though End threw. Check refuses to run during a
  // transaction, so the recovery below depends on this.
  EXPECT_FALSE(transaction->InProgress());
  EXPECT_EQ(Contents("Menu"), "two");
  EXPECT_EQ(Contents("$$$.txt"), "Menu\nMenu\n*\n");
  // Recovery is more lenient than End: it passes over names whose temporary file is gone, finishes
  // the journal and deletes it.
  transaction->Check();
  EXPECT_FALSE(Has("$$$.txt"));
}

}  // namespace
}  // namespace Common::IO::FileSystem
