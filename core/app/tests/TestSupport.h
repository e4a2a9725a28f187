#pragma once
// Shared fixture and probe services and adapters of the application core tests. The probes
// register at positions of the service and adapter tables that only this test program uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AdaptersManager.h"
#include "app/App.h"
#include "app/DependencyInjection.h"
#include "app/ErrorHandler.h"
#include "app/Log.h"
#include "app/LoggerApi.h"
#include "app/AppQuarnHelper.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "app/ViewRequests.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"

namespace Torvane::Core::Testing {

// Calls recorded by the probes, in order.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
inline void Record(std::string call) { Calls().push_back(std::move(call)); }

// Switches the probes' failures on and off.
struct Faults {
  static inline bool LoadFails = false;
  static inline bool StartFails = false;
  static inline bool ScanInitializeFails = false;
};

// A lifecycle listener made by the start-up scan (position 1).
class ScanProbe : public AppListener {
 public:
  void Initialize() override {
    Record("ScanProbe.Initialize");
    if (Faults::ScanInitializeFails) throw std::runtime_error("scan probe failed");
  }
  void Start() override { Record("ScanProbe.Start"); }
  void Destroy() override { Record("ScanProbe.Destroy"); }
  void Resume() override { Record("ScanProbe.Resume"); }
  void Pause() override { Record("ScanProbe.Pause"); }
};
TORVANE_SERVICE(ScanProbe, 1);

// Lifecycle listener and per-frame object, made by the scan (position 2).
class ScanUpdater : public AppListener, public IUpdate {
 public:
  void Initialize() override { Record("ScanUpdater.Initialize"); }
  void Start() override { Record("ScanUpdater.Start"); }
  void Destroy() override { Record("ScanUpdater.Destroy"); }
  void Update() override { Record("ScanUpdater.Update"); }
};
TORVANE_SERVICE(ScanUpdater, 2);

// Made on demand only.
class OnDemandProbe : public AppListener {
 public:
  void Initialize() override { Record("OnDemandProbe.Initialize"); }
  void Start() override { Record("OnDemandProbe.Start"); }
  void Destroy() override { Record("OnDemandProbe.Destroy"); }
};
TORVANE_SERVICE(OnDemandProbe, 0);

class UpdateOnly : public IApi, public IUpdate {
 public:
  void Update() override { Record("UpdateOnly.Update"); }
};
TORVANE_SERVICE(UpdateOnly, 0);

class ThrowingConstruct : public AppListener {
 public:
  ThrowingConstruct() { throw std::runtime_error("cannot make"); }
};
TORVANE_SERVICE(ThrowingConstruct, 0);

// Not a service.
class NotAService {
 public:
  virtual ~NotAService() = default;
};

// Adapter 4: stands in for the view layer's Views adapter. A view already shown is not shown
// again; Close closes it.
class FakeViews : public GameAdapter, public IViewRequests {
 public:
  struct Shown {
    std::int32_t viewType;
    std::int32_t layer;
    bool addToHistory;
    std::shared_ptr<ErrorPopupData> data;
  };
  void Show(std::int32_t viewType, std::shared_ptr<void> model, std::int32_t layer, bool addToHistory) override {
    requests++;
    if (open) return;
    open = true;
    shown.push_back({viewType, layer, addToHistory, std::static_pointer_cast<ErrorPopupData>(model)});
  }
  void Close() { open = false; }
  void Load() override { Record("FakeViews.Load"); }
  void Start() override { Record("FakeViews.Start"); }

  bool open = false;
  int requests = 0;
  std::vector<Shown> shown;
};
TORVANE_ADAPTER(FakeViews, 4);

// Adapter 9: persistent, with a service field; its Load and Start fail on request.
class PersistentProbe : public GameAdapter {
 public:
  TaskApi* tasks = nullptr;
  bool IsPersistent() const override { return true; }
  void Load() override {
    Record("PersistentProbe.Load");
    if (Faults::LoadFails) throw std::runtime_error("cannot read the probe's file");
  }
  void Start() override {
    Record("PersistentProbe.Start");
    if (Faults::StartFails) throw std::runtime_error("probe start failed");
  }
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&PersistentProbe::tasks);
  }
};
TORVANE_INJECT(PersistentProbe, GameAdapter);
TORVANE_ADAPTER(PersistentProbe, 9);

// Adapter 14: injects another adapter by its exact class.
class PlainProbe : public GameAdapter {
 public:
  FakeViews* views = nullptr;
  void Load() override { Record("PlainProbe.Load"); }
  void Start() override { Record("PlainProbe.Start"); }
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&PlainProbe::views);
  }
};
TORVANE_INJECT(PlainProbe, GameAdapter);
TORVANE_ADAPTER(PlainProbe, 14);

// Every engine log line while alive.
struct CapturedLog {
  struct Line {
    Platform::LogType type;
    std::string message;
    std::string stack;
  };
  CapturedLog() {
    previous = Platform::EngineLog::SetSink([this](Platform::LogType t, const std::string& m, const std::string& s) {
      std::lock_guard lock(mutex);
      lines.push_back({t, m, s});
    });
  }
  ~CapturedLog() { Platform::EngineLog::SetSink(previous); }
  std::vector<Line> Snapshot() {
    std::lock_guard lock(mutex);
    return lines;
  }
  std::vector<std::string> Messages(Platform::LogType type) {
    std::vector<std::string> out;
    for (const Line& l : Snapshot()) {
      if (l.type == type) out.push_back(l.message);
    }
    return out;
  }
  std::mutex mutex;
  std::vector<Line> lines;
  Platform::EngineLog::Sink previous;
};

inline void DestroyApp() {
  if (App* app = App::Existing()) app->Destroy();
}

// A fresh application for each test (destroyed again afterwards), the main thread recorded, the
// engine log captured and the probes' faults off. WithEngine() adds a fixed-step engine.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QuarnHelper::ProcessStart();
    DestroyApp();
    Calls().clear();
    Faults::LoadFails = Faults::StartFails = Faults::ScanInitializeFails = false;
    log.emplace();
  }
  void TearDown() override {
    DestroyApp();
    engine.reset();
    log.reset();
  }
  Platform::Engine& WithEngine(float step = 0.1f) {
    const auto dir = std::filesystem::temp_directory_path() / ("torvane-app-tests-" + std::to_string(::getpid()));
    engine.emplace(Platform::EngineOptions{dir, step});
    return *engine;
  }
  // Advances the engine one frame and ticks the application.
  void Tick() {
    if (engine) engine->Frame();
    App::Instance().Update();
  }

  std::optional<CapturedLog> log;
  std::optional<Platform::Engine> engine;
};

}  // namespace Torvane::Core::Testing
