#pragma once
// A named background thread that drains its own queue of tasks and sleeps when the queue is
// empty, with the queue and execution policy of its provider. Control calls (Run, Resume,
// Suspend, TrySuspend, Abort) belong to the main thread.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app_base/CompositeFormat.h"
#include "data_keepers/ValidateCondition.h"
#include "platform/EngineLog.h"
#include "platform/MainThread.h"
#include "platform/ManualResetEvent.h"
#include "platform/StackTrace.h"

namespace Torvane::Core {

// The queue and execution policy of an executor.
template <class T>
class IThreadProvider {
 public:
  virtual ~IThreadProvider() = default;
  virtual void Enqueue(T task) = 0;
  // Runs the task or one step of it; true when it is done.
  virtual bool Execute(T& task) = 0;
  virtual bool TryDequeue(T& task) = 0;
  virtual bool IsEmpty() const = 0;
  virtual void CleanTasks() = 0;
};

// A thread-safe first-in-first-out queue shared by the providers.
template <class T>
class QueueThreadProvider : public IThreadProvider<T> {
 public:
  void Enqueue(T task) override {
    std::lock_guard lock(mutex_);
    tasks.push_back(std::move(task));
  }
  bool TryDequeue(T& task) override {
    std::lock_guard lock(mutex_);
    if (tasks.empty()) return false;
    task = std::move(tasks.front());
    tasks.pop_front();
    return true;
  }
  bool IsEmpty() const override {
    std::lock_guard lock(mutex_);
    return tasks.empty();
  }
  void CleanTasks() override {
    std::lock_guard lock(mutex_);
    tasks.clear();
  }

 protected:
  mutable std::mutex mutex_;
  std::deque<T> tasks;
};

// Callbacks without arguments: Execute calls it; always done.
class ActionThreadProvider : public QueueThreadProvider<std::function<void()>> {
 public:
  bool Execute(std::function<void()>& task) override {
    task();
    return true;
  }
};

// Step-wise tasks: each call advances one step and answers whether more steps follow.
class EnumeratorThreadProvider : public QueueThreadProvider<std::function<bool()>> {
 public:
  bool Execute(std::function<bool()>& task) override { return !task(); }
};

template <class T>
class IExecutor {
 public:
  virtual ~IExecutor() = default;
  virtual void Run(T task) = 0;
};

// Reports a failure of a background task: an error line on the failing thread and a request
// for the error popup on the main thread (defined with ThreadsApi). May throw.
void ReportExecutorFailure(const std::string& message, const std::string& stackTrace);

template <class T>
class Executor : public IExecutor<T> {
 public:
  using OnAllComplete = std::function<void(Executor&)>;

  Executor(std::string name, std::unique_ptr<IThreadProvider<T>> provider, OnAllComplete onAllComplete = nullptr)
      : state_(std::make_shared<State>(std::move(name), std::move(provider))) {
    state_->onAllComplete = [this, callback = std::move(onAllComplete)] {
      if (callback) callback(*this);
    };
  }
  ~Executor() override {
    // The thread keeps its own share of the state; a thread that has not ended within 1000 ms
    // is let go (a blocking Abort that timed out has let it go already, so shutdown waits once).
    {
      std::lock_guard lock(state_->callbackMutex);
      state_->onAllComplete = nullptr;
    }
    state_->doAbort = true;
    state_->suspend.Set();
    if (_daemon.joinable()) {
      if (state_->abort.WaitFor(std::chrono::milliseconds(1000))) {
        _daemon.join();
      } else {
        LetGo();
      }
    }
  }
  Executor(const Executor&) = delete;
  Executor& operator=(const Executor&) = delete;

  void Run(T task) override {
    Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(Platform::MainThread::IsCurrent(),
                                                              "Invalid thread  " + Platform::CurrentThreadName());
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(state_->doAbort.load(), "Thread Aborted");
    if (!state_->threadAlive.load()) {
      if (_daemon.joinable()) _daemon.join();  // a loop that ended: its thread is finishing
      state_->abort.Reset();
      state_->threadAlive = true;
      _daemon = std::thread([state = state_] { Loop(state); });
    }
    state_->provider->Enqueue(std::move(task));
    Resume();
  }

