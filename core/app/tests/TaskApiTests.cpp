/*
 * Drives the task scheduler with a fixed-step engine clock and checks when callbacks run, in what
 * order, and which state they leave a task in. Callbacks run inside the scheduler's Update, so a
 * test calls Update alone to keep time still, or Step to move it by 0.1 s and run one pass.
 * Callbacks append to a shared list or count their runs, and the test compares the result after
 * the passes. Tasks made with an owner stay usable after they finish or are cancelled, while
 * scheduler-owned ones are released.
 */
#include "TestSupport.h"

namespace Torvane::Core::Testing {
namespace {

class TaskApiTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WithEngine(0.1f);
    // This first frame uses up time 0, so the first Step lands on 0.1 and the fourth on 0.4.
    engine->Frame();  // game time 0
    tasks = App::Get<TaskApi>();
  }
  // Advances game time by one fixed step and runs one scheduler pass.
  void Step() {
    engine->Frame();
    tasks->Update();
  }
  TaskApi* tasks = nullptr;
  std::vector<std::string> ran;
};

TEST_F(TaskApiTest, DueTasksRunInTimeOrderTiesInSchedulingOrderByMillisecond) {
  tasks->Schedule([&] { ran.push_back("late"); }, 0.3f);
  tasks->Schedule([&] { ran.push_back("a"); }, 1.0004f);
  // 1.0004 s and 1.0001 s both fall on millisecond 1000, so b does not overtake a although its
  // float time is smaller.
  tasks->Schedule([&] { ran.push_back("b"); }, 1.0001f);  // same millisecond as a: after it
  tasks->Schedule([&] { ran.push_back("early"); }, 0.05f);
  EXPECT_EQ(tasks->GetSheduledTasksCount(), 4);
  Step();  // 0.1
  EXPECT_EQ(ran, (std::vector<std::string>{"early"}));
  for (int i = 0; i < 10; ++i) Step();  // 1.1
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "late", "a", "b"}));
  EXPECT_EQ(tasks->GetSheduledTasksCount(), 0);
}

TEST_F(TaskApiTest, ZeroDelayTaskScheduledByACallbackRunsInTheSamePass) {
  tasks->ScheduleAfterSec([&] {
    ran.push_back("first");
    // Due at the time the pass is already working on, so the running Update still picks it up; no
    // frame comes between.
    tasks->ScheduleAfterSec([&] { ran.push_back("second"); }, 0.0f);
  }, 0.0f);
  tasks->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TaskApiTest, ATaskThatRanAndIsRescheduledWithoutDelayByAnotherRunsAgainInThePass) {
  int owner = 0;
  auto once = tasks->CreateTask([&] { ran.push_back("once"); }, &owner);  // owned: stays Finished
  auto repeat = tasks->CreateTask([&] { ran.push_back("repeat"); }, &owner);
  tasks->Schedule(once, 0.0f);
  tasks->Schedule(repeat, 0.0f, 0.0f, Task::Infinite);  // its own zero-interval repeat waits a pass
  tasks->ScheduleAfterSec([&] {
    ran.push_back("other");
    once->ScheduleAfterSec(0.0f);
    // The repeat count of 0 replaces the endless repetition, so this is the task's last run and
    // the scheduled count ends at 0.
    repeat->ScheduleAfterSec(0.0f, 0.0f, 0);
  }, 0.0f);
  tasks->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"once", "repeat", "other", "once", "repeat"}));
  EXPECT_EQ(tasks->GetSheduledTasksCount(), 0);
}

