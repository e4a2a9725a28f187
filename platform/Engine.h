#pragma once
// The headless engine stand-in: scene objects with components and their per-frame callbacks,
// the frame loop (driven by the host, one Frame() call per frame), game time, the persistent
// data folder with its preferences, platform flags, the screen sleep setting and the main camera.
//
// Component callbacks follow the usual engine order: Awake when the component is added, Start
// before its first Update, Update once per frame, OnApplicationPause when the host pauses or
// resumes, OnDestroy when its object is destroyed or the engine shuts down. A callback that
// throws is caught by the engine and written to the engine log as an exception line; the frame
// goes on with the next callback.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Preferences.h"

namespace Torvane::Platform {

class Engine;
class SceneObject;

enum class RuntimePlatform : std::int32_t { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2 };

// Screen sleep timeouts the engine understands besides a number of seconds.
struct SleepTimeout {
  static constexpr std::int32_t NeverSleep = -1;
  static constexpr std::int32_t SystemSetting = -2;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
};

// The main camera: an orthographic view of `PixelsPerUnit` screen pixels per world unit,
// centred on the world origin.
class Camera {
 public:
  float PixelsPerUnit = 195.0f;
  float ScreenWidth = 1080.0f;
  float ScreenHeight = 1920.0f;
  Vector3 WorldToScreenPoint(const Vector3& world) const {
    return {world.x * PixelsPerUnit + ScreenWidth / 2, world.y * PixelsPerUnit + ScreenHeight / 2, world.z};
  }
};

// Base of every component; the engine calls the virtual steps.
class Component {
 public:
  virtual ~Component() = default;
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  virtual void OnDestroy() {}

  SceneObject& Object() const { return *object_; }
  Engine& Host() const;

 private:
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  bool started_ = false;
  friend class Engine;
};

// A named scene object owning its components. Its address is its transform's identity.
class SceneObject {
 public:
  SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  bool Destroyed() const { return destroyed_; }
  // Marks the object to survive scene changes.
  void DontDestroyOnLoad() { keep_ = true; }
  bool SurvivesSceneChange() const { return keep_; }
  Engine& Host() const { return *engine_; }

  // Adds a component and runs its Awake.
  template <class C, class... Args>
  C& AddComponent(Args&&... args) {
    auto component = std::make_unique<C>(std::forward<Args>(args)...);
    C& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class C>
  C* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* p = dynamic_cast<C*>(c.get())) return p;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);

  Engine* engine_;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool keep_ = false;
  std::vector<std::unique_ptr<Component>> components_;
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
};

class Engine {
 public:
  // One engine lives at a time; its constructor records the calling thread as the main thread.
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine, or null.
  static Engine* Current();

  // Makes a scene object with one component (Awake runs before this returns).
  template <class C, class... Args>
  C& CreateObject(std::string name, Args&&... args) {
    SceneObject& object = NewObject(std::move(name));
    return object.AddComponent<C>(std::forward<Args>(args)...);
  }
  SceneObject& NewObject(std::string name);
  // Destroys an object at once: OnDestroy of its components; it leaves the scene.
  void Destroy(SceneObject& object);
  // Scene change: destroys every object not marked to survive it.
  void ReloadScene();
  // Scene objects alive, in creation order.
  std::vector<SceneObject*> Objects() const;

  // Templates that Instantiate makes objects from, by resource name.
  void RegisterTemplate(const std::string& name, std::function<void(SceneObject&)> build);
  // A new object built from the template `name` (throws std::runtime_error when there is none).
  SceneObject& Instantiate(const std::string& name);

  // One frame: game time advances, pending Start steps run, then every Update.
  void Frame();
  // Pause (true) or resume (false): OnApplicationPause on every component.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // OnDestroy on every object (last made first), preferences saved; later frames do nothing.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }

  // Game time in seconds since the first frame, read at the start of the current frame.
  float Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  const std::filesystem::path& PersistentDataPath() const { return dataFolder_; }
  Preferences& Prefs() { return *prefs_; }

  RuntimePlatform Platform() const { return options_.Platform; }
  bool IsMobilePlatform() const { return options_.Platform != RuntimePlatform::LinuxPlayer; }

  std::int32_t SleepTimeoutSec() const { return sleepTimeout_; }
  void SetSleepTimeout(std::int32_t seconds) { sleepTimeout_ = seconds; }

  Camera* MainCamera() { return &camera_; }

 private:
  friend class SceneObject;
  void Guarded(Component& component, const char* step, const std::function<void()>& call);
  void Sweep();

  EngineOptions options_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<Preferences> prefs_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::map<std::string, std::function<void(SceneObject&)>> templates_;
  Camera camera_;
  std::chrono::steady_clock::time_point startClock_;
  float time_ = 0.0f;
  float deltaTime_ = 0.0f;
  std::int64_t frameCount_ = 0;
  std::int32_t sleepTimeout_ = SleepTimeout::SystemSetting;
  int iterating_ = 0;
  bool paused_ = false;
  bool shutDown_ = false;
};

}  // namespace Torvane::Platform
