/*
 * Hands work between the background executors and the main thread. Actions queued from any thread
 * go into a mutex-guarded list; Update moves them to a second list that only it touches and runs
 * them there with the lock released, so an action may queue more work without deadlocking. The
 * executors' completion callback uses the same queue to ask for a suspend on the main thread. Once
 * Destroy has aborted and dropped the executors, GetExecutor throws.
 */
#include "app/ThreadsApi.h"

#include <stdexcept>

#include "app/AdaptersManager.h"
#include "app/App.h"
#include "app/ErrorHandler.h"
#include "app/Log.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/EngineLog.h"
#include "platform/MainThread.h"

namespace Torvane::Core {

const char* ThreadTypeName(ThreadType type) {
  switch (type) {
    case ThreadType::Persistence: return "Persistence";
    case ThreadType::Network: return "Network";
    case ThreadType::Loader: return "Loader";
  }
  return "Persistence";
}

// Logs first, so the failure is recorded even when there is no application or ThreadsApi to pass
// it on. The lambda copies both strings because it may run in a later frame, after the caller's
// are gone.
void ReportExecutorFailure(const std::string& message, const std::string& stackTrace) {
  if (Log::Logger() != nullptr) {
    Log::Error(message);
  } else {
    Platform::EngineLog::Write(Platform::LogType::Error, message);
  }
  App* app = App::Existing();
  ThreadsApi* threads = app ? app->ApiHolder().Find<ThreadsApi>() : nullptr;
  if (threads == nullptr) return;
  threads->RunInMain([message, stackTrace] {
    AdaptersManager* manager = App::Get<AdaptersManager>();
    if (manager->ErrorHandler != nullptr) manager->ErrorHandler->HandleException(message, stackTrace, Platform::LogType::Error);
  });
}

namespace {
template <class Queue>
void Push(Queue& queue, std::function<void()> action) {
  std::lock_guard lock(queue.mutex);
  queue.actions.push_back(std::move(action));
  // Mirrors the list size in an atomic, so Update can skip an idle frame without taking the lock.
  queue.count = queue.actions.size();
}
}  // namespace

ThreadsApi::ThreadsApi()
    : _actions(std::make_shared<MainQueue>()),
      _threadsHandler([](ThreadType t) { return std::string(ThreadTypeName(t)); },
                      [this](Executor<Action>& executor) {
                        // Queue the executor's TrySuspend for the main thread. The queue is run
                        // only by this ThreadsApi's Update, so `this` is alive when it runs; the
                        // executor is looked up again, as it may have been dropped meanwhile.
                        Push(*_actions, [this, name = executor.Name()] { TrySuspendIdle(name); });
                      }) {}

void ThreadsApi::TrySuspendIdle(const std::string& name) {
  for (const auto& executor : _threadsHandler.All()) {
    // Entries are null after Drop, so a suspend request that arrives late finds nothing and does
    // nothing.
    if (executor && executor->Name() == name) executor->TrySuspend();
  }
}

ThreadsApi::~ThreadsApi() {
  _actions->count = 0;
  _threadsHandler.Drop();
}

IExecutor<ThreadsApi::Action>& ThreadsApi::Get(ThreadType type) { return GetExecutor(type); }

Executor<ThreadsApi::Action>& ThreadsApi::GetExecutor(ThreadType type) {
  Executor<Action>* executor = _threadsHandler.Get(type);
  if (executor == nullptr) throw std::logic_error("The executors of ThreadsApi are gone");
  return *executor;
}

bool ThreadsApi::RunInMain(Action action) {
  // On the main thread the action runs ahead of those already queued, and what it throws reaches
  // the caller.
  if (Platform::MainThread::IsCurrent()) {
    action();
    return true;
  }
  RunNextTime(std::move(action));
  return false;
}

void ThreadsApi::RunNextTime(Action action) { Push(*_actions, std::move(action)); }

void ThreadsApi::Update() {
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(Platform::MainThread::IsCurrent(), "Something went wrong");
  if (_actions->count.load() == 0 && _executedActions.empty()) return;
  {
    std::lock_guard lock(_actions->mutex);
    // New actions go behind leftovers. If B of A, B, C threw last time, the slots of A and B are
    // already empty, so with a new D this pass runs C, then D.
    for (Action& a : _actions->actions) _executedActions.push_back(std::move(a));
    _actions->actions.clear();
    _actions->count = 0;
  }
  for (std::size_t i = 0; i < _executedActions.size(); ++i) {
    if (!_executedActions[i]) continue;
    Action action = std::move(_executedActions[i]);
    // Emptied before the call, so an action that throws is not run a second time.
    _executedActions[i] = nullptr;
    action();
  }
  _executedActions.clear();
}

void ThreadsApi::Destroy() {
  for (const auto& executor : _threadsHandler.All()) {
    if (executor) executor->Abort(true);
  }
  _threadsHandler.Drop();
}

}  // namespace Torvane::Core
