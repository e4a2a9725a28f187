#pragma once
// The main thread's timer service on the engine's game clock: tasks due at a game time, once or
// repeatedly, and per-frame time listeners (the first of them is the task processor). Main
// thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/Api.h"
#include "app/ServiceCatalog.h"
#include "data_keepers/Callback.h"
#include "data_keepers/IClearable.h"
#include "data_keepers/Listeners.h"

namespace Torvane::Core {

class TaskApi;

enum class TaskState : std::int32_t { Idle = 0, Scheduled = 1, Running = 2, Finished = 3, Cancelled = 4 };
const char* TaskStateName(TaskState state);

class Task : public Common::IClearable {
 public:
  static constexpr std::int32_t Infinite = -1;

  TaskApi* Manager = nullptr;
  // The owner of an owned ("external") task, which the scheduler never clears; identity only.
  const void* ExternalManager = nullptr;
  TaskState State = TaskState::Idle;
  std::function<void()> Action;
  bool AllowCancelWithOther = true;
  float RunTime = 0.0f;
  float IntervalSec = 0.0f;
  // Further runs after the next one: 0 none, N > 0 that many, negative forever.
  std::int32_t RepeatCount = 0;

  bool External() const { return ExternalManager != nullptr; }
  bool Scheduled() const { return State == TaskState::Scheduled; }
  bool Running() const { return State == TaskState::Running; }
  // RunTime - now while scheduled, else 0.
  float TimeLeft() const;
  // The due time in whole milliseconds (RunTime * 1000 truncated toward zero), the sort key.
  std::int64_t DueMilliseconds() const;
  // Negative, zero or positive as this task is due before, in the same millisecond as, or after `other`.
  int CompareTo(const Task& other) const;

  // These forward to the manager and fail with "Something went wrong" without one.
  void Schedule(float runTime, float intervalSec = 0.0f, std::int32_t repeatCount = 0);
  void Schedule(std::chrono::system_clock::time_point utcTime);
  void ScheduleAfterSec(float delay, float intervalSec = 0.0f, std::int32_t repeatCount = 0);
  void Reschedule();
  void Cancel();
  // Resets everything but AllowCancelWithOther.
  void Clear() override;
  std::string ToString() const;

 private:
  friend class TaskApi;
  std::weak_ptr<Task> self_;
  std::list<std::shared_ptr<Task>>::iterator position_{};
  bool linked_ = false;
  // The scheduler pass that put this task back due again without a delay (its own repeat or its
  // own callback); such a task waits for the next pass. 0: none.
  std::uint64_t deferredPass_ = 0;
};

class TaskApi : public IApi, public IUpdate {
 public:
  using TimeListener = Common::DataKeepers::Callback<void()>;

  TaskApi();
  // Tasks still held elsewhere lose their Manager (their forwarding calls then fail with
  // "Something went wrong"); scheduled ones become Cancelled.
  ~TaskApi() override;

  // A new idle task of this scheduler; `owner` (may be null) makes it an owned task.
  std::shared_ptr<Task> CreateTask(std::function<void()> action, const void* owner = nullptr);
  // (Re)schedules the task at game time `runTime`.
  void Schedule(const std::shared_ptr<Task>& task, float runTime, float intervalSec = 0.0f, std::int32_t repeatCount = 0);
  // Once, at now + (utcTime - the current UTC time).
  void Schedule(const std::shared_ptr<Task>& task, std::chrono::system_clock::time_point utcTime);
  void ScheduleAfterSec(const std::shared_ptr<Task>& task, float delay, float intervalSec = 0.0f, std::int32_t repeatCount = 0);
  std::shared_ptr<Task> Schedule(std::function<void()> action, float runTime, float intervalSec = 0.0f,
                                 std::int32_t repeatCount = 0);
  std::shared_ptr<Task> ScheduleAfterSec(std::function<void()> action, float delay, float intervalSec = 0.0f,
                                         std::int32_t repeatCount = 0);
  // Only a scheduled task is cancelled; a scheduler-owned one is then cleared and dropped.
  void Cancel(const std::shared_ptr<Task>& task);
  // Cancels every scheduled task that allows it, the latest-due first.
  void CancelAll();
  int GetSheduledTasksCount() const { return static_cast<int>(_scheduledTasks.size()); }

  void AddTimeListener(const TimeListener& listener) { _timeListeners.Add(listener); }
  void AddTimeListenerSafe(const TimeListener& listener) { _timeListeners.AddSafe(listener); }
  void RemoveTimeListener(const TimeListener& listener) { _timeListeners.Remove(listener); }
  bool ContainsTimeListener(const TimeListener& listener) const { return _timeListeners.Contains(listener); }

  // One pass over the time listeners (skipping those whose removal is pending).
  void Update() override;

  // The game time of the current frame (0 while no engine runs).
  static float Now();

 private:
  void ProcessTasks();
  void Unlink(Task& task);
  void Release(const std::shared_ptr<Task>& task);

  Common::DataKeepers::Listeners<TimeListener> _timeListeners;
  std::list<std::shared_ptr<Task>> _scheduledTasks;
  std::uint64_t pass_ = 0;
  // Every task this scheduler made, so that those still held elsewhere lose their Manager when
  // the scheduler goes away; expired entries are dropped as the list grows.
  std::vector<std::weak_ptr<Task>> created_;
  std::size_t compactAt_ = 64;
};
TORVANE_SERVICE(TaskApi, 11);

}  // namespace Torvane::Core
