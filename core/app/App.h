#pragma once
// The process-wide application singleton: owns the service registry and forwards the lifecycle
// steps of the entry object to it. Made on first use (main thread); Destroy drops it, so a later
// Instance() makes a fresh one with an empty registry.
#include <atomic>
#include <cstdint>
#include <memory>

#include "app/ApiHolder.h"

namespace Torvane::Core {

class App {
 public:
  App() = default;
  virtual ~App() = default;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The singleton; the first call makes it.
  static App& Instance();
  // The singleton if it exists, else null (any thread).
  static App* Existing();
  // Counts the singletons made so far: tells a kept pointer to a destroyed App from a new one.
  static std::uint64_t Generation();
  template <class T>
  static T* Get() {
    return Instance().apiHolder_.Get<T>();
  }
  // The registry's states, read from the existing singleton (Default when there is none).
  static Core::AppState AppState();
  static Core::PauseState PauseState();

  Core::ApiHolder& ApiHolder() { return apiHolder_; }

  virtual void Initialize() { apiHolder_.Initialize(); }
  virtual void Start() { apiHolder_.Start(); }
  virtual void Update() { apiHolder_.Update(); }
  virtual void Resume() { apiHolder_.Resume(); }
  virtual void Pause() { apiHolder_.Pause(); }
  // The registry's Destroy, then the singleton is dropped (this object with it).
  virtual void Destroy();

 private:
  Core::ApiHolder apiHolder_;
};

}  // namespace Torvane::Core