TEST_F(TaskApiTest, RepeatsThatDoNotMoveTheClockWaitAPassAndLetLaterTasksRun) {
  struct Case {
    const char* name;
    float interval;
  };
  for (const Case& c : {Case{"zero", 0.0f}, Case{"negative", -1.0f}, Case{"NaN", std::numeric_limits<float>::quiet_NaN()},
                        Case{"below the clock's resolution", 1e-9f}}) {
    // Near 3, neighbouring floats are about 2.4e-7 apart, so adding 1e-9 changes nothing. The
    // clock carries on from case to case, so 3 is the least it reaches here.
    for (int i = 0; i < 30; ++i) Step();  // game time 3: 1e-9 is lost when added to it
    int runs = 0, later = 0, self = 0;
    auto endless = tasks->ScheduleAfterSec([&] { ++runs; }, 0.0f, c.interval, Task::Infinite);
    std::shared_ptr<Task> again;
    again = tasks->ScheduleAfterSec([&] {
      // The limit of 100 ends this chain even if it ran within one pass; self would then be 100
      // instead of 2.
      if (++self < 100) again->ScheduleAfterSec(0.0f);  // its own callback, no delay
    }, 0.0f);
    tasks->ScheduleAfterSec([&] { ++later; }, 0.0f);
    Step();
    Step();
    EXPECT_EQ(runs, 2) << c.name;
    EXPECT_EQ(self, 2) << c.name;
    EXPECT_EQ(later, 1) << c.name;
    // The endless task and the self-rescheduling one are still scheduled, and their callbacks
    // refer to locals of this iteration.
    tasks->CancelAll();
  }
}

TEST_F(TaskApiTest, TasksKeptAfterTheSchedulerIsGoneFailInsteadOfReachingIt) {
  // A scheduler of its own, apart from the application's, so that the test can destroy it while
  // still holding its tasks.
  auto scheduler = std::make_unique<TaskApi>();
  int owner = 0;
  auto idle = scheduler->CreateTask([] {}, &owner);
  auto scheduled = scheduler->ScheduleAfterSec([] {}, 5.0f);
  scheduler.reset();
  for (const auto& task : {idle, scheduled}) {
    EXPECT_EQ(task->Manager, nullptr);
    EXPECT_THROW(task->Schedule(1.0f), std::runtime_error);
    EXPECT_THROW(task->Reschedule(), std::runtime_error);
    task->Cancel();  // forwards without the check: nothing to do
  }
  EXPECT_EQ(scheduled->State, TaskState::Cancelled);
}

TEST_F(TaskApiTest, RepeatCountsGiveThatManyFurtherRunsIntervalApart) {
  struct Case {
    std::int32_t repeat;
    int steps;
    std::vector<int> expectedFrames;
  };
  for (const Case& c : {Case{0, 10, {1}}, Case{2, 10, {1, 3, 5}}, Case{-1, 9, {1, 3, 5, 7, 9}}}) {
    std::vector<int> frames;
    int frame = 0;
    // The next due time counts from the pass that ran the task, not from its old due time: due at
    // 0.05, it runs at 0.1 (frame 1), is then due at 0.25 and runs at 0.3 (frame 3), then is due
    // at 0.45 and runs at frame 5.
    auto task = tasks->ScheduleAfterSec([&] { frames.push_back(frame); }, 0.05f, 0.15f, c.repeat);  // 1.5 steps: every other frame
    // The callback reads frame by reference, so the loop must advance this same variable for the
    // recorded numbers to be right.
    for (frame = 1; frame <= c.steps; ++frame) Step();
    EXPECT_EQ(frames, c.expectedFrames) << "repeat " << c.repeat;
    // With repeat -1 the task is still scheduled here and would write to this iteration's frames
    // later.
    tasks->Cancel(task);
  }
}

TEST_F(TaskApiTest, CancelFromItsOwnCallbackDoesNothing) {
  int runs = 0;
  std::shared_ptr<Task> task;
  task = tasks->ScheduleAfterSec([&] {
    ++runs;
    tasks->Cancel(task);  // Running, not Scheduled
  }, 0.0f, 0.1f, 1);
  Step();
  EXPECT_EQ(task->State, TaskState::Scheduled);
  Step();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(task->State, TaskState::Idle);  // finished its last run; scheduler-owned: released
  EXPECT_THROW(task->Schedule(5.0f), std::runtime_error);
}

