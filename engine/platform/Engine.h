#pragma once
// The headless engine: the scene graph, the frame loop (driven by the host, one Frame() call
// per frame), routines, frame systems, input, screen and camera, game time, the persistent
// data folder with its preferences, platform flags and the screen sleep setting.
//
// One frame, in order:
//   game time advances; input latches what was fed since the last frame;
//   Start of every component that has not started (objects made during a frame start at the next);
//   systems at EarlyUpdate (pointer events); Update; systems at AfterUpdate (tweens, animators);
//   routines waiting a frame or for seconds; LateUpdate; systems at Layout;
//   routines waiting for the end of the frame; objects marked by Destroy are destroyed;
//   the memory of destroyed objects is freed.
// Objects are visited in creation order. Inactive objects and disabled components get no
// per-frame calls; objects marked for destruction get none either. A callback that throws is
// caught and written to the engine log as an exception line; the frame goes on.
//
// The steady state of a scene whose objects do not change allocates nothing per frame.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/FrameSystem.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Quaternion.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Vector3.h"

namespace Torvane::Platform {

enum class RuntimePlatform : std::int32_t { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2 };

// Screen sleep timeouts the engine understands besides a number of seconds.
struct SleepTimeout {
  static constexpr std::int32_t NeverSleep = -1;
  static constexpr std::int32_t SystemSetting = -2;
};

struct EngineOptions {
  // The persistent data folder; empty: $TORVANE_DATA_DIR, else $XDG_DATA_HOME/torvane, else
  // $HOME/.local/share/torvane. Made when missing.
  std::filesystem::path DataFolder;
  // Above 0: every frame advances game time by exactly this many seconds (tests, replays).
  // Otherwise game time follows the steady clock.
  float FixedDeltaTime = 0.0f;
  RuntimePlatform Platform = RuntimePlatform::LinuxPlayer;
  // Screen pixels per world unit of the main camera.
  float CameraPixelsPerUnit = 195.0f;
  // A real touch screen; without one the primary mouse button is reported as a touch.
  bool TouchScreen = false;
  Screen ScreenMetrics{};
  // The device's preferred language, a two-letter code.
  std::string Language = "en";
};

class Engine {
 public:
  // One engine lives at a time; its constructor records the calling thread as the main thread
  // and runs the load hooks.
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine, or null.
  static Engine* Current();
  // A routine every engine runs when it starts, before any scene object exists.
  static void AddLoadHook(void (*hook)(Engine&));

  // Scene objects.
  // Makes a root object with one component (Awake runs before this returns).
  template <class C, class... Args>
  C& CreateObject(std::string name, Args&&... args) {
    SceneObject& object = NewObject(std::move(name));
    return object.AddComponent<C>(std::forward<Args>(args)...);
  }
  // A new empty object, the last root, or the last child of `parent`.
  SceneObject& NewObject(std::string name, Transform* parent = nullptr);
  // Marks an object and its subtree for destruction at the end of the frame (the end of the
  // next frame when called between frames).
  void Destroy(SceneObject& object);
  // Destroys an object and its subtree now: OnDisable and OnDestroy, out of the hierarchy.
  void DestroyImmediate(SceneObject& object);
  // Scene change: destroys every root (with its subtree) not marked to survive it.
  void ReloadScene();
  // Objects not yet destroyed, in creation order.
  std::vector<SceneObject*> Objects() const;
  const std::vector<Transform*>& Roots() const { return roots_; }
  // The first active object (in creation order) with that name, or null.
  SceneObject* Find(const std::string& name) const;
  SceneObject* FindWithTag(const std::string& tag) const;
  // Every component of type C on objects not yet destroyed, inactive ones too when asked.
  template <class C>
  std::vector<C*> FindAll(bool includeInactive = false) const {
    std::vector<C*> out;
    for (const auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      o->GetComponents(out);
    }
    return out;
  }

  // Templates that Instantiate makes objects from, by resource name.
  void RegisterTemplate(const std::string& name, std::function<void(SceneObject&)> build);
  bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
  // A new root object built from the template `name` (std::runtime_error when there is none),
  // named "<name>(Clone)".
  SceneObject& Instantiate(const std::string& name);
  // The same under `parent`; with worldPositionStays false the template's local values are kept,
  // otherwise its world values.
  SceneObject& Instantiate(const std::string& name, Transform* parent, bool worldPositionStays = false);
  // The same placed at a world position and rotation.
  SceneObject& Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                           Transform* parent = nullptr);

