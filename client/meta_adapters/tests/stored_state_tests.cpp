// The meta adapters' stored states under kills and damage: a writer process killed with SIGKILL
// at random moments loses no change it acknowledged and leaves no file half written; a damaged
// profile file is replaced by the server's profile; the server numbers each stored change of a
// profile and the profile drops a reply older than the one it holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "MetaServerHarness.h"
#include "PersistenceTestSupport.h"
#include "app/TaskApi.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/Settings.h"
#include "meta_files/Credentials.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "platform/EngineLog.h"

namespace Torvane::Core::Adapters {
namespace {

namespace fs = std::filesystem;
namespace MG = CommonsEntity::MetaGame;
namespace W = Api::Wire;
using CommonsEntity::CoreGame::PlayerId;
using Tutorial = MG::Tutorial::TutorialType;

// Collects the warnings and errors the engine log is told while it lives (plain lines, such as
// the names of the files a recovery moves, are left out).
struct LogCapture {
  LogCapture()
      : previous(Platform::EngineLog::SetSink([this](Platform::LogType type, const std::string& message, const std::string&) {
          if (type != Platform::LogType::Log) lines.push_back(message);
        })) {}
  ~LogCapture() { Platform::EngineLog::SetSink(previous); }
  bool Has(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  Platform::EngineLog::Sink previous;
};

// The three persistent meta adapters over one folder, saved through the persistence service
// with its flush run at once, so that a Save that returns has gone through the journal.
struct StoredAdapters {
  explicit StoredAdapters(const fs::path& folder) {
    profile.RegisteredUser.Set(true);  // a registered user: no new-player content, no presets needed
    Serialize::TorvaneBinarySerializer::Options o;
    o.Adapters = {&settings, &profile, &presets};
    o.Executor = &executor;
    o.Tasks = &tasks;
    o.DataFolder = folder;
    service = std::make_unique<Serialize::TorvaneBinarySerializer>(std::move(o));
    service->Initialize();
    service->Load();
    profile.Start();
    settings.Start();
  }
  void Save() {
    service->SaveDirty();
    executor.RunAll();
  }

