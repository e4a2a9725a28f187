/*
 * Forwards the match's main-queue and scheduler interfaces to the core's thread and task services,
 * hiding the core's task type behind an untyped handle.
 */
#include "match_client/MatchServices.h"

#include "app/TaskApi.h"
#include "app/ThreadsApi.h"

namespace Torvane::MatchClient {

void ThreadsMainQueue::RunInMain(Action action) { threads_.RunInMain(std::move(action)); }
void ThreadsMainQueue::RunNextTime(Action action) { threads_.RunNextTime(std::move(action)); }

IScheduler::Handle TaskScheduler::ScheduleAfterSec(std::function<void()> action, float delaySeconds) {
  return tasks_.ScheduleAfterSec(std::move(action), delaySeconds);
}

void TaskScheduler::Cancel(const Handle& task) {
  // The cast relies on the handle having come from ScheduleAfterSec; an empty handle is ignored.
  if (task) tasks_.Cancel(std::static_pointer_cast<Core::Task>(task));
}

bool TaskScheduler::IsScheduled(const Handle& task) const {
  return task && std::static_pointer_cast<Core::Task>(task)->Scheduled();
}

}  // namespace Torvane::MatchClient
