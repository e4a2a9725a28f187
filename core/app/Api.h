#pragma once
// The service contracts of the registry: IApi marks a service (one instance per process, made
// with its default constructor), IAppListener takes part in the lifecycle, IUpdate is ticked
// once per frame, AppListener is the do-nothing base most services derive from.
#include <cstdint>

namespace Torvane::Core {

// The registry's lifecycle state.
enum class AppState : std::int32_t { Default = 0, Initializing = 1, Initialized = 2, Starting = 3, Running = 4, Destroying = 5 };

enum class PauseState : std::int32_t { Default = 0, Resuming = 1, Resumed = 2, Pausing = 3, Paused = 4 };

class IApi {
 public:
  virtual ~IApi() = default;

 protected:
  IApi() = default;
  IApi(const IApi&) = default;
  IApi& operator=(const IApi&) = default;
};

class IAppListener : public IApi {
 public:
  virtual void Initialize() = 0;
  virtual void Start() = 0;
  virtual void Destroy() = 0;
  virtual void Resume() = 0;
  virtual void Pause() = 0;
};

class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void Update() = 0;

 protected:
  IUpdate() = default;
  IUpdate(const IUpdate&) = default;
  IUpdate& operator=(const IUpdate&) = default;
};

class AppListener : public IAppListener {
 public:
  void Initialize() override {}
  void Start() override {}
  void Destroy() override {}
  void Resume() override {}
  void Pause() override {}
};

}  // namespace Torvane::Core