  Profile profile;
  Settings settings;
  PresetsHolder presets;
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
  std::unique_ptr<Serialize::TorvaneBinarySerializer> service;
};

// Step n of the writer changes the profile every time, the settings on even steps and the
// presets on steps divisible by three, so one transaction holds one, two or three files.
int LastStepOf(int step, int every) { return step - step % every; }
std::string PasswordOf(int step) { return "password-" + std::to_string(step); }
std::optional<std::string> CoreNameOf(int step) {
  const int last = LastStepOf(step, 2);
  return last == 0 ? Settings().SelectedGameSettings.Get() : std::optional<std::string>("core-" + std::to_string(last));
}
std::vector<std::string> PresetNamesOf(int step) {
  const int last = LastStepOf(step, 3);
  return last == 0 ? std::vector<std::string>{} : std::vector<std::string>{"preset-" + std::to_string(last)};
}

// The writer: resumes after the stored step and saves step after step, appending "n\n" to the
// acknowledgement file once the save of step n has returned. Runs until killed.
[[noreturn]] void RunWriter(const fs::path& folder, const fs::path& acks) {
  Platform::EngineLog::SetSink([](Platform::LogType, const std::string&, const std::string&) {});
  const int out = ::open(acks.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (out < 0) ::_exit(4);
  {
    StoredAdapters a(folder);
    for (int step = a.profile.Gems.Get() + 1; step < 1'000'000; ++step) {
      auto record = std::make_shared<MG::PlayerMeta>();
      record->Id = "writer";
      record->ProfileVersion = step;
      record->Gems = step;
      a.profile.Sync(record);
      a.profile.Password.Set(PasswordOf(step));
      if (step % 2 == 0) a.settings.SelectedGameSettings.Set(*CoreNameOf(step));
      if (step % 3 == 0) {
        a.presets.GameSettings = PresetNamesOf(step);
        a.presets.DirtySet();
      }
      a.Save();
      const std::string line = std::to_string(step) + "\n";
      if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(5);
    }
  }
  ::_exit(3);
}

// The last step the writer acknowledged (0: none).
int LastAcknowledged(const fs::path& acks) {
  std::ifstream in(acks);
  int step = 0;
  for (int n; in >> n;) step = n;
  return step;
}

int KillTrials() {
  const char* env = std::getenv("TORVANE_KILL_TRIALS");
  return env != nullptr ? std::max(1, std::atoi(env)) : 200;
}

// A fresh folder in memory where there is one (many syncs a second), and one credential key
// for the writers (forked after it is set) and the checks.
class StoredStateKill : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("torvane-stored-state-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Meta::Files::SetCredentialProtector(
        std::make_shared<Meta::Files::SodiumCredentialProtector>(Meta::Files::SodiumCredentialProtector::NewKey()));
  }
  void TearDown() override {
    Meta::Files::SetCredentialProtector(nullptr);
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(StoredStateKill, EveryAcknowledgedChangeSurvivesAKillAndNoFileIsHalfWritten) {
  const fs::path data = folder / "data";
  const fs::path check = folder / "check";
  const fs::path acks = folder / "acks";
  fs::create_directories(data);
  std::mt19937 random(68);
  // Kills land in the start-up (journal recovery, loading) as well as in the saves.
  std::uniform_int_distribution<int> delayMicros(0, 60'000);
  const int trials = KillTrials();
  int progressed = 0;
  int previous = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int kill = 1; kill <= trials && !HasFailure(); ++kill) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) RunWriter(data, acks);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status << ", kill " << kill;

    // Checked on a copy, so that the next writer meets the folder exactly as the kill left it.
    const int acknowledged = LastAcknowledged(acks);
    fs::remove_all(check);
    fs::copy(data, check);
    LogCapture log;
    StoredAdapters read(check);
    const int stored = read.profile.Gems.Get();
    // Every acknowledged step was committed, and so was what the last check found (a step
    // committed but killed before its acknowledgement stands too); past that, at most the one
    // step in flight.
    const int floor = std::max(acknowledged, previous);
    EXPECT_TRUE(stored == floor || stored == floor + 1) << "stored step " << stored << ", acknowledged "
                                                        << acknowledged << ", found before " << previous << ", kill " << kill;
    // One transaction: every file holds the same step.
    EXPECT_EQ(read.profile.Password.Get(), stored == 0 ? std::nullopt : std::optional<std::string>(PasswordOf(stored)))
        << "kill " << kill;
    EXPECT_EQ(read.settings.SelectedGameSettings.Get(), CoreNameOf(stored)) << "kill " << kill;
    EXPECT_EQ(read.presets.GameSettings, PresetNamesOf(stored)) << "kill " << kill;
    for (const char* name : {"Profile", "Settings", "PresetsHolder"})
      EXPECT_FALSE(fs::exists(check / (std::string(name) + Serialize::TorvaneBinarySerializer::CorruptSuffix)))
          << name << " was unreadable, kill " << kill;
    EXPECT_TRUE(log.lines.empty()) << log.lines.front() << ", kill " << kill;
    if (stored > previous) ++progressed;
    previous = stored;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d kills in %.1f s; %d steps stored, %d kills after progress\n", trials, seconds, previous, progressed);
  // Kills landed in the saves, not only in the start-up (a loaded machine starts the writer
  // slowly, so not in most runs).
  EXPECT_GE(progressed, trials / 10);
}

// A profile file that cannot be read is set aside and the profile takes the server's copy
// after a login; a whole file asks the server nothing.
TEST(ProfileRestore, ADamagedFileIsReplacedByTheServersProfile) {
  const fs::path dir = MetaTests::TempFolder("profile-restore");
  MetaTests::ServerProcess server(dir / "server");
  MetaTests::TestClient client(server.Url());
  ASSERT_TRUE(client.SignIn());
  auto tutorial = std::make_shared<W::TutorialCompletedRequest>();
  tutorial->TutorialType = Tutorial::BaseUnlock;
  const auto changed = client.Call<W::TutorialCompletedResponse>("TutorialCompleted", tutorial).reply;
  ASSERT_TRUE(changed && changed->PlayerMeta);

  struct Case {
    const char* name;
    std::string file;  // "": no file
    bool restored;
  };
  const std::vector<Case> cases = {
      {"damaged", std::string("\x07\xff\xff\xff\xff garbage", 14), true},
      {"no file", "", false},
  };
  for (const Case& c : cases) {
    const fs::path data = dir / c.name;
    fs::create_directories(data);
    if (!c.file.empty()) std::ofstream(data / "Profile", std::ios::binary) << c.file;
    LogCapture log;
    StoredAdapters local(data);
    EXPECT_EQ(local.profile.StoredStateLostReason.has_value(), c.restored) << c.name;
    std::optional<bool> taken;
    local.profile.RestoreFromServer(client.api, [&](bool t) { taken = t; });
    ASSERT_TRUE(client.threads.PumpUntil([&] { return taken.has_value(); })) << c.name;
    EXPECT_EQ(*taken, c.restored) << c.name;
    EXPECT_FALSE(local.profile.StoredStateLostReason) << c.name;
    EXPECT_EQ(log.Has("the stored profile could not be read"), c.restored) << c.name;
    EXPECT_EQ(local.profile.CompletedTutorial.Contains(Tutorial::BaseUnlock), c.restored) << c.name;
    if (c.restored) {
      EXPECT_TRUE(fs::exists(data / "Profile.corrupt"));
      EXPECT_EQ(local.profile.PlayerMeta.Get()->Id, changed->PlayerMeta->Id);
      EXPECT_EQ(local.profile.Gold.Get(), changed->PlayerMeta->Gold);
    }
  }
  fs::remove_all(dir);
}

// The server raises a profile's version on each stored change and keeps it on a declined one;
// the profile takes the newest reply and drops the older ones whatever order they come in.
TEST(ProfileVersion, TheServerNumbersChangesAndTheProfileDropsOlderReplies) {
  const fs::path dir = MetaTests::TempFolder("profile-version");
  MetaTests::ServerProcess server(dir / "server");
  MetaTests::TestClient client(server.Url());
  ASSERT_TRUE(client.SignIn());
  const auto complete = [&](Tutorial type) {
    auto request = std::make_shared<W::TutorialCompletedRequest>();
    request->TutorialType = type;
    return client.Call<W::TutorialCompletedResponse>("TutorialCompleted", request).reply->PlayerMeta;
  };
  const auto start = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>())
                         .reply->MetaData;
  const auto first = complete(Tutorial::BaseUnlock);
  const auto second = complete(Tutorial::Chest1stOpen);
  const auto declined = complete(Tutorial::BaseUnlock);  // already completed: nothing stored
  EXPECT_EQ(first->ProfileVersion, start->ProfileVersion + 1);
  EXPECT_EQ(second->ProfileVersion, start->ProfileVersion + 2);
  EXPECT_EQ(declined->ProfileVersion, second->ProfileVersion);
  // The stored profile carries the number too.
  server.Restart();
  const auto restarted = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(restarted.reply) << (restarted.error ? restarted.error->ToString() : "");
  EXPECT_EQ(restarted.reply->MetaData->ProfileVersion, second->ProfileVersion);

  Profile profile;
  profile.RegisteredUser.Set(true);
  EXPECT_TRUE(profile.Sync(second));
  int syncs = 0;
  profile.ProfileEvents.AddListener([&](const ProfileEventType&, const std::any&) { ++syncs; });
  EXPECT_FALSE(profile.Sync(first));
  EXPECT_FALSE(profile.Sync(start));
  EXPECT_EQ(syncs, 0);
  EXPECT_EQ(profile.PlayerMeta.Get(), second);
  EXPECT_TRUE(profile.Sync(declined));  // the same version: the server's current profile
  // Another account's record has its own numbering.
  auto other = std::make_shared<MG::PlayerMeta>();
  other->Id = "another-account";
  EXPECT_TRUE(profile.Sync(other));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