  // One frame (see the order above).
  void Frame();
  // Pause (true) or resume (false): OnApplicationPause on every component.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // OnDestroy on every object (last made first), preferences saved; later frames do nothing.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }
  bool InFrame() const { return inFrame_; }

  // Routines (see Routine.h); normally started through Component::StartRoutine.
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  std::size_t RunningRoutines() const;

  // The engine's system of type S, made on first use as S(Engine&); S::Order places it among
  // the others.
  template <class S>
  S& System() {
    for (const auto& entry : systems_) {
      if (entry.type == typeid(S)) return static_cast<S&>(*entry.system);
    }
    auto made = std::make_unique<S>(*this);
    S& ref = *made;
    AddSystem(typeid(S), S::Order, std::move(made));
    return ref;
  }

  // Game time in seconds since the first frame, read at the start of the current frame and
  // scaled by TimeScale; the unscaled values ignore the scale.
  float Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  float UnscaledTime() const { return unscaledTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::int64_t FrameCount() const { return frameCount_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  Input& GetInput() { return input_; }
  const Screen& GetScreen() const { return screen_; }
  // New screen metrics (a resize or rotation); the main camera follows the size.
  void SetScreen(const Screen& screen);
  const std::string& Language() const { return options_.Language; }

  const std::filesystem::path& PersistentDataPath() const { return dataFolder_; }
  Preferences& Prefs() { return *prefs_; }

  RuntimePlatform Platform() const { return options_.Platform; }
  bool IsMobilePlatform() const { return options_.Platform != RuntimePlatform::LinuxPlayer; }

  std::int32_t SleepTimeoutSec() const { return sleepTimeout_; }
  void SetSleepTimeout(std::int32_t seconds) { sleepTimeout_ = seconds; }

  // The main camera, or null once removed.
  Camera* MainCamera() { return hasCamera_ ? &camera_ : nullptr; }
  void SetMainCameraPresent(bool present) { hasCamera_ = present; }

 private:
  friend class SceneObject;
  friend class Transform;
  friend class Component;

  struct RoutineEntry {
    Routine::Handle handle;
    Component* owner;
    std::shared_ptr<const LifeToken> life;
    RoutineId id;
    RoutineWait wait;
    std::int64_t frame;
    float until;
  };
  struct SystemEntry {
    std::type_index type;
    int order;
    std::unique_ptr<FrameSystem> system;
  };

  template <class F>
  void Guarded(const char* step, F&& call);
  void Awaken(Component& component);
  void Disable(Component& component);
  void RefreshActivation(SceneObject& object);
  void SetParent(SceneObject& object, Transform* parent, bool worldPositionStays);
  void SetSiblingIndex(SceneObject& object, int index);
  void ChildrenChanged(Transform* parent);
  void TearDown(SceneObject& object);
  void Detach(SceneObject& object);
  void MarkPending(SceneObject& object);
  void DestroyPending();
  void FreeDestroyed();
  void StepSystems(FramePhase phase);
  void StepRoutines(bool endOfFrame);
  bool Schedule(RoutineEntry& entry);
  void EndRoutine(RoutineEntry& entry);
  void AddSystem(std::type_index type, int order, std::unique_ptr<FrameSystem> system);

  EngineOptions options_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<Preferences> prefs_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<SceneObject*> pendingDestroy_;
  std::map<std::string, std::function<void(SceneObject&)>> templates_;
  std::vector<RoutineEntry> routines_;
  Routine::Handle running_;
  bool stopRunning_ = false;
  std::vector<SystemEntry> systems_;
  Input input_;
  Screen screen_;
  Camera camera_;
  bool hasCamera_ = true;
  std::chrono::steady_clock::time_point startClock_;
  float time_ = 0.0f;
  float deltaTime_ = 0.0f;
  float unscaledTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  std::int64_t frameCount_ = 0;
  std::int32_t nextInstanceId_ = 1;
  RoutineId nextRoutineId_ = 1;
  std::int32_t sleepTimeout_ = SleepTimeout::SystemSetting;
  int targetFrameRate_ = -1;
  int callbackDepth_ = 0;
  bool inFrame_ = false;
  bool paused_ = false;
  bool shutDown_ = false;
};

}  // namespace Torvane::Platform
