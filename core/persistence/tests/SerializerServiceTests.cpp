// The adapter persistence service: start-up reads, per-frame staging of dirty adapters, the
// flush, and the handling of unreadable files and failing saves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "app/TaskApi.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/tests/AllocationCounter.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "persistence/binary/ClassConverter.h"
#include "platform/EngineLog.h"
#include "PersistenceTestSupport.h"

namespace Torvane::Serialize {
namespace {

using namespace Persistence;
using namespace Persistence::Testing;
using Common::DataKeepers::IntHolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A persistent adapter holding a number and a text; its save fails while FailSave is set.
class Stored : public Core::GameAdapter {
 public:
  // The values -1 and "constructed" mark an adapter that no file has changed. The tests rely on
  // them to tell a skipped or failed load from a successful one.
  IntHolder Value{-1};
  std::string Text = "constructed";
  bool FailSave = false;
  bool IsPersistent() const override { return true; }
};
// Hands the serializer the concrete type instead of Stored. The static_cast is valid only while
// each class passes itself as Self, as the three below do.
template <class Self>
class StoredAs : public Stored {
 public:
  void Write(BinaryDataWriter& w, BinarySerializer& s) override { s.WriteSelf(w, static_cast<Self&>(*this)); }
  void Read(BinaryDataReader& r, BinarySerializer& s) override { s.ReadSelf(r, static_cast<Self&>(*this)); }
};
// The class names are also the file names the tests look for in the data folder, so renaming a
// class means changing those strings too.
class Settings final : public StoredAs<Settings> {};
class Profile final : public StoredAs<Profile> {};
class Menu final : public StoredAs<Menu> {};
// Does not override IsPersistent. It is passed to the service along with the others and must be
// left out of its adapter list.
class Transient final : public Core::GameAdapter {};

// Writes the number first and the text second, and reads in the same order. Several tests depend
// on this order: a file cut short in its text still yields its number, and a failing save has
// already written the number when it throws.
template <class A>
class StoredConverter final : public ClassConverter<std::shared_ptr<A>> {
 public:
  void WriteObj(BinaryDataWriter& w, const std::shared_ptr<A>& v) override {
    w.WriteHolder<int, IntHolder>(v->Value);
    // Thrown between the two fields, so the output is half written at this point and must not
    // replace the last good file. The leading colon is part of the final log line, which joins it
    // directly to the word failed.
    if (v->FailSave) throw std::runtime_error(": date before 1601");
    w.WriteString(v->Text);
  }
  // Reads into the object it is given, so a failure in the text leaves the new number in that
  // object.
  std::shared_ptr<A> ReadObj(BinaryDataReader& r, std::shared_ptr<A> v) override {
    r.ReadHolder<int, IntHolder>(v->Value);
    v->Text = r.ReadString().value_or("");
    return v;
  }
};

// Replaces the engine's log sink for its lifetime and puts the previous one back at the end. The
// sink captures this object, so it must not stay installed after the object is gone.
struct ErrorLines {
  ErrorLines() {
    previous = Platform::EngineLog::SetSink([this](Platform::LogType t, const std::string& m, const std::string&) {
      std::lock_guard lock(mutex);
      if (t == Platform::LogType::Error) lines.push_back(m);
      if (t == Platform::LogType::Log && m.ends_with(".$$$")) moves.push_back(m);  // the disk store's moves
    });
  }
  ~ErrorLines() { Platform::EngineLog::SetSink(previous); }
  // Returns a copy taken under the lock, so the caller can look through it while the sink goes on
  // adding lines.
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex);
    return lines;
  }
  std::mutex mutex;
  std::vector<std::string> lines;
  std::vector<std::string> moves;
  Platform::EngineLog::Sink previous;
};

