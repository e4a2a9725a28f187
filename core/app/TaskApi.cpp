/*
 * Runs callbacks at game times. Scheduling puts a task into a list ordered by due time, and Update
 * calls the time listeners, among them ProcessTasks, which runs what is due. Task's own scheduling
 * methods forward to its Manager with a shared pointer taken from self_. A Scheduled task is
 * linked into the list and position_ points at its place, so Unlink has to come before a task is
 * moved, run or cancelled.
 */
#include "app/TaskApi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app_base/CompositeFormat.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/Engine.h"

namespace Torvane::Core {

using Common::Utils::ValidateCondition;

namespace {
constexpr const char* kWrong = "Something went wrong";
}

const char* TaskStateName(TaskState state) {
  switch (state) {
    case TaskState::Idle: return "Idle";
    case TaskState::Scheduled: return "Scheduled";
    case TaskState::Running: return "Running";
    case TaskState::Finished: return "Finished";
    case TaskState::Cancelled: return "Cancelled";
  }
  return "Idle";
}

float TaskApi::Now() {
  Platform::Engine* engine = Platform::Engine::Current();
  return engine ? engine->Time() : 0.0f;
}

float Task::TimeLeft() const { return State == TaskState::Scheduled ? RunTime - TaskApi::Now() : 0.0f; }

// The sort key of the list. Fractions are cut off, so run times of 1000.4 and 1000.9 ms compare
// equal. The limits of 9.2e18 lie just inside the 64-bit range, where the cast is still defined.
std::int64_t Task::DueMilliseconds() const {
  // Outside the whole-millisecond range: +inf and huge values sort last, -inf, huge negative
  // values and NaN (which the processor treats as due) first.
  const double ms = static_cast<double>(RunTime) * 1000.0;
  if (std::isnan(ms)) return std::numeric_limits<std::int64_t>::min();
  if (ms >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (ms <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(ms);
}

int Task::CompareTo(const Task& other) const {
  const std::int64_t a = DueMilliseconds(), b = other.DueMilliseconds();
  return a < b ? -1 : (a > b ? 1 : 0);
}

void Task::Schedule(float runTime, float intervalSec, std::int32_t repeatCount) {
  // Manager is null after Clear and after the scheduler's destruction; such a task can't be
  // scheduled again.
  ValidateCondition::ThrowExceptionIfNull(Manager, kWrong);
  Manager->Schedule(self_.lock(), runTime, intervalSec, repeatCount);
}

void Task::Schedule(std::chrono::system_clock::time_point utcTime) {
  ValidateCondition::ThrowExceptionIfNull(Manager, kWrong);
  Manager->Schedule(self_.lock(), utcTime);
}

void Task::ScheduleAfterSec(float delay, float intervalSec, std::int32_t repeatCount) {
  ValidateCondition::ThrowExceptionIfNull(Manager, kWrong);
  Manager->ScheduleAfterSec(self_.lock(), delay, intervalSec, repeatCount);
}

void Task::Reschedule() {
  ValidateCondition::ThrowExceptionIfNull(Manager, kWrong);
  // RunTime is an absolute time, so a task that has already run is due at once. RepeatCount is
  // what remains of the repeats, not the number first asked for.
  Manager->Schedule(self_.lock(), RunTime, IntervalSec, RepeatCount);
}

void Task::Cancel() {
  if (Manager != nullptr) Manager->Cancel(self_.lock());
}

// Leaves linked_ and position_ alone, so the task must be unlinked first. A task still in the list
// with state Idle would fail the state check in ProcessTasks.
void Task::Clear() {
  Manager = nullptr;
  ExternalManager = nullptr;
  State = TaskState::Idle;
  Action = nullptr;
  RunTime = 0.0f;
  IntervalSec = 0.0f;
  RepeatCount = 0;
}

std::string Task::ToString() const {
  return Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "State", TaskStateName(State), "RunTime", RunTime,
                "IntervalSec", IntervalSec, "RepeatCount", RepeatCount);
}

TaskApi::TaskApi() { _timeListeners.Add(TimeListener::Of<&TaskApi::ProcessTasks>(this)); }

// Tasks may outlive the scheduler. Resetting Manager makes a later Cancel do nothing and a later
// Schedule fail, instead of reaching a destroyed object.
TaskApi::~TaskApi() {
  for (const auto& weak : created_) {
    const std::shared_ptr<Task> task = weak.lock();
    if (!task || task->Manager != this) continue;
    task->Manager = nullptr;
    task->linked_ = false;
    if (task->State == TaskState::Scheduled) task->State = TaskState::Cancelled;
  }
}

std::shared_ptr<Task> TaskApi::CreateTask(std::function<void()> action, const void* owner) {
  // Expired entries are swept only when the list reaches a limit, which is then set to twice the
  // survivors and at least 64. With 100 live tasks the next sweep comes at 200 entries, so its
  // cost is spread over many creations.
  if (created_.size() >= compactAt_) {
    std::erase_if(created_, [](const std::weak_ptr<Task>& w) { return w.expired(); });
    compactAt_ = std::max<std::size_t>(64, 2 * created_.size());
  }
  auto task = std::make_shared<Task>();
  created_.push_back(task);
  task->self_ = task;
  task->Manager = this;
  task->ExternalManager = owner;
  task->Action = std::move(action);
  task->AllowCancelWithOther = true;
  return task;
}

// Erases through the stored iterator, without a search. The list's share of the task goes with it,
// so the caller must hold another. State is left for the caller to set.
void TaskApi::Unlink(Task& task) {
  ValidateCondition::ThrowExceprtionIfFalse(task.linked_, kWrong);
  _scheduledTasks.erase(task.position_);
  task.linked_ = false;
}

void TaskApi::Schedule(const std::shared_ptr<Task>& task, float runTime, float intervalSec, std::int32_t repeatCount) {
  ValidateCondition::ThrowExceptionIfNull(task, kWrong);
  // A scheduled task is taken out before its RunTime changes, because its place in the list
  // depends on that time.
  if (task->State == TaskState::Scheduled) Unlink(*task);
  ValidateCondition::ThrowExceprtionIfTrue(task->linked_, kWrong);
  task->deferredPass_ = 0;
  task->RepeatCount = repeatCount;
  task->RunTime = runTime;
  task->IntervalSec = intervalSec;
  // Walks past tasks with an equal key, so those due in the same millisecond run in the order they
  // were scheduled.
  auto it = _scheduledTasks.begin();
  while (it != _scheduledTasks.end() && (*it)->CompareTo(*task) <= 0) ++it;
  task->position_ = _scheduledTasks.insert(it, task);
  task->linked_ = true;
  ValidateCondition::ThrowExceprtionIfFalse(task->linked_, kWrong);
  task->State = TaskState::Scheduled;
}

void TaskApi::Schedule(const std::shared_ptr<Task>& task, std::chrono::system_clock::time_point utcTime) {
  // The wall-clock time is turned into a delay here, once; later changes of the system clock don't
  // move the task. A time in the past gives a negative delay, and the task is due at the next
  // processing.
  const float seconds = std::chrono::duration<float>(utcTime - std::chrono::system_clock::now()).count();
  Schedule(task, Now() + seconds, 0.0f, 0);
}

void TaskApi::ScheduleAfterSec(const std::shared_ptr<Task>& task, float delay, float intervalSec, std::int32_t repeatCount) {
  Schedule(task, Now() + delay, intervalSec, repeatCount);
}

std::shared_ptr<Task> TaskApi::Schedule(std::function<void()> action, float runTime, float intervalSec,
                                        std::int32_t repeatCount) {
  auto task = CreateTask(std::move(action));
  Schedule(task, runTime, intervalSec, repeatCount);
  return task;
}

std::shared_ptr<Task> TaskApi::ScheduleAfterSec(std::function<void()> action, float delay, float intervalSec,
                                                std::int32_t repeatCount) {
  auto task = CreateTask(std::move(action));
  ScheduleAfterSec(task, delay, intervalSec, repeatCount);
  return task;
}

void TaskApi::Release(const std::shared_ptr<Task>& task) {
  // A spent scheduler-owned task is cleared and dropped: nothing would ever reuse it.
  task->Clear();
}

void TaskApi::Cancel(const std::shared_ptr<Task>& task) {
  // A task is in state Running during its callback, so cancelling it from there has no effect.
  if (!task || task->State != TaskState::Scheduled) return;
  Unlink(*task);
  task->State = TaskState::Cancelled;
  // An external task keeps its Manager and Action, so its holder can schedule it again.
  if (!task->External()) Release(task);
}

void TaskApi::CancelAll() {
  // Cancel erases from the scheduled list, so the tasks are collected first. They are cancelled
  // from the latest due to the earliest.
  std::vector<std::shared_ptr<Task>> copy;
  for (const auto& task : _scheduledTasks) {
    if (task->AllowCancelWithOther) copy.push_back(task);
  }
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) Cancel(*it);
}

void TaskApi::Update() {
  Common::DataKeepers::Listeners<TimeListener>::Pass pass(_timeListeners);
  for (int i = 0; i < pass.Count(); ++i) {
    const TimeListener& listener = _timeListeners.Get(i);
    if (_timeListeners.IsRemovePending(listener)) continue;
    listener();
  }
}

void TaskApi::ProcessTasks() {
  // Read once, so every task of the pass is measured against the same time however long the
  // callbacks take.
  const float now = Now();
  ++pass_;
  // A task that put itself back due again within this pass (a repeat whose interval is zero,
  // negative, NaN or too small to move the game time, or its own callback rescheduling it without
  // delay) waits for the next pass, so it cannot stall the frame; the due tasks behind it still
  // run. A task that another task's callback schedules without delay runs in this pass.
  const auto deferIfDueAgain = [&](Task& task) {
    // Written as a negation so that a NaN run time counts as due, in line with the test in the
    // loop below.
    if (!(task.RunTime > now)) task.deferredPass_ = pass_;
  };
  // Each round searches from the front again, because a callback may add or remove tasks and leave
  // an old iterator invalid.
  for (;;) {
    auto it = _scheduledTasks.begin();
    while (it != _scheduledTasks.end() && (*it)->deferredPass_ == pass_) ++it;
    if (it == _scheduledTasks.end()) break;
    // This copy keeps the task alive once Unlink has dropped the list's share.
    std::shared_ptr<Task> task = *it;
    ValidateCondition::ThrowExceprtionIfFalse(task->State == TaskState::Scheduled, kWrong);
    // Ends the pass, since the tasks behind are due no earlier, to the millisecond.
    if (now < task->RunTime) break;
    Unlink(*task);
    task->State = TaskState::Running;
    if (task->Action) task->Action();
    // The callback rescheduled or otherwise changed its own task. That choice stands, and the
    // automatic repeat is skipped.
    if (task->State != TaskState::Running) {
      if (task->State == TaskState::Scheduled) deferIfDueAgain(*task);
      continue;
    }
    task->State = TaskState::Finished;
    if (task->RepeatCount != 0) {
      // A count of 2 gives three runs, with 2, 1 and 0 left. A negative count never reaches zero
      // and repeats without end; the smallest value is kept as it is, since subtracting from it
      // would overflow.
      const std::int32_t next = task->RepeatCount == std::numeric_limits<std::int32_t>::min() ? task->RepeatCount
                                                                                              : task->RepeatCount - 1;
      // Counts from the time of this pass, not from the planned time: a task due at 10.0 but run
      // at 10.3 with interval 1 comes next at 11.3. Missed intervals are not made up.
      Schedule(task, now + task->IntervalSec, task->IntervalSec, next);
      deferIfDueAgain(*task);
    } else if (!task->External()) {
      Release(task);
    }
  }
}

}  // namespace Torvane::Core