  void Resume() {
    CheckMain();
    state_->suspend.Set();
    state_->running = true;
  }
  void Suspend() {
    CheckMain();
    if (!state_->doAbort.load()) {
      state_->suspend.Reset();
      state_->running = false;
    }
  }
  void TrySuspend() {
    CheckMain();
    if (state_->provider->IsEmpty()) Suspend();
  }
  // Requests the stop and wakes the thread; with `block`, waits up to 1000 ms for it to end. A
  // thread still busy after the wait is let go: it ends on its own after its current task.
  void Abort(bool block) {
    state_->doAbort = true;
    Resume();
    if (block && _daemon.joinable()) {
      if (state_->abort.WaitFor(std::chrono::milliseconds(1000))) {
        _daemon.join();
      } else {
        LetGo();
      }
    }
  }
  bool IsRunning() const { return state_->threadAlive.load() && state_->running.load(); }
  bool IsAborted() const { return state_->doAbort.load(); }
  const std::string& Name() const { return state_->name; }
  std::string ToString() const {
    return Format("{0}: {1}, {2}: {3}", "_daemon", state_->threadAlive.load() ? state_->name : std::string(),
                  "_doAbort", state_->doAbort.load());
  }

 private:
  struct State {
    State(std::string n, std::unique_ptr<IThreadProvider<T>> p) : name(std::move(n)), provider(std::move(p)) {}
    const std::string name;
    const std::unique_ptr<IThreadProvider<T>> provider;
    Platform::ManualResetEvent suspend{true};
    Platform::ManualResetEvent abort{false};
    std::atomic<bool> doAbort{false};
    std::atomic<bool> running{false};
    std::atomic<bool> threadAlive{false};
    // Guards the thread's links to the rest of the application: the completion callback and,
    // while `letGo` is false, the failure report, which reaches the logger and the services.
    std::mutex callbackMutex;
    std::function<void()> onAllComplete;
    bool letGo = false;
  };

  // Detaches a thread that has not ended. From now on it reaches nothing outside its own state:
  // the services it would report to may be freed while it finishes its task.
  void LetGo() {
    {
      std::lock_guard lock(state_->callbackMutex);
      state_->onAllComplete = nullptr;
      state_->letGo = true;
    }
    _daemon.detach();
  }

  // Reports a failure of the loop without ever throwing: a thread function that let an exception
  // out would end the process. The stack is the failing thread's at the point of the catch (the
  // thrower's frames are unwound by then). A report that fails, or a thread that was let go,
  // writes the failure to the engine log only.
  static void ReportFailure(State& s, const char* what) noexcept {
    try {
      const std::string message(what);
      const std::string stack = Platform::CaptureStackTrace();
      try {
        std::lock_guard lock(s.callbackMutex);
        if (!s.letGo) {
          ReportExecutorFailure(message, stack);
          return;
        }
      } catch (...) {
      }
      Platform::EngineLog::Write(Platform::LogType::Error, message, stack);
    } catch (...) {
      // Nothing is left to report through.
    }
  }

  void CheckMain() const {
    Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(Platform::MainThread::IsCurrent(),
                                                              "Invalid thread " + Platform::CurrentThreadName());
  }

  static void Loop(const std::shared_ptr<State>& s) {
    Platform::SetCurrentThreadName(s->name);
    for (;;) {
      try {
        std::optional<T> current;
        while (!s->doAbort.load()) {
          if (!current) {
            T next{};
            if (s->provider->TryDequeue(next)) {
              current = std::move(next);
            } else {
              if (s->doAbort.load()) break;
              s->suspend.Wait();
              std::this_thread::yield();
              continue;
            }
          }
          if (s->provider->Execute(*current)) {
            current.reset();
            if (s->provider->IsEmpty()) {
              std::lock_guard lock(s->callbackMutex);
              if (s->onAllComplete) s->onAllComplete();
            }
          }
          if (s->doAbort.load()) break;
          s->suspend.Wait();
        }
        s->provider->CleanTasks();
        s->threadAlive = false;
        s->abort.Set();
        return;
      } catch (const std::exception& e) {
        ReportFailure(*s, e.what());
      } catch (...) {
        ReportFailure(*s, "Unknown failure");
      }
      // A fresh loop with an empty current task: the failing task is dropped, the queue stays.
    }
  }

  std::shared_ptr<State> state_;
  std::thread _daemon;
};

}  // namespace Torvane::Core