TEST_F(TaskApiTest, RescheduleMovesAScheduledTaskAndRunsItOnce) {
  int runs = 0;
  auto task = tasks->ScheduleAfterSec([&] { ++runs; }, 0.1f);
  // Replaces the due time 0.1 instead of adding a second entry. 0.35 lies between the third pass
  // (0.3) and the fourth (0.4); the fifth shows that it does not run again.
  task->ScheduleAfterSec(0.35f);
  EXPECT_EQ(tasks->GetSheduledTasksCount(), 1);
  Step();
  Step();
  Step();
  EXPECT_EQ(runs, 0);
  Step();
  Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(TaskApiTest, CancelAllSparesTasksThatDoNotAllowItAndOwnedTasksStayIntact) {
  int owner = 0;
  auto owned = tasks->CreateTask([] {}, &owner);
  tasks->Schedule(owned, 5.0f);
  auto keep = tasks->ScheduleAfterSec([] {}, 3.0f);
  keep->AllowCancelWithOther = false;
  auto plain = tasks->ScheduleAfterSec([] {}, 2.0f);
  tasks->CancelAll();
  EXPECT_EQ(tasks->GetSheduledTasksCount(), 1);
  EXPECT_EQ(keep->State, TaskState::Scheduled);
  EXPECT_EQ(owned->State, TaskState::Cancelled);
  // Cancelling leaves an owned task its due time and its scheduler, while the unowned one goes
  // back to Idle and loses its manager.
  EXPECT_FLOAT_EQ(owned->RunTime, 5.0f);
  EXPECT_EQ(plain->State, TaskState::Idle);
  EXPECT_EQ(plain->Manager, nullptr);
  owned->Schedule(0.0f);  // an owned task can be scheduled again
  EXPECT_TRUE(owned->Scheduled());
}

TEST_F(TaskApiTest, TimeListenersRemovedInAPassAreSkippedAddedOnesStartNextPass) {
  TaskApi::TimeListener second([&] { ran.push_back("second"); });
  TaskApi::TimeListener added([&] { ran.push_back("added"); });
  TaskApi::TimeListener first([&] {
    ran.push_back("first");
    // Removed before its turn in the pass that is under way, so second is not called at all.
    tasks->RemoveTimeListener(second);
    tasks->AddTimeListenerSafe(added);
  });
  tasks->AddTimeListener(first);
  tasks->AddTimeListener(second);
  tasks->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(tasks->ContainsTimeListener(second));
  EXPECT_TRUE(tasks->ContainsTimeListener(added));
  // Without this, first would run again and the second pass would not show added alone.
  tasks->RemoveTimeListener(first);
  ran.clear();
  tasks->Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"added"}));
}

TEST_F(TaskApiTest, ThrowingCallbackEndsThePassLeavesTheTaskRunningAndTheRestRunNextFrame) {
  auto bad = tasks->ScheduleAfterSec([] { throw std::runtime_error("task failed"); }, 0.0f, 0.1f, 3);
  tasks->ScheduleAfterSec([&] { ran.push_back("later"); }, 0.0f);
  TaskApi::TimeListener listener([&] { ran.push_back("listener"); });
  tasks->AddTimeListener(listener);
  EXPECT_THROW(tasks->Update(), std::runtime_error);
  // The exception leaves Update before the task is scheduled again, so its three repeats are lost
  // and it no longer counts as scheduled.
  EXPECT_EQ(bad->State, TaskState::Running);
  EXPECT_TRUE(ran.empty());
  tasks->Update();  // the pass was closed: the list works as before
  EXPECT_EQ(ran, (std::vector<std::string>{"later", "listener"}));
  EXPECT_EQ(tasks->GetSheduledTasksCount(), 0);
}

TEST_F(TaskApiTest, CalendarTimeAndTextForm) {
  auto task = tasks->CreateTask([] {});
  tasks->Schedule(task, std::chrono::system_clock::now() + std::chrono::seconds(30));
  // The calendar time is turned into game time, which is 0 here, so 30 s ahead gives about 30; the
  // tolerance covers the real time that passes between the calls.
  EXPECT_NEAR(task->RunTime, 30.0f, 0.5f);
  EXPECT_NEAR(task->TimeLeft(), 30.0f, 0.5f);
  task->Schedule(1.5f, 0.25f, 2);
  EXPECT_EQ(task->ToString(), "State: Scheduled, RunTime: 1.5, IntervalSec: 0.25, RepeatCount: 2");
  EXPECT_EQ(Task().DueMilliseconds(), 0);
  Task far;
  // Infinity has no millisecond value, yet such a task must still sort after one due at 1.5.
  far.RunTime = std::numeric_limits<float>::infinity();
  EXPECT_GT(far.CompareTo(*task), 0);
}

}  // namespace
}  // namespace Torvane::Core::Testing
