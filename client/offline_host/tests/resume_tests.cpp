// A single-player match saved at each planning through the persistence service, its process
// killed with SIGKILL at random moments and the match resumed from the slot in a fresh client:
// the resumed match is the stored one and plays on exactly like the uninterrupted run. Every
// stored planning is also resumed once, from the file's text: a stored table that lost its slot
// layout would walk its units in another order once one had died, and the match would drift.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "OfflineFixture.h"
#include "app/AppQuarnHelper.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "offline_host/SingleGameStoreConverters.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "platform/EngineLog.h"

namespace OfflineHostTests {
namespace {

using Torvane::Serialize::TorvaneBinarySerializer;
using Torvane::Utils::Serializable::BinarySerialization;

// Three bots for thirty turns on a map large enough that the player, who only ends turns, still
// holds the capital at the end: units die and new ones take their freed slots.
constexpr MatchPlan kMatch{.Seed = 1, .Turns = 30, .Bots = 3, .Side = 18};

// The persistence service of one process on `folder`, saving the store each frame.
std::unique_ptr<TorvaneBinarySerializer> Persist(ClientProcess& client, const std::filesystem::path& folder,
                                                 LoaderThread& disk) {
  TorvaneBinarySerializer::Options o;
  o.Adapters = {&client.store};
  o.Executor = &disk;
  o.DataFolder = folder;
  o.MakeScratch = [](const Torvane::Core::GameAdapter&) { return std::make_unique<SingleGameStoreAdapter>(); };
  auto service = std::make_unique<TorvaneBinarySerializer>(std::move(o));
  service->Initialize();
  service->Load();
  client.afterFrame = [s = service.get(), &disk] {
    s->SaveDirty();
    disk.WaitIdle();
  };
  return service;
}

// The state as stored (with its tables' freed slots), with the one member a resume sets (the
// turn the run began at) cleared.
std::string Comparable(const ServerGameState& state) {
  auto copy = BinarySerialization::GetCopyKeepingSlots(std::make_shared<ServerGameState>(state));
  copy->GameInfo->RoundOnBeginGame = 0;
  return BinarySerialization::SerializationKeepingSlots(copy, false);
}

struct Reference {
  std::vector<Result> results;
  std::map<std::int32_t, std::string> saved;  // turn -> the state stored at its planning
  std::map<std::int32_t, std::string> files;  // turn -> the slot's text in the file then
  double seconds = 0;
};

// The uninterrupted match, recorded.
const Reference& Uninterrupted() {
  static const Reference reference = [] {
    Reference r;
    const auto started = std::chrono::steady_clock::now();
    ClientProcess client;
    client.StartNew(kMatch);
    client.afterFrame = [&] {
      if (client.store.Dirty && client.store.IsExistConquestState()) {
        const auto& state = *client.store.ConquestStoredState->State;
        r.saved[state.TurnInfo->TurnNumber] = Comparable(state);
        r.files[state.TurnInfo->TurnNumber] = PackedStoredGame::Pack(client.store.ConquestStoredState)->Whole;
        client.store.DirtyReset();
      }
    };
    EXPECT_TRUE(client.PlayToTheEnd()) << "turn " << client.ClientTurn() << " state " << static_cast<int>(client.play->State.Get());
    r.results = client.results;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return r;
  }();
  return reference;
}

TEST(OfflineResume, TheUninterruptedMatchIsStoredFromTurnTwoAtEachPlanning) {
  const Reference& r = Uninterrupted();
  ASSERT_FALSE(r.saved.empty());
  EXPECT_EQ(r.saved.begin()->first, 2);  // turns 0 and 1 are not stored
  EXPECT_EQ(r.saved.rbegin()->first, kMatch.Turns - 1);
  EXPECT_EQ(r.saved.size(), static_cast<std::size_t>(kMatch.Turns - 2));
  EXPECT_GE(r.results.size(), static_cast<std::size_t>(2 * kMatch.Turns));  // two computed phases a turn
  EXPECT_EQ(r.files.size(), r.saved.size());
}

// Plays the resumed match on to its end: every result the player receives after resuming at
// `turn` equals the uninterrupted run's at the same place; `what` names the resume.
void ExpectPlaysOnLikeTheUninterruptedOne(ClientProcess& client, std::int32_t turn, const std::string& what) {
  const Reference& reference = Uninterrupted();
  client.game->LoadConquestGame();
  if (!client.PlayUntilPlanning(turn)) ADD_FAILURE() << what;
  EXPECT_EQ(client.play->GameState->GameInfo->RoundOnBeginGame, turn) << what;
  EXPECT_EQ(client.play->TurnNumber.Get(), turn) << what;
  if (!client.PlayToTheEnd()) ADD_FAILURE() << what;
  std::size_t first = 0;
  while (first < reference.results.size() && reference.results[first].Turn < turn) ++first;
  const std::size_t later = reference.results.size() - first;
  std::size_t matched = 0, firstDiffering = later;
  for (std::size_t i = 0; i < later; ++i) {
    if (i < client.results.size() && client.results[i] == reference.results[first + i]) {
      ++matched;
    } else if (firstDiffering == later) {
      firstDiffering = i;
    }
  }
  EXPECT_EQ(client.results.size(), later) << what;
  EXPECT_EQ(matched, later) << what << ": " << matched << " of " << later << " later results match, the first to differ is "
                            << firstDiffering << " (turn " << (firstDiffering < later ? reference.results[first + firstDiffering].Turn : -1)
                            << ")";
}

TEST(OfflineResume, EveryStoredPlanningResumedFromItsFilePlaysOnLikeTheUninterruptedMatch) {
  const Reference& reference = Uninterrupted();
  ASSERT_FALSE(reference.files.empty());
  for (const auto& [turn, text] : reference.files) {
    ClientProcess client;
    client.store.SaveRecord(BinarySerialization::Deserialization<std::shared_ptr<SingleStoredGameState>>(text, true));
    ASSERT_TRUE(client.store.IsExistConquestState()) << "turn " << turn;
    ExpectPlaysOnLikeTheUninterruptedOne(client, turn, "resumed at turn " + std::to_string(turn));
    if (::testing::Test::HasFailure()) break;
  }
}

// Runs the match in a forked child that saves through the service on `folder`, until killed.
pid_t StartPlayer(const std::filesystem::path& folder) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Platform::EngineLog::SetSink([](Torvane::Platform::LogType, const std::string&, const std::string&) {});
    {
      ClientProcess client;
      LoaderThread disk;
      auto service = Persist(client, folder, disk);
      const char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
      client.StartNew(kMatch);
      client.PlayToTheEnd(1'000'000);
    }
    ::_exit(3);
  }
  ::close(ready[1]);
  char byte = 0;
  while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
  }
  ::close(ready[0]);
  return pid;
}