// The service receives raw pointers to the adapters, the executor and the task list held here.
// Each test keeps its service in a local variable, so the service is destroyed before the members
// it points to.
class Service : public TempFolderTest {
 protected:
  // Builds the service and runs its start-up reads at once. Files, listeners and anything else
  // that should affect loading must therefore be in place before this call.
  std::unique_ptr<TorvaneBinarySerializer> Make(std::vector<Core::GameAdapter*> adapters) {
    TorvaneBinarySerializer::Options o;
    o.Adapters = std::move(adapters);
    o.Executor = &executor;
    o.Tasks = &tasks;
    o.DataFolder = folder;
    o.Converters = {std::make_shared<StoredConverter<Settings>>(), std::make_shared<StoredConverter<Profile>>(),
                    std::make_shared<StoredConverter<Menu>>()};
    // Profile alone gets a scratch copy to be read into first. For the other adapters the null
    // result means the file is read straight into the live object, and the two tests of cut-off
    // files show the difference.
    o.MakeScratch = [](const Core::GameAdapter& a) -> std::unique_ptr<Core::GameAdapter> {
      if (typeid(a) == typeid(Profile)) return std::make_unique<Profile>();
      return nullptr;
    };
    auto service = std::make_unique<TorvaneBinarySerializer>(std::move(o));
    service->Initialize();
    service->Load();
    return service;
  }
  // The order matters: Settings stands before Profile, and the flush writes its files in this
  // order. Transient sits in the middle to show that leaving it out does not disturb the rest.
  std::unique_ptr<TorvaneBinarySerializer> MakeDefault() { return Make({&menu, &settings, &transient, &profile}); }
  // Builds the expected contents of an adapter's file: two leading bytes, 1 and 0, then the fields
  // in the converter's order. It returns a string so that it can be compared with Contents and
  // passed to Put.
  static std::string FileOf(int value, const std::string& text) {
    const Bytes b = Written([&](BinaryDataWriter& w) {
      w.WriteByte(1);
      w.WriteByte(0);
      w.WriteInt(value);
      w.WriteString(text);
    });
    return std::string(b.begin(), b.end());
  }

  Menu menu;
  Settings settings;
  Transient transient;
  Profile profile;
  ManualExecutor executor;
  Core::TaskApi tasks;
  // Installed when the fixture is constructed, before any service exists, so messages from the
  // start-up reads are caught as well.
  ErrorLines errors;
};

TEST_F(Service, FirstStartThenFlushOfDirtyAdaptersOnly) {
  auto service = MakeDefault();
  EXPECT_EQ(service->Adapters().size(), 3u);  // the persistent ones, in order
  EXPECT_EQ(profile.Value.Get(), -1);
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  // Start ties the staging pass to the task list, so Update triggers it here. The other tests skip
  // Start and call SaveDirty themselves.
  service->Start();
  tasks.Update();  // nothing dirty: nothing staged, nothing queued
  EXPECT_TRUE(executor.queue.empty());

  profile.Value.Set(7);
  profile.DirtySet();
  settings.DirtySet();
  settings.DirtySet();  // twice in one frame: staged once
  tasks.Update();
  // The flag is cleared when the adapter is staged, before anything reaches the disk. From then on
  // the staged copy alone carries the change.
  EXPECT_FALSE(profile.Dirty);
  EXPECT_FALSE(settings.Dirty);
  // Two dirty adapters in one frame share a single queued flush.
  ASSERT_EQ(executor.queue.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(folder));  // the disk is written by the flush only
  executor.RunAll();
  // Profile was marked dirty first, yet Settings is moved first.
  EXPECT_THAT(errors.moves, ElementsAre("Settings.$$$", "Profile.$$$"));  // one transaction, in list order
  EXPECT_EQ(Contents("Profile"), FileOf(7, "constructed"));
  EXPECT_EQ(Contents("Settings"), FileOf(-1, "constructed"));
  EXPECT_FALSE(Has("Menu"));
  EXPECT_FALSE(Has("$$$.txt"));
  EXPECT_FALSE(Has("Profile.$$$"));
}

TEST_F(Service, SeveralFramesBeforeTheFlush) {
  auto service = MakeDefault();
  profile.Value.Set(1);
  profile.DirtySet();
  service->SaveDirty();
  settings.Value.Set(2);
  settings.DirtySet();
  service->SaveDirty();
  // Profile is staged a second time before any flush has run. The value 3 replaces the staged 1,
  // so the 1 does not reach the disk.
  profile.Value.Set(3);
  profile.DirtySet();
  service->SaveDirty();
  ASSERT_EQ(executor.queue.size(), 3u);
  // Run by hand instead of through RunAll, so that the two other flushes stay queued while the
  // files are checked.
  executor.queue.front()();  // the first flush writes everything staged so far
  executor.queue.pop_front();
  EXPECT_EQ(Contents("Profile"), FileOf(3, "constructed"));
  EXPECT_EQ(Contents("Settings"), FileOf(2, "constructed"));
  executor.RunAll();  // the later ones find the store empty
  EXPECT_FALSE(Has("$$$.txt"));
  EXPECT_THAT(errors.Lines(), ElementsAre());
}

