// The crash reporter: a report written by the handler of a fatal signal in a child process,
// with the newest breadcrumbs, and sent to the real meta server once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "ChildProcess.h"
#include "ServiceTestSupport.h"
#include "platform_services/CrashReporter.h"
#include "platform_services/KestrelApi.h"

namespace Torvane::ServiceTests {
namespace {

namespace fs = std::filesystem;
namespace Crash = Api::CrashReporter;

// Runs `body` in a child process whose fatal signals have their default action (no
// sanitizer's handler) and answers its wait status.
template <class Body>
int InChild(Body body) {
  // Read before the fork, because getppid in the child would name another process if the parent
  // had already ended.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    TestProcesses::DieWithParent(parent);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, SIG_DFL);
    // A body that returns is followed by _exit, which ends the child without running the test
    // runner's exit handlers or flushing the output buffers copied from the parent.
    body();
    ::_exit(0);
  }
  // waitpid blocks until the child has ended, so a caller reads the report folder when nothing
  // writes there any more.
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// A write through a null pointer the compiler cannot see coming.
void CrashBySegmentationFault() {
  // The volatile after the star makes the pointer itself be read at run time, and the one before
  // the star keeps the store from being dropped.
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
}

class CrashReports : public ::testing::Test {
 protected:
  fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path reports = dir / "reports";
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(CrashReports, AFatalSignalWritesTheNewestBreadcrumbsAndEndsTheProcessWithIt) {
  struct Case {
    const char* what;
    std::function<void()> die;
    int signal;
  };
  const std::vector<Case> cases{
      {"a segmentation fault", CrashBySegmentationFault, SIGSEGV},
      {"an abort", [] { std::abort(); }, SIGABRT},
  };
  for (const auto& c : cases) {
    // Clears the report of the case before, so that the count of one below belongs to this crash.
    fs::remove_all(reports);
    const int status = InChild([&] {
      // A failed Install ends the child with code 3, which is a normal exit: the WIFSIGNALED check
      // then fails and prints the status.
      if (!Crash::Install(reports)) ::_exit(3);
      for (int i = 0; i < 70; ++i) Crash::Log("step " + std::to_string(i));
      c.die();
    });
    // The handler must let the signal end the process after writing the report; a handler that
    // exited by itself would fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << c.what << ": status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal) << c.what;
    auto pending = Crash::PendingReports(reports);
    ASSERT_EQ(pending.size(), 1u) << c.what;
    EXPECT_EQ(pending[0].Signal, c.signal) << c.what;
    EXPECT_TRUE(pending[0].Fatal);
    ASSERT_EQ(pending[0].Breadcrumbs.size(), Crash::kBreadcrumbs) << c.what;
    // Of the 70 lines, steps 0 to 69, the newest 64 are kept: 69 - 6 + 1 = 64, so step 6 is the
    // oldest left.
    EXPECT_EQ(pending[0].Breadcrumbs.front(), "step 6");
    EXPECT_EQ(pending[0].Breadcrumbs.back(), "step 69");
  }
}

TEST_F(CrashReports, AProcessThatEndsNormallyLeavesNoReport) {
  const int status = InChild([&] {
    if (!Crash::Install(reports)) ::_exit(3);
    // The body returns after this line and the child ends with code 0, so a breadcrumb alone must
    // not produce a report.
    Crash::Log("fine");
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(Crash::PendingReports(reports).empty());
}

TEST_F(CrashReports, AReportIsSentAtTheNextStartAndStoredOnceThoughItsReplyWasLost) {
  const int status = InChild([&] {
    // The child and the later start in this process share the "service" folder, which is how the
    // report passes from one to the other.
    Api::KestrelApi kestrel(dir / "service", [](const std::string&) {});
    kestrel.Initialize();
    kestrel.LogTessary("OnStateChange: Playing");
    CrashBySegmentationFault();
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  MetaTests::ServerProcess server(dir / "data");
  LossyClient client(server.Url());
  ASSERT_TRUE(client.SignIn());
  // The next start: the service finds the report and sends it; the first reply is lost.
  Api::KestrelApi kestrel(dir / "service", [](const std::string&) {});
  kestrel.Initialize();
  ASSERT_EQ(Crash::PendingReports(kestrel.CrashFolder()).size(), 1u);
  client.transport->LoseReplies("SendCrashReport", 1);
  EXPECT_FALSE(client.Await([&](auto done) { kestrel.Upload(client.api, done); }));
  // The server has the report by now, but the client heard no answer, so the file must stay for
  // another try.
  EXPECT_EQ(Crash::PendingReports(kestrel.CrashFolder()).size(), 1u);
  EXPECT_TRUE(client.Await([&](auto done) { kestrel.Upload(client.api, done); }));
  EXPECT_TRUE(Crash::PendingReports(kestrel.CrashFolder()).empty());
  // With nothing left to send, an upload still reports success.
  EXPECT_TRUE(client.Await([&](auto done) { kestrel.Upload(client.api, done); }));
  const std::string stored = CommandOutput(server, "--print-crash-reports");
  // One line is printed for a stored report, so a single newline after three uploads means the
  // repeated one was not stored twice.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 1) << stored;
  EXPECT_NE(stored.find("OnStateChange: Playing"), std::string::npos) << stored;
  // 11 is the number of SIGSEGV on Linux.
  EXPECT_NE(stored.find("\"Signal\":11"), std::string::npos) << stored;
  // Signal handlers belong to the whole process, so they are taken down before other tests run in
  // it.
  Crash::Uninstall();
}

TEST_F(CrashReports, ACaughtFailureIsFiledAsNotFatalWithTheBreadcrumbsSoFar) {
  // Breadcrumbs are shared by the whole process and the last check compares the full list, so
  // lines left by another test would break it.
  Crash::ClearBreadcrumbs();
  Api::KestrelApi kestrel(dir / "service", [](const std::string&) {});
  // Nothing is filed before Initialize, which is why a single report is expected below.
  kestrel.LogException(std::runtime_error("before initialisation"));
  kestrel.Initialize();
  kestrel.LogTessary("OnMapEvents: TilesDarkened");
  kestrel.LogException(std::runtime_error("darkening failed"));
  auto pending = Crash::PendingReports(kestrel.CrashFolder());
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_FALSE(pending[0].Fatal);
  // A caught failure has no signal, so the field is 0 and the Reason carries the exception's text.
  EXPECT_EQ(pending[0].Signal, 0);
  EXPECT_EQ(pending[0].Reason, "darkening failed");
  EXPECT_EQ(pending[0].Breadcrumbs, std::vector<std::string>{"OnMapEvents: TilesDarkened"});
  Crash::Uninstall();
}

}  // namespace
}  // namespace Torvane::ServiceTests
