#pragma once
// One background executor per ThreadType, and the main-thread action queue that background work
// hands its results back through (drained once per frame).
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/Api.h"
#include "app/Executor.h"
#include "app/ServiceCatalog.h"

namespace Torvane::Core {

enum class ThreadType : std::int32_t { Persistence = 0, Network = 1, Loader = 2 };
const char* ThreadTypeName(ThreadType type);

// One executor per value of K (numbered from 0 to Count - 1), each with a new provider P.
template <class K, class T, class P, std::size_t Count>
class ThreadsHandler {
 public:
  template <class NameOf, class OnAllComplete>
  ThreadsHandler(NameOf nameOf, OnAllComplete onAllComplete) {
    for (std::size_t i = 0; i < Count; ++i) {
      _executors[i] = std::make_shared<Executor<T>>(nameOf(static_cast<K>(i)), std::make_unique<P>(), onAllComplete);
    }
  }
  Executor<T>* Get(K key) const { return _executors[static_cast<std::size_t>(key)].get(); }
  const std::array<std::shared_ptr<Executor<T>>, Count>& All() const { return _executors; }
  void Drop() {
    for (auto& e : _executors) e.reset();
  }

 private:
  std::array<std::shared_ptr<Executor<T>>, Count> _executors;
};

class ThreadsApi : public AppListener, public IUpdate {
 public:
  using Action = std::function<void()>;

  ThreadsApi();
  ~ThreadsApi() override;

  // The executor of that ThreadType.
  IExecutor<Action>& Get(ThreadType type);
  Executor<Action>& GetExecutor(ThreadType type);
  // On the main thread: runs the action now, true. Elsewhere: queues it, false.
  bool RunInMain(Action action);
  // Queues the action for the next per-frame update (also on the main thread). Any thread.
  void RunNextTime(Action action);

  // Runs the queued actions in queue order. Actions of a batch left behind by a failing action
  // run first at the next Update.
  void Update() override;
  // Aborts every executor (waiting up to 1000 ms each), then drops them.
  void Destroy() override;

 private:
  void TrySuspendIdle(const std::string& name);

  struct MainQueue {
    std::mutex mutex;
    std::vector<Action> actions;
    std::atomic<std::size_t> count{0};
  };

  std::shared_ptr<MainQueue> _actions;
  std::vector<Action> _executedActions;
  ThreadsHandler<ThreadType, Action, ActionThreadProvider, 3> _threadsHandler;
};
TORVANE_SERVICE(ThreadsApi, 10);

}  // namespace Torvane::Core