TEST_F(Service, StartUpReadsFilesAndFinishesAnInterruptedFlush) {
  Put("Menu", FileOf(5, "menu"));
  Put("Settings", "");  // empty: skipped
  Put("Profile", FileOf(1, "old"));
  Put("Profile.$$$", FileOf(2, "new"));
  // The star line marks the batch as complete, so start-up first moves Profile.$$$ over Profile
  // and then reads it. That is why the value is 2 and not the 1 of the old file.
  Put("$$$.txt", "Profile\n*\n");
  int changes = 0;
  menu.Value.AddListener([&](auto&, int, int) { ++changes; });
  auto service = MakeDefault();
  EXPECT_EQ(menu.Value.Get(), 5);
  EXPECT_EQ(changes, 1);  // the loaded value reaches the holder's listeners
  EXPECT_EQ(menu.Text, "menu");
  EXPECT_EQ(settings.Text, "constructed");
  EXPECT_EQ(profile.Value.Get(), 2);
  EXPECT_EQ(profile.Text, "new");
  EXPECT_FALSE(Has("$$$.txt"));
}

TEST_F(Service, AnUnreadableFileIsSetAside) {
  // Its first field reads well, then the file ends: the adapter must not keep half of it.
  const std::string whole = FileOf(9, "long text");
  // The three missing bytes belong to the text, so the number 9 is still readable. Seeing -1 below
  // therefore proves that the failed read went into the scratch copy and not into the live
  // adapter.
  Put("Profile", whole.substr(0, whole.size() - 3));
  Put("Menu", FileOf(4, "menu"));
  auto service = MakeDefault();
  EXPECT_EQ(profile.Value.Get(), -1);
  EXPECT_EQ(profile.Text, "constructed");
  EXPECT_EQ(menu.Value.Get(), 4);  // the others load
  EXPECT_FALSE(Has("Profile"));
  // The damaged bytes are kept unchanged under the new name, which also frees the name Profile for
  // the next save.
  EXPECT_EQ(Contents("Profile.corrupt"), whole.substr(0, whole.size() - 3));
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_THAT(errors.Lines()[0], HasSubstr("LoadAdapter(Profile) failed "));
  EXPECT_THAT(errors.Lines()[0], HasSubstr("Profile.corrupt"));
  EXPECT_THAT(errors.Lines()[0], HasSubstr("keeps its constructed state"));
}

TEST_F(Service, AnUnreadableFileWithoutAScratchCopySaysTheAdapterWasPartlyRead) {
  // Settings has no scratch copy: its number is read before the file ends, and the log says so.
  const std::string whole = FileOf(9, "long text");
  Put("Settings", whole.substr(0, whole.size() - 3));
  auto service = MakeDefault();
  // The live adapter now mixes the file's number with whatever its text was. The different wording
  // in the log tells this case from the one with a scratch copy.
  EXPECT_EQ(settings.Value.Get(), 9);
  EXPECT_EQ(Contents("Settings.corrupt"), whole.substr(0, whole.size() - 3));
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_THAT(errors.Lines()[0], HasSubstr("keeps what was read before the failure"));
}

TEST_F(Service, AFileLargerThanAnyAdapterWritesIsSetAsideUnread) {
  Put("Profile", FileOf(9, "text"));
  // Sparse: the size is there without the bytes.
  std::filesystem::resize_file(folder / "Profile", TorvaneBinarySerializer::MaxFileBytes + 1);
  Put("Menu", FileOf(4, "menu"));
  auto service = MakeDefault();
  EXPECT_EQ(profile.Value.Get(), -1);
  EXPECT_EQ(menu.Value.Get(), 4);
  EXPECT_FALSE(Has("Profile"));
  EXPECT_TRUE(Has("Profile.corrupt"));
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_THAT(errors.Lines()[0], HasSubstr("holds more than"));
}

