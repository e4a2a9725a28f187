/*
 * Holds the singleton in an owning pointer guarded by a mutex and publishes its address in an
 * atomic, so that lookups of an existing App take no lock.
 */
#include "app/App.h"

#include <mutex>

namespace Torvane::Core {

namespace {
std::mutex gInstanceMutex;
std::unique_ptr<App> gInstance;
std::atomic<App*> gInstancePtr{nullptr};
std::atomic<std::uint64_t> gGeneration{0};
}  // namespace

App& App::Instance() {
  if (App* existing = gInstancePtr.load(std::memory_order_acquire)) return *existing;
  std::lock_guard lock(gInstanceMutex);
  // Checked again under the lock, since another thread may have made the App after the load above.
  if (!gInstance) {
    gInstance = std::make_unique<App>();
    // Raised before the address is published, so whoever sees the new pointer also sees its
    // generation.
    ++gGeneration;
    gInstancePtr.store(gInstance.get(), std::memory_order_release);
  }
  return *gInstance;
}

App* App::Existing() { return gInstancePtr.load(std::memory_order_acquire); }

std::uint64_t App::Generation() { return gGeneration.load(); }

Core::AppState App::AppState() {
  App* app = Existing();
  return app ? app->apiHolder_.State() : Core::AppState::Default;
}

Core::PauseState App::PauseState() {
  App* app = Existing();
  return app ? app->apiHolder_.Pausing() : Core::PauseState::Default;
}

void App::Destroy() {
  // Runs while the singleton is still published, so services that call App::Get during their
  // Destroy reach this App and do not make a second one.
  apiHolder_.Destroy();
  // Declared outside the locked block, so the destructor runs after the mutex is released.
  std::unique_ptr<App> self;
  {
    std::lock_guard lock(gInstanceMutex);
    if (gInstance.get() == this) {
      gInstancePtr.store(nullptr, std::memory_order_release);
      self = std::move(gInstance);
    }
  }
  // `self` (this object) is destroyed here; nothing of it is touched afterwards.
}

}  // namespace Torvane::Core
