/*
 * Runs a scene of objects and their components: it owns them, calls their steps through Guarded so
 * that one failure is logged and the rest go on, and keeps the clock, data folder and preferences.
 * Destroy marks an object and runs its OnDestroy steps; Sweep then frees it, but waits while
 * iterating_ shows that a loop over objects_ is running. Frame makes a full Start pass before its
 * Update pass.
 */
#include "platform/Engine.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/EngineLog.h"
#include "platform/MainThread.h"
#include "platform/StackTrace.h"

namespace Torvane::Platform {

namespace {
Engine* gCurrent = nullptr;

// An empty variable counts as unset, so with only XDG_DATA_HOME=/data filled in the folder is
// /data/torvane.
std::filesystem::path DefaultDataFolder() {
  if (const char* dir = std::getenv("TORVANE_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "torvane";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "torvane";
  }
  return std::filesystem::current_path() / "torvane-data";
}
}  // namespace

Engine& Component::Host() const { return object_->Host(); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // Awake may call Object() or Host(), which dereference object_, so the link is set before that
  // step runs.
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  engine_->Guarded(ref, "Awake", [&ref] { ref.Awake(); });
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (gCurrent != nullptr) throw std::logic_error("Only one engine may live at a time");
  MainThread::Record();
  dataFolder_ = options_.DataFolder.empty() ? DefaultDataFolder() : options_.DataFolder;
  std::filesystem::create_directories(dataFolder_);
  prefs_ = std::make_unique<Preferences>(dataFolder_ / "prefs.json");
  camera_.PixelsPerUnit = options_.CameraPixelsPerUnit;
  startClock_ = std::chrono::steady_clock::now();
  // Set last, so a constructor that throws earlier leaves no pointer to a half-built engine.
  gCurrent = this;
}

Engine::~Engine() {
  try {
    Shutdown();
  } catch (const std::exception& e) {
    EngineLog::Write(LogType::Exception, e.what());
  }
  if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

SceneObject& Engine::NewObject(std::string name) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  return *objects_.back();
}

void Engine::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  // Marked before the callbacks, so an OnDestroy that destroys its own object again returns at the
  // check above.
  object.destroyed_ = true;
  for (auto& component : object.components_) {
    Component& ref = *component;
    Guarded(ref, "OnDestroy", [&ref] { ref.OnDestroy(); });
  }
  Sweep();
}

void Engine::ReloadScene() {
  for (std::size_t i = objects_.size(); i-- > 0;) {
    SceneObject& object = *objects_[i];
    if (!object.destroyed_ && !object.keep_) Destroy(object);
  }
}

std::vector<SceneObject*> Engine::Objects() const {
  std::vector<SceneObject*> alive;
  for (const auto& object : objects_) {
    if (!object->destroyed_) alive.push_back(object.get());
  }
  return alive;
}

void Engine::RegisterTemplate(const std::string& name, std::function<void(SceneObject&)> build) {
  templates_[name] = std::move(build);
}

SceneObject& Engine::Instantiate(const std::string& name) {
  auto it = templates_.find(name);
  if (it == templates_.end()) throw std::runtime_error("No resource template named " + name);
  SceneObject& object = NewObject(name + "(Clone)");
  it->second(object);
  return object;
}

void Engine::Guarded(Component& component, const char* step, const std::function<void()>& call) {
  (void)component;
  try {
    call();
  } catch (const std::exception& e) {
    EngineLog::Write(LogType::Exception, std::string(e.what()), std::string("  in ") + step + "\n" + CaptureStackTrace(1));
  } catch (...) {
    EngineLog::Write(LogType::Exception, "Unknown failure", std::string("  in ") + step + "\n");
  }
}

void Engine::Frame() {
  if (shutDown_) return;
  // The first frame stays at time 0 and restarts the clock, which leaves loading time out. With
  // FixedDeltaTime 0.5, the first three frames read 0, 0.5 and 1.
  if (frameCount_ > 0) {
    if (options_.FixedDeltaTime > 0) {
      deltaTime_ = options_.FixedDeltaTime;
      time_ += deltaTime_;
    } else {
      const float now = std::chrono::duration<float>(std::chrono::steady_clock::now() - startClock_).count();
      deltaTime_ = now - time_;
      time_ = now;
    }
  } else {
    startClock_ = std::chrono::steady_clock::now();
  }
  ++frameCount_;

  ++iterating_;
  // The object count is fixed here, so objects made by a callback wait for the next frame. The
  // component count is read again on each step, so a component that Start adds to its own object
  // is started in this pass.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& object = *objects_[i];
    for (std::size_t c = 0; c < object.components_.size(); ++c) {
      if (object.destroyed_ || !object.active_) break;
      Component& ref = *object.components_[c];
      if (ref.started_) continue;
      ref.started_ = true;
      Guarded(ref, "Start", [&ref] { ref.Start(); });
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& object = *objects_[i];
    for (std::size_t c = 0; c < object.components_.size(); ++c) {
      if (object.destroyed_ || !object.active_) break;
      Component& ref = *object.components_[c];
      // A component added during this Update pass has not started yet, so its first Update waits
      // for the next frame.
      if (!ref.started_) continue;
      Guarded(ref, "Update", [&ref] { ref.Update(); });
    }
  }
  --iterating_;
  Sweep();
}

void Engine::SetPaused(bool paused) {
  if (shutDown_) return;
  paused_ = paused;
  ++iterating_;
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& object = *objects_[i];
    // Unlike in Frame, inactive objects and components that have not started are told as well.
    for (std::size_t c = 0; c < object.components_.size() && !object.destroyed_; ++c) {
      Component& ref = *object.components_[c];
      Guarded(ref, "OnApplicationPause", [&ref, paused] { ref.OnApplicationPause(paused); });
    }
  }
  --iterating_;
  Sweep();
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set first, so a second call, from a callback or the destructor, returns at once.
  shutDown_ = true;
  ++iterating_;
  for (std::size_t i = objects_.size(); i-- > 0;) Destroy(*objects_[i]);
  --iterating_;
  Sweep();
  prefs_->Save();
}

void Engine::Sweep() {
  // A counter rather than a flag: SetPaused called from an Update goes from 1 to 2 and back to 1,
  // so its Sweep frees nothing that Frame is still walking.
  if (iterating_ > 0) return;
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

}  // namespace Torvane::Platform