// What the folder holds after a kill: the stored turn (-1: an empty slot), and when a match was
// stored, the same match resumed in a fresh client and played on to its end.
std::int32_t CheckResume(const std::filesystem::path& folder, int kill) {
  const Reference& reference = Uninterrupted();
  ClientProcess client;
  LoaderThread disk;
  auto service = Persist(client, folder, disk);
  if (!client.store.IsExistConquestState()) return -1;
  const auto& stored = *client.store.ConquestStoredState;
  const std::int32_t turn = stored.State->TurnInfo->TurnNumber;
  EXPECT_TRUE(stored.RandomPosition) << "kill " << kill;
  EXPECT_EQ(Comparable(*stored.State), reference.saved.at(turn)) << "the stored state of turn " << turn << ", kill " << kill;

  ExpectPlaysOnLikeTheUninterruptedOne(client, turn, "resumed at turn " + std::to_string(turn) + ", kill " + std::to_string(kill));
  // The slot now holds the resumed match's latest planning, as in the uninterrupted run.
  const auto& latest = *client.store.ConquestStoredState->State;
  EXPECT_EQ(Comparable(latest), reference.saved.at(latest.TurnInfo->TurnNumber)) << "kill " << kill;
  return turn;
}

// The kills of one run: TORVANE_KILL_TRIALS (default 12 in CI; the full run is 200).
int Trials() {
  const char* env = std::getenv("TORVANE_KILL_TRIALS");
  return env != nullptr ? std::max(1, std::atoi(env)) : 12;
}

TEST(OfflineResume, KilledAtRandomMomentsTheResumedMatchPlaysOnLikeTheUninterruptedOne) {
  const Reference& reference = Uninterrupted();
  ASSERT_FALSE(reference.saved.empty());
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  const auto folder = base / ("torvane-offline-resume-" + std::to_string(::getpid()));
  std::mt19937 random(2027);
  // A kill anywhere in the match's time (the child also starts up and saves, so some kills land
  // after its end too).
  const auto span = static_cast<int>(reference.seconds * 0.9e6);
  std::uniform_int_distribution<int> delayMicros(0, std::max(span, 1000));
  const int trials = Trials();
  std::map<std::int32_t, int> resumedAt;
  const auto started = std::chrono::steady_clock::now();
  for (int kill = 1; kill <= trials && !::testing::Test::HasFailure(); ++kill) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const pid_t pid = StartPlayer(folder);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 3)) << "status " << status;
    ++resumedAt[CheckResume(folder, kill)];
  }
  std::filesystem::remove_all(folder);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::string spread;
  for (const auto& [turn, n] : resumedAt) spread += " " + (turn < 0 ? std::string("empty") : "turn " + std::to_string(turn)) + ":" + std::to_string(n);
  std::printf("%d kills in %.1f s (the match alone %.2f s); resumed at%s\n", trials, seconds, reference.seconds, spread.c_str());
  EXPECT_GE(resumedAt.size(), trials >= 20 ? 3u : 1u);  // the kills landed at several turns
}

}  // namespace
}  // namespace OfflineHostTests
