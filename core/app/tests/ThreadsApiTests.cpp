/*
 * Checks the main thread's action queue and the background executors: order, failures, suspension,
 * abort and shutdown. Tasks run on real threads, but an executor is suspended by an action that
 * goes through the main queue, so the tests keep calling Update through TickUntil instead of only
 * sleeping. Data shared with a task is guarded by a mutex, an atomic or a join, and a flag that a
 * stuck thread may read after the test has ended is held by shared pointer.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "TestSupport.h"

namespace Torvane::Core::Testing {
namespace {

using namespace std::chrono_literals;

// Waits (ticking the main thread's queue) until `done` holds or ten seconds passed.
template <class F>
bool TickUntil(ThreadsApi* threads, F done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    // Turns a condition that never comes true into a failed assertion instead of a hanging test.
    // The condition is checked before the deadline, so one that already holds returns true without
    // a tick.
    if (std::chrono::steady_clock::now() > deadline) return false;
    threads->Update();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Runs a task that blocks until the answered flag is set (then fails with "late failure" when
// asked to) and waits until it started. The flag is shared with the task, which may outlive the
// test's frame.
std::shared_ptr<std::atomic<bool>> RunStuckTask(Executor<ThreadsApi::Action>& executor, bool failAfterwards) {
  auto release = std::make_shared<std::atomic<bool>>(false);
  // The caller goes on only once the task is running; otherwise it could reach its abort too early
  // and measure something other than a stuck thread.
  auto started = std::make_shared<std::atomic<bool>>(false);
  executor.Run([release, started, failAfterwards] {
    *started = true;
    while (!release->load()) std::this_thread::sleep_for(1ms);
    if (failAfterwards) throw std::runtime_error("late failure");
  });
  while (!started->load()) std::this_thread::sleep_for(1ms);
  return release;
}

class ThreadsApiTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    threads = App::Get<ThreadsApi>();
  }
  // Belongs to the current application and is not valid after App::Destroy; a test that starts
  // another application has to fetch the service again.
  ThreadsApi* threads = nullptr;
};

TEST_F(ThreadsApiTest, RunInMainRunsAtOnceOnMainAndQueuesElsewhere) {
  std::vector<std::string> ran;
  EXPECT_TRUE(threads->RunInMain([&] { ran.push_back("main"); }));
  EXPECT_EQ(ran, (std::vector<std::string>{"main"}));
  bool result = true;
  // The join comes before result is read. False means that the action was only queued, and it runs
  // on the main thread in the Update below.
  std::thread([&] { result = threads->RunInMain([&] { ran.push_back("queued"); }); }).join();
  EXPECT_FALSE(result);
  // Waits for the next Update even though this is the main thread, where RunInMain would run it at
  // once.
  threads->RunNextTime([&] { ran.push_back("next"); });
  EXPECT_EQ(ran.size(), 1u);
  threads->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "queued", "next"}));
}

TEST_F(ThreadsApiTest, ActionsFromSeveralThreadsRunInQueueOrder) {
  std::mutex order;
  std::vector<int> queued, ran;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        // Held over both the note in queued and the call to RunNextTime; otherwise another thread
        // could slip in between and the two orders would differ.
        std::lock_guard lock(order);  // the order in which actions enter the queue
        // Unique, because i stays below 100: thread 2 with i = 7 gives 207.
        const int id = t * 100 + i;
        queued.push_back(id);
        threads->RunNextTime([&ran, id] { ran.push_back(id); });
      }
    });
  }
  // All 200 actions are in the queue before the one Update, and ran is touched by the main thread
  // alone.
  for (auto& w : workers) w.join();
  threads->Update();
  EXPECT_EQ(ran, queued);
}

TEST_F(ThreadsApiTest, ActionsLeftBehindByAFailureRunAtTheNextUpdateFirst) {
  std::vector<std::string> ran;
  threads->RunNextTime([&] { ran.push_back("a"); });
  threads->RunNextTime([] { throw std::runtime_error("action failed"); });
  threads->RunNextTime([&] { ran.push_back("c"); });
  // The failing action is used up and its exception leaves Update; c stays behind and is not lost.
  EXPECT_THROW(threads->Update(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  threads->Update();  // nothing new queued: the rest of the batch still runs
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
  threads->RunNextTime([&] { ran.push_back("d"); });
  threads->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(ThreadsApiTest, UpdateOffTheMainThreadFails) {
  std::string message;
  std::thread([&] {
    // Caught inside the thread, because an exception that leaves a std::thread's function ends the
    // process.
    try {
      threads->Update();
    } catch (const std::exception& e) {
      message = e.what();
    }
  }).join();
  EXPECT_EQ(message, "Something went wrong");
}

TEST_F(ThreadsApiTest, ExecutorRunsTasksInOrderOnItsNamedThreadAndSuspendsWhenIdle) {
  Executor<ThreadsApi::Action>& loader = threads->GetExecutor(ThreadType::Loader);
  // Getting an executor does not start it; the first Run does.
  EXPECT_FALSE(loader.IsRunning());
  std::mutex m;
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    loader.Run([&, i] {
      std::lock_guard lock(m);
      seen.push_back(Platform::CurrentThreadName() + std::to_string(i));
    });
  }
  EXPECT_TRUE(loader.IsRunning());
  // IsRunning turns false only after the main queue has been ticked, so a plain sleep would not do
  // here.
  ASSERT_TRUE(TickUntil(threads, [&] { return !loader.IsRunning(); }));
  std::lock_guard lock(m);
  EXPECT_EQ(seen, (std::vector<std::string>{"Loader0", "Loader1", "Loader2"}));
}

TEST_F(ThreadsApiTest, RunInTheSameFrameKeepsAFinishedExecutorRunning) {
  Executor<ThreadsApi::Action>& network = threads->GetExecutor(ThreadType::Network);
  std::atomic<int> done{0};
  network.Run([&] { ++done; });
  while (done.load() < 1) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(5ms);  // its TrySuspend is queued by now
  // Holds the second task open over the Update below, so the suspension queued by the first task
  // meets an executor that is busy again. Were it suspended regardless, done could stay at 1 and
  // TickUntil would time out.
  std::atomic<bool> release{false};
  network.Run([&] {
    while (!release.load()) std::this_thread::sleep_for(1ms);
    ++done;
  });
  // (TickUntil below waits for this task, so its captures stay valid.)
  threads->Update();  // TrySuspend finds the queue busy or a task running
  release = true;
  ASSERT_TRUE(TickUntil(threads, [&] { return done.load() == 2; }));
}

TEST_F(ThreadsApiTest, ControlCallsOffTheMainThreadAndAfterAbortFail) {
  Executor<ThreadsApi::Action>& persistence = threads->GetExecutor(ThreadType::Persistence);
  std::string runMessage, resumeMessage;
  std::thread([&] {
    Platform::SetCurrentThreadName("Worker");
    try {
      persistence.Run([] {});
    } catch (const std::exception& e) {
      runMessage = e.what();
    }
    try {
      persistence.Resume();
    } catch (const std::exception& e) {
      resumeMessage = e.what();
    }
  }).join();
  // Both texts are compared exactly, down to the two spaces in Run's message and the one in
  // Resume's.
  EXPECT_EQ(runMessage, "Invalid thread  Worker");
  EXPECT_EQ(resumeMessage, "Invalid thread Worker");

  const auto start = std::chrono::steady_clock::now();
  persistence.Abort(true);  // never ran: returns at once
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  EXPECT_TRUE(persistence.IsAborted());
  try {
    persistence.Run([] {});
    // Reached only if Run did not throw; it fails the test and returns from it.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Thread Aborted");
  }
  EXPECT_EQ(persistence.ToString(), "_daemon: , _doAbort: True");
}

TEST_F(ThreadsApiTest, BlockingAbortOfABusyExecutorWaitsAtMostASecond) {
  Executor<ThreadsApi::Action>& loader = threads->GetExecutor(ThreadType::Loader);
  auto release = RunStuckTask(loader, false);
  const auto start = std::chrono::steady_clock::now();
  // The flag is still false, so the thread cannot end during the wait and Abort has to give up by
  // itself. The task is let go only after the measurement.
  loader.Abort(true);
  const auto waited = std::chrono::steady_clock::now() - start;
  // Shows that Abort did wait; the bound lies a little under one second to allow for timer
  // differences.
  EXPECT_GE(waited, 900ms);
  EXPECT_LT(waited, 3000ms);  // generous: the machine may be busy
  *release = true;
}

TEST_F(ThreadsApiTest, FailingBackgroundTaskGivesOneErrorLineOnePopupAndTheQueueGoesOn) {
  LoggerApi::Init();
  App::Instance().Initialize();
  auto* views = App::Get<AdaptersManager>()->Get<FakeViews>();
  Executor<ThreadsApi::Action>& loader = threads->GetExecutor(ThreadType::Loader);
  std::atomic<bool> nextRan{false};
  loader.Run([] { throw std::runtime_error("loader task failed"); });
  loader.Run([&] { nextRan = true; });
  // The second task and the popup may come in either order, so both are awaited before the checks.
  ASSERT_TRUE(TickUntil(threads, [&] { return nextRan.load() && !views->shown.empty(); }));
  EXPECT_EQ(log->Messages(Platform::LogType::Error), (std::vector<std::string>{"loader task failed"}));
  ASSERT_EQ(views->shown.size(), 1u);
  EXPECT_EQ(views->shown[0].data->Title, "loader task failed");
  EXPECT_NE(views->shown[0].data->Stacktrace, "");  // the failing thread's stack
}

// A logger that cannot write errors.
class BrokenLogger : public ILogger {
 public:
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string&) override {}
  // Error and Exception both throw, so a report fails whichever of the two it uses.
  void Error(const std::string&) override { throw std::runtime_error("logger down"); }
  void Exception(const std::exception&) override { throw std::runtime_error("logger down"); }
};

TEST_F(ThreadsApiTest, AFailingReportGoesToTheEngineLogAndTheThreadGoesOn) {
  BrokenLogger broken;
  Log::InitLogger(&broken);
  // Declared after broken and so destroyed before it: the logger is taken out even when an ASSERT
  // leaves the test early, and no pointer to the dead local stays installed.
  struct Uninstall {
    ILogger* logger;
    ~Uninstall() { Log::ResetLogger(logger); }
  } uninstall{&broken};
  Executor<ThreadsApi::Action>& loader = threads->GetExecutor(ThreadType::Loader);
  std::atomic<bool> nextRan{false};
  loader.Run([] { throw std::runtime_error("loader task failed"); });
  loader.Run([&] { nextRan = true; });
  ASSERT_TRUE(TickUntil(threads, [&] { return nextRan.load(); }));
  // The line holds the task's own failure, not the logger's "logger down".
  EXPECT_EQ(log->Messages(Platform::LogType::Error), (std::vector<std::string>{"loader task failed"}));
}

TEST_F(ThreadsApiTest, ShutdownWaitsOnceForAStuckThreadWhoseLaterFailureReachesNoApplication) {
  Executor<ThreadsApi::Action>& loader = threads->GetExecutor(ThreadType::Loader);
  auto release = RunStuckTask(loader, true);  // outlives this application
  App::Instance().Initialize();
  const auto start = std::chrono::steady_clock::now();
  App::Instance().Destroy();
  // The stuck task is released only further down, so this is the full time that shutdown gives a
  // thread that does not end.
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 900ms);
  EXPECT_LT(waited, 1800ms);  // one wait of at most 1000 ms, not one more when the executor is dropped

  App::Instance().Initialize();  // the next application must not hear of the old thread
  auto* views = App::Get<AdaptersManager>()->Get<FakeViews>();
  // The earlier threads pointer went with the destroyed application, so the new one's queue is
  // ticked through this.
  ThreadsApi* next = App::Get<ThreadsApi>();
  *release = true;
  ASSERT_TRUE(TickUntil(next, [&] { return !log->Messages(Platform::LogType::Error).empty(); }));
  // The error line can arrive before a popup would. These 50 ticks, at least 50 ms, give one that
  // wrongly reached the new application time to show.
  for (int i = 0; i < 50; ++i) {
    next->Update();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(log->Messages(Platform::LogType::Error), (std::vector<std::string>{"late failure"}));
  EXPECT_TRUE(views->shown.empty());
}

TEST_F(ThreadsApiTest, DestroyStopsEveryExecutor) {
  Executor<ThreadsApi::Action>& network = threads->GetExecutor(ThreadType::Network);
  auto runs = std::make_shared<std::atomic<int>>(0);
  network.Run([runs] { ++*runs; });
  while (runs->load() < 1) std::this_thread::sleep_for(1ms);
  App::Instance().Initialize();
  const auto start = std::chrono::steady_clock::now();
  App::Instance().Destroy();  // aborts each executor and waits for its thread
  // An abort waits at most a second, so a shorter time means that the idle thread was woken and
  // ended.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);  // ended, not timed out
  EXPECT_EQ(runs->load(), 1);
}

}  // namespace
}  // namespace Torvane::Core::Testing