TEST_F(Service, AFailingSaveHoldsBackNoOneAndIsReportedOnce) {
  auto service = MakeDefault();
  profile.Value.Set(1);
  profile.DirtySet();
  service->SaveDirty();
  executor.RunAll();
  // The last good contents, with the value 1. They must survive all the failing saves that follow.
  const std::string good = Contents("Profile");

  for (int frame = 0; frame < 3; ++frame) {
    // In each round Profile fails while Settings succeeds with a new number, 20 to 22, so one bad
    // adapter must not stop the flush of the others.
    profile.FailSave = true;
    profile.Value.Set(10 + frame);
    profile.DirtySet();
    settings.Value.Set(20 + frame);
    settings.DirtySet();
    service->SaveDirty();
    executor.RunAll();
    EXPECT_EQ(Contents("Settings"), FileOf(20 + frame, "constructed")) << frame;
    EXPECT_EQ(Contents("Profile"), good) << frame;
  }
  // Three failures in a row give one line; repeats of the same failure are not logged again.
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_EQ(errors.Lines()[0], "SaveAdapter Profile failed: date before 1601");

  profile.FailSave = false;
  profile.DirtySet();
  service->SaveDirty();
  executor.RunAll();
  // The value 12 was set in the last failing round (10 + 2). The save takes the adapter's current
  // state, so it appears as soon as saving works.
  EXPECT_EQ(Contents("Profile"), FileOf(12, "constructed"));
}

TEST_F(Service, AFailedFlushKeepsTheStagedFilesWhole) {
  auto service = MakeDefault();
  profile.Value.Set(1);
  profile.DirtySet();
  settings.DirtySet();
  service->SaveDirty();
  // The temporary name is taken by a folder, so the copy of Profile cannot be opened.
  std::filesystem::create_directory(folder / "Profile.$$$");
  EXPECT_THROW(executor.RunAll(), std::runtime_error);
  // Settings comes before Profile in the flush, so it was already copied, and it is committed even
  // though the flush ends with an exception.
  EXPECT_EQ(Contents("Settings"), FileOf(-1, "constructed"));  // copied before the failure
  EXPECT_FALSE(Has("Profile"));
  EXPECT_FALSE(Has("$$$.txt"));

  // The next flush, started by another adapter, writes the staged Profile whole.
  std::filesystem::remove(folder / "Profile.$$$");
  // Profile is not marked dirty again, so its file can only come from the copy that stayed staged
  // after the failed flush.
  menu.DirtySet();
  service->SaveDirty();
  executor.RunAll();
  EXPECT_EQ(Contents("Profile"), FileOf(1, "constructed"));
  EXPECT_EQ(Contents("Menu"), FileOf(-1, "constructed"));
}

TEST_F(Service, ACommitThatFailsKeepsItsBatchForTheNextFlush) {
  auto service = MakeDefault();
  profile.Value.Set(2);
  profile.DirtySet();
  service->SaveDirty();
  // A folder stands where Profile's file goes, so moving the copy into place fails at the commit.
  std::filesystem::create_directories(folder / "Profile" / "inside");
  EXPECT_ANY_THROW(executor.RunAll());
  // With the flag already cleared, no later pass would stage Profile by itself. The batch has to
  // stay in the staging store until a commit succeeds.
  EXPECT_FALSE(profile.Dirty);

  // The obstacle must go first, or the next flush would fail at the same move.
  std::filesystem::remove_all(folder / "Profile");
  menu.DirtySet();
  service->SaveDirty();
  executor.RunAll();
  EXPECT_EQ(Contents("Profile"), FileOf(2, "constructed"));
  EXPECT_EQ(Contents("Menu"), FileOf(-1, "constructed"));
}

TEST_F(Service, IdlePassAllocatesNothing) {
#if !defined(TORVANE_COUNT_ALLOCATIONS)
  GTEST_SKIP() << "counts allocations through the sanitizer allocator (checked build)";
#else
  auto service = MakeDefault();
  // One pass outside the count, so that anything allocated once on first use does not spoil the
  // result.
  service->SaveDirty();
  const TestSupport::AllocationCount count = TestSupport::CountAllocations([&] {
    for (int i = 0; i < 100; ++i) service->SaveDirty();
  });
  EXPECT_EQ(count.Allocations, 0);
#endif
}

}  // namespace
}  // namespace Torvane::Serialize
