// Starts a writer process (a fork of this test that saves four adapter files in a loop), kills it
// with SIGKILL at a random moment, 1,000 times, recovers the folder after each kill and checks
// that the four files are whole and from one batch. Bounded to well under a minute; run it
// alone with `ctest -R PersistenceCrash`.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppQuarnHelper.h"
#include "persistence/files/FileSystemTransaction.h"
#include "persistence/files/LocalFileSystem.h"
#include "PersistenceTestSupport.h"
#include "CrashFiles.h"
#include "platform/EngineLog.h"

namespace Torvane::Persistence::CrashTest {
namespace {

using Common::IO::FileSystem::FileSystemTransaction;
using Common::IO::FileSystem::LocalFileSystem;

const char* const kFiles[] = {"CrashA", "CrashB", "CrashC", "CrashD"};

// The test process has no other thread, so the child may start its own. Returns once the
// writer has loaded the folder and is about to write its first batch, so that the kill's delay
// is spent writing, however long the process took to start on a busy machine.
pid_t StartWriter(const std::filesystem::path& folder) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    Core::QuarnHelper::ProcessStart();
    Platform::EngineLog::SetSink([](Platform::LogType type, const std::string& message, const std::string&) {
      if (type == Platform::LogType::Error || type == Platform::LogType::Exception) std::fprintf(stderr, "%s\n", message.c_str());
    });
    try {
      RunWriter(folder, [&] {
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
      });
    } catch (const std::exception& e) {
      std::fprintf(stderr, "writer failed: %s\n", e.what());
    }
    ::_exit(3);
  }
  ::close(ready[1]);
  char byte = 0;
  // A writer that fails before it is ready closes the pipe: the read ends and the test's checks
  // see the process's status.
  while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
  }
  ::close(ready[0]);
  return pid;
}

// The batch counter all files agree on (0 when none exists yet); fails the test otherwise.
std::int64_t CheckFolder(const std::filesystem::path& folder, int kill) {
  LocalFileSystem disk(folder);
  FileSystemTransaction(disk).Check();
  SerializerSettings settings;
  settings.Converters = {std::make_shared<CrashFileConverter>()};
  std::int64_t agreed = -1;
  for (int i = 0; i < 4; ++i) {
    auto bytes = disk.ReadBytes(kFiles[i]);
    std::int64_t counter = 0;
    if (bytes) {
      CrashA file;
      auto reader = Testing::ReaderOf(*bytes, &settings);
      reader->ReadObj(Borrow(static_cast<CrashFile&>(file)));
      EXPECT_EQ(Testing::Left(*reader), 0) << kFiles[i] << " after kill " << kill;
      EXPECT_EQ(file.Payload, PayloadOf(file.Counter, i)) << kFiles[i] << " torn after kill " << kill;
      counter = file.Counter;
    }
    if (agreed < 0) agreed = counter;
    EXPECT_EQ(counter, agreed) << kFiles[i] << " from another batch after kill " << kill;
  }
  return agreed;
}

TEST(PersistenceCrash, ThousandKillsLeaveWholeBatches) {
  // A memory-backed folder where there is one: a kill loses nothing a disk would keep, and the
  // flushes' waits for the device would only slow the loop down.
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  const auto folder = base / ("torvane-crash-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(500, 12'000);
  const auto started = std::chrono::steady_clock::now();
  std::int64_t last = 0;
  int advanced = 0;
  for (int kill = 1; kill <= 1000 && !::testing::Test::HasFailure(); ++kill) {
    const pid_t pid = StartWriter(folder);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
    const std::int64_t counter = CheckFolder(folder, kill);
    EXPECT_GE(counter, last) << "a batch was lost after kill " << kill;
    advanced += counter > last;
    last = counter;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("1000 kills in %.1f s; the files advanced after %d of them, to batch %lld\n", seconds, advanced,
              static_cast<long long>(last));
  EXPECT_GT(advanced, 100);  // the kills landed while batches were being written
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Torvane::Persistence::CrashTest
