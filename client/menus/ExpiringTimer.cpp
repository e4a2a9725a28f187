#include "menus/ExpiringTimer.h"

#include "app/App.h"
#include "app/TaskApi.h"
#include "data_keepers/serialize/TimeSpan.h"

namespace Project::Scripts::Torvane::Core::View {

using ::Torvane::Core::Task;
using ::Torvane::Core::TaskApi;

ExpiringTimer::ExpiringTimer() = default;

// A timer that goes away while bound leaves no task behind that would call it.
ExpiringTimer::~ExpiringTimer() { StopTasks(); }

void ExpiringTimer::OnBind() {
  if (taskApi == nullptr) taskApi = ::Torvane::Core::App::Get<TaskApi>();
  if (taskApi == nullptr) return;
  const float tick = Model->Tick;
  tickTask = taskApi->CreateTask([this] { OnTick(); });
  taskApi->ScheduleAfterSec(tickTask, tick, tick, Task::Infinite);
  expiredTask = taskApi->CreateTask([this] { OnExpired(); });
  taskApi->ScheduleAfterSec(expiredTask, RemainingSeconds());
  OnTick();
}

void ExpiringTimer::OnUnbind() { StopTasks(); }

float ExpiringTimer::RemainingSeconds() const {
  const Common::DateTime current = now ? now() : Common::DateTime::UtcNow().ToLocalTime();
  return static_cast<float>((Model->ExpireAt - current).TotalSeconds());
}

void ExpiringTimer::OnTick() {
  if (IsBoundOrBinding() && Model != nullptr && Model->OnTick) Model->OnTick(RemainingSeconds());
}

void ExpiringTimer::OnExpired() {
  // The tasks stop before the owner hears of the end: an owner that binds a new countdown there
  // keeps the new one's tasks. The running task is held until its action returns.
  const auto running = expiredTask;
  StopTasks();
  if (Model != nullptr && Model->OnExpired) {
    const auto expired = Model->OnExpired;
    expired();
  }
}

void ExpiringTimer::StopTasks() {
  for (auto* task : {&tickTask, &expiredTask}) {
    if (*task != nullptr && (*task)->Scheduled() && taskApi != nullptr) taskApi->Cancel(*task);
    task->reset();
  }
}

}  // namespace Project::Scripts::Torvane::Core::View
