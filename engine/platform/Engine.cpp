/*
 * Carries out the scene graph changes, component callbacks and routines behind Component,
 * SceneObject and Engine; the first two mostly forward to the engine that owns the objects.
 * Component callbacks and system steps go through Guarded, which logs exceptions and counts
 * nesting. Destruction has separate steps: Destroy only marks, TearDown runs the callbacks and
 * ends the life token, and FreeDestroyed releases memory once no frame or callback is on the
 * stack. Because of that, loops here may hold references to objects while callbacks change the
 * scene, but they use indexes, since the vectors themselves may grow.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/EngineLog.h"
#include "platform/MainThread.h"
#include "platform/StackTrace.h"

namespace Torvane::Platform {

namespace {
// Set by the constructor before the load hooks run and cleared at the very end of the destructor,
// so hooks and shutdown callbacks can still reach the engine through Current.
Engine* gCurrent = nullptr;

// A function-local static is built on first use, so AddLoadHook also works from static
// initialisers in other source files. Hooks stay registered after an engine is gone and run again
// for the next one, in the order they were added.
std::vector<void (*)(Engine&)>& LoadHooks() {
  static std::vector<void (*)(Engine&)> hooks;
  return hooks;
}

// A variable that is set but empty counts as missing and falls through to the next choice. With
// none usable, the folder goes under the working directory.
std::filesystem::path DefaultDataFolder() {
  if (const char* dir = std::getenv("TORVANE_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "torvane";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "torvane";
  }
  return std::filesystem::current_path() / "torvane-data";
}

// Rethrows the stored exception to learn its type. The trace shows the stack at this point, not
// where the exception was thrown, because the throwing frames are already unwound; the step name
// tells which callback it came from.
void LogException(const char* step, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    EngineLog::Write(LogType::Exception, std::string(e.what()), std::string("  in ") + step + "\n" + CaptureStackTrace(1));
  } catch (...) {
    EngineLog::Write(LogType::Exception, "Unknown failure", std::string("  in ") + step + "\n");
  }
}
}  // namespace

// ---- Component and SceneObject ----

Transform& Component::GetTransform() const { return object_->GetTransform(); }
Engine& Component::Host() const { return object_->Host(); }
// Null while the component is not attached to an object.
std::shared_ptr<const LifeToken> Component::Life() const {
  return object_ != nullptr ? object_->Life() : nullptr;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without a live object only the flag changes. Awaken reads that flag when the component is
  // attached to an active object or its object becomes active.
  if (object_ == nullptr || object_->destroyed_) return;
  if (enabled) {
    if (object_->activeInHierarchy_) Host().Awaken(*this);
  } else {
    Host().Disable(*this);
  }
}

RoutineId Component::StartRoutine(Routine routine) { return Host().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Host().StopRoutine(id); }
void Component::StopAllRoutines() { Host().StopRoutines(*this); }

// The life token is shared, so a routine entry that holds it can still learn that the object died
// after the object's memory is gone.
SceneObject::SceneObject(Engine& engine, std::string name, std::int32_t instanceId)
    : engine_(&engine),
      name_(std::move(name)),
      instanceId_(instanceId),
      transform_(*this),
      life_(std::make_shared<LifeToken>()) {}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (destroyed_) throw std::logic_error("Cannot add a component to the destroyed object " + name_);
  component->object_ = this;
  // The component lives on the heap, so this reference survives the move into the vector and later
  // growth of it. The back pointer must be set before Awaken, which reads the object through it.
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) engine_->Awaken(ref);
}

void SceneObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  active_ = active;
  engine_->RefreshActivation(*this);
}

// ---- Engine ----

Engine::Engine(EngineOptions options) : options_(std::move(options)), input_(options_.TouchScreen) {
  // Checked before any global state or the disk is touched, so a refused second engine leaves the
  // first one as it was.
  if (gCurrent != nullptr) throw std::logic_error("Only one engine may live at a time");
  MainThread::Record();
  dataFolder_ = options_.DataFolder.empty() ? DefaultDataFolder() : options_.DataFolder;
  std::filesystem::create_directories(dataFolder_);
  prefs_ = std::make_unique<Preferences>(dataFolder_ / "prefs.json");
  camera_.PixelsPerUnit = options_.CameraPixelsPerUnit;
  SetScreen(options_.ScreenMetrics);
  startClock_ = std::chrono::steady_clock::now();
  gCurrent = this;
  for (auto* hook : LoadHooks()) hook(*this);
}

Engine::~Engine() {
  // An exception leaving a destructor would end the program, so a failure here, such as one from
  // saving the preferences, is logged instead.
  try {
    Shutdown();
  } catch (const std::exception& e) {
    EngineLog::Write(LogType::Exception, e.what());
  }
  // Routine frames still held after Shutdown go first, while the systems and objects their local
  // variables may refer to still exist.
  for (auto& r : routines_) {
    if (r.handle) r.handle.destroy();
  }
  routines_.clear();
  systems_.clear();
  objects_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::AddLoadHook(void (*hook)(Engine&)) { LoadHooks().push_back(hook); }

void Engine::SetScreen(const Screen& screen) {
  screen_ = screen;
  camera_.ScreenWidth = static_cast<float>(screen.Width);
  camera_.ScreenHeight = static_cast<float>(screen.Height);
}

// Runs one callback and swallows whatever it throws, so the caller's loop goes on with the next
// one. While callbackDepth_ is above zero, FreeDestroyed does nothing, which keeps the object
// whose callback is running in memory.
template <class F>
void Engine::Guarded(const char* step, F&& call) {
  ++callbackDepth_;
  try {
    call();
  } catch (...) {
    LogException(step, std::current_exception());
  }
  --callbackDepth_;
}

void Engine::Awaken(Component& c) {
  if (!c.awake_) {
    // Set before the call so that a nested Awaken, for example from Awake toggling its own object,
    // does not run Awake twice.
    c.awake_ = true;
    Guarded("Awake", [&c] { c.Awake(); });
  }
  SceneObject& o = *c.object_;
  // Tested after Awake, which may have disabled the component or deactivated or destroyed its
  // object. enableCalled_ pairs the callbacks: OnEnable is not repeated until Disable has cleared
  // it, and Disable does nothing unless it is set.
  if (c.enabled_ && !c.enableCalled_ && o.activeInHierarchy_ && !o.destroyed_) {
    c.enableCalled_ = true;
    Guarded("OnEnable", [&c] { c.OnEnable(); });
  }
}

void Engine::Disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  Guarded("OnDisable", [&c] { c.OnDisable(); });
}

// Recomputes whether the object is active, which needs its own flag and an active parent, then
// passes the result down. With an inactive parent, a child whose own flag is true still gets false
// here. Children are visited even when this object did not change, and each reads the value just
// stored in its parent.
void Engine::RefreshActivation(SceneObject& o) {
  if (o.destroyed_) return;
  const Transform* parent = o.transform_.parent_;
  const bool now = o.active_ && (parent == nullptr || parent->owner_->activeInHierarchy_);
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (now) {
        Awaken(c);
      } else {
        Disable(c);
      }
      // The nested call has already brought the components and children to the newer state; going
      // on would apply the outdated one.
      if (o.activeInHierarchy_ != now) return;  // a callback toggled it again
    }
  }
  for (std::size_t i = 0; i < o.transform_.children_.size(); ++i) RefreshActivation(o.transform_.children_[i]->Object());
}

SceneObject& Engine::NewObject(std::string name, Transform* parent) {
  // The vector holds pointers, so references to existing objects stay valid when it grows.
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextInstanceId_++));
  SceneObject& o = *objects_.back();
  roots_.push_back(&o.transform_);
  if (parent != nullptr) SetParent(o, parent, false);
  return o;
}

void Engine::ChildrenChanged(Transform* parent) {
  if (parent == nullptr || parent->owner_->destroyed_) return;
  SceneObject& p = *parent->owner_;
  for (std::size_t i = 0; i < p.components_.size(); ++i) {
    Component& c = *p.components_[i];
    if (!c.awake_) continue;
    Guarded("OnTransformChildrenChanged", [&c] { c.OnTransformChildrenChanged(); });
  }
}

// Only takes the transform out of its parent's list or the root list. parent_ keeps its old value,
// so SetParent has to overwrite it afterwards.
void Engine::Detach(SceneObject& o) {
  Transform& t = o.transform_;
  auto& list = t.parent_ != nullptr ? t.parent_->children_ : roots_;
  std::erase(list, &t);
}

void Engine::SetParent(SceneObject& o, Transform* parent, bool worldPositionStays) {
  if (o.destroyed_) return;
  Transform& t = o.transform_;
  if (parent == t.parent_) return;
  // This check keeps the hierarchy free of cycles, which the recursive walks over children rely
  // on. Both throws come before any change, so a refused move leaves the tree intact.
  if (parent != nullptr && parent->IsChildOf(t)) throw std::logic_error("Cannot parent " + o.name_ + " under its own child");
  if (parent != nullptr && parent->owner_->destroyed_) throw std::logic_error("Cannot parent under a destroyed object");
  // World values are read while the old parent is still linked; after the relink they would be
  // computed from the new one.
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  const Vector3 scale = t.LossyScale();
  Transform* old = t.parent_;
  Detach(o);
  t.parent_ = parent;
  (parent != nullptr ? parent->children_ : roots_).push_back(&t);
  if (worldPositionStays) {
    t.SetPosition(position);
    t.SetRotation(rotation);
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    // Local scale is world scale divided by the parent's: world 6 under a parent of 2 gives 3. An
    // axis where the parent's scale is zero cannot be divided and takes the world value unchanged.
    auto safe = [](float v, float s) { return s != 0 ? v / s : v; };
    t.localScale_ = {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)};
  }
  // Activation is settled before the notifications, so callbacks see the object's final state
  // under the new parent.
  RefreshActivation(o);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!c.awake_) continue;
    Guarded("OnTransformParentChanged", [&c] { c.OnTransformParentChanged(); });
  }
  ChildrenChanged(old);
  ChildrenChanged(parent);
}

void Engine::SetSiblingIndex(SceneObject& o, int index) {
  Transform& t = o.transform_;
  auto& list = t.parent_ != nullptr ? t.parent_->children_ : roots_;
  const auto it = std::find(list.begin(), list.end(), &t);
  if (it == list.end()) return;
  const int count = static_cast<int>(list.size());
  const int from = static_cast<int>(it - list.begin());
  // The target is a position in the list after removal, so count - 1 is the last valid one. In [A,
  // B, C], moving A to 9 clamps to 2: erasing leaves [B, C] and inserting at 2 gives [B, C, A].
  const int to = std::clamp(index, 0, count - 1);
  if (from == to) return;
  list.erase(it);
  list.insert(list.begin() + to, &t);
  ChildrenChanged(t.parent_);
}

// Marks the subtree as it is now. Children attached later are not marked, yet TearDown still takes
// them if they are below the object at that time.
void Engine::MarkPending(SceneObject& object) {
  object.pendingDestroy_ = true;
  for (Transform* child : object.transform_.children_) MarkPending(child->Object());
}

void Engine::Destroy(SceneObject& object) {
  // An object already marked, directly or through an ancestor, is not queued again.
  if (object.destroyed_ || object.pendingDestroy_) return;
  // The whole subtree stops getting per-frame calls now; what is below the object when the
  // frame ends goes with it.
  MarkPending(object);
  pendingDestroy_.push_back(&object);
}

void Engine::DestroyImmediate(SceneObject& object) {
  if (object.destroyed_) return;
  // Remembered up front so the parent can be told after the teardown, when the object is already
  // out of its list.
  Transform* parent = object.transform_.parent_;
  Detach(object);
  TearDown(object);
  ChildrenChanged(parent);
}

void Engine::TearDown(SceneObject& o) {
  if (o.destroyed_) return;
  // Set before any callback: a nested destroy of this object returns at once, and Awaken no longer
  // sends OnEnable.
  o.destroyed_ = true;
  o.pendingDestroy_ = false;
  // Every component is disabled before the first OnDestroy, so no OnDestroy runs beside a sibling
  // that still counts as enabled. Components that never woke get no OnDestroy.
  for (std::size_t i = 0; i < o.components_.size(); ++i) Disable(*o.components_[i]);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!c.awake_) continue;
    Guarded("OnDestroy", [&c] { c.OnDestroy(); });
  }
  o.life_->alive = false;
  o.activeInHierarchy_ = false;
  // Children go with their parent; they stay linked to it, both are freed together.
  for (std::size_t i = 0; i < o.transform_.children_.size(); ++i) TearDown(o.transform_.children_[i]->Object());
}

void Engine::DestroyPending() {
  if (pendingDestroy_.empty()) return;
  // The size is read again each round, so objects that callbacks pass to Destroy meanwhile are
  // handled in this same pass. Entries destroyed earlier by other means are skipped by
  // DestroyImmediate.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) DestroyImmediate(*pendingDestroy_[i]);
  pendingDestroy_.clear();
  // Children moved out from under a destroyed object meanwhile live on.
  for (const auto& o : objects_) {
    if (!o->destroyed_) o->pendingDestroy_ = false;
  }
}

void Engine::FreeDestroyed() {
  // Loops further up the stack may hold references into objects_, so nothing is freed inside a
  // frame or callback. Frame calls this again once inFrame_ is false.
  if (callbackDepth_ > 0 || inFrame_) return;
  bool any = false;
  for (const auto& o : objects_) any = any || o->destroyed_;
  if (!any) return;
  // Routines go before objects because their entries hold plain pointers to components that are
  // about to be freed.
  std::erase_if(routines_, [](const RoutineEntry& r) {
    if (r.life->alive) return false;
    if (r.handle) r.handle.destroy();
    return true;
  });
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

void Engine::ReloadScene() {
  // Walks backwards because each destroyed root leaves the list. Callbacks may remove further
  // roots, hence the second bounds check. Only the root's own keep flag counts; one set on a child
  // does not save it.
  for (std::size_t i = roots_.size(); i-- > 0;) {
    if (i >= roots_.size()) continue;
    SceneObject& object = *roots_[i]->owner_;
    if (!object.keep_) DestroyImmediate(object);
  }
}

std::vector<SceneObject*> Engine::Objects() const {
  std::vector<SceneObject*> alive;
  for (const auto& object : objects_) {
    if (!object->destroyed_) alive.push_back(object.get());
  }
  return alive;
}

SceneObject* Engine::Find(const std::string& name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

SceneObject* Engine::FindWithTag(const std::string& tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  }
  return nullptr;
}

void Engine::RegisterTemplate(const std::string& name, std::function<void(SceneObject&)> build) {
  // Registering a name again replaces the earlier builder.
  templates_[name] = std::move(build);
}

SceneObject& Engine::Instantiate(const std::string& name) { return Instantiate(name, nullptr, false); }

SceneObject& Engine::Instantiate(const std::string& name, Transform* parent, bool worldPositionStays) {
  auto it = templates_.find(name);
  if (it == templates_.end()) throw std::runtime_error("No resource template named " + name);
  SceneObject& object = NewObject(name + "(Clone)");
  // The builder runs while the object is still a root, so an Awake it triggers sees no parent yet.
  // The move below then sends OnTransformParentChanged to components that are awake.
  it->second(object);
  if (parent != nullptr) SetParent(object, parent, worldPositionStays);
  return object;
}

SceneObject& Engine::Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
  // Parented first, so the world position and rotation set next are converted against the final
  // parent.
  SceneObject& object = Instantiate(name, parent, false);
  object.transform_.SetPosition(position);
  object.transform_.SetRotation(rotation);
  return object;
}

// ---- Routines ----

bool Engine::Schedule(RoutineEntry& entry) {
  auto& promise = entry.handle.promise();
  if (entry.handle.done()) {
    if (promise.error) LogException("routine", promise.error);
    entry.handle.destroy();
    entry.handle = {};
    return false;
  }
  entry.wait = promise.wait;
  switch (entry.wait) {
    case RoutineWait::EndOfFrame:
      // Inside a frame the wait can end with that same frame; between frames it ends with the next
      // one.
      entry.frame = inFrame_ ? frameCount_ : frameCount_ + 1;
      break;
    case RoutineWait::Seconds:
      entry.frame = frameCount_ + 1;
      // Counted in scaled game time: a wait of 0.5 seconds begun at time 2.0 is due in the first
      // later frame whose time is at least 2.5.
      entry.until = time_ + promise.seconds;
      break;
    default:
      entry.frame = frameCount_ + 1;
      break;
  }
  return true;
}

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  // The engine owns the coroutine frame from here on. An empty routine, or one that has already
  // finished, gives id 0, which is never handed out to a live routine.
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  RoutineEntry entry{handle, &owner, owner.Life(), nextRoutineId_++, RoutineWait::None, 0, 0};
  if (!Schedule(entry)) return 0;
  routines_.push_back(std::move(entry));
  return routines_.back().id;
}

// Ends a routine but leaves its entry in the list with an empty handle, because StepRoutines may
// be iterating; that pass erases empty entries at its end. A running coroutine must not be
// destroyed before it suspends, so that case is left to StepRoutines.
void Engine::EndRoutine(RoutineEntry& r) {
  if (!r.handle) return;
  if (r.handle == running_) {
    stopRunning_ = true;  // a routine stopping itself: its frame goes once it has suspended
  } else {
    r.handle.destroy();
  }
  r.handle = {};
}

void Engine::StopRoutine(RoutineId id) {
  for (auto& r : routines_) {
    if (r.id == id) EndRoutine(r);
  }
}

void Engine::StopRoutines(const Component& owner) {
  for (auto& r : routines_) {
    if (r.owner == &owner) EndRoutine(r);
  }
}

std::size_t Engine::RunningRoutines() const {
  // Stopped routines stay in the list with an empty handle until the next pass, so the list's size
  // would count too many.
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) {
    return static_cast<bool>(r.handle);
  }));
}

void Engine::StepRoutines(bool endOfFrame) {
  // Routines started during this pass lie beyond the count and wait for a later one.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& r = routines_[i];
    if (!r.handle) continue;
    // Life is tested first: once it has ended, the owner pointer must not be followed.
    if (!r.life->alive || !r.owner->Object().ActiveInHierarchy()) {
      EndRoutine(r);  // the owner's object is gone or inactive: the routine ends
      continue;
    }
    if (r.frame > frameCount_) continue;
    const bool due = endOfFrame ? r.wait == RoutineWait::EndOfFrame
                                : (r.wait == RoutineWait::NextFrame || (r.wait == RoutineWait::Seconds && time_ >= r.until));
    if (!due) continue;
    // Kept in a local because a routine that stops itself clears the handle in its entry, while
    // the frame still has to be destroyed below.
    Routine::Handle h = r.handle;
    running_ = h;
    ++callbackDepth_;
    h.resume();
    --callbackDepth_;
    running_ = {};
    if (stopRunning_) {
      stopRunning_ = false;
      h.destroy();
      continue;
    }
    // The list may have grown while the routine ran: look the entry up again.
    RoutineEntry& again = routines_[i];
    if (again.handle) Schedule(again);
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

// ---- Systems ----

void Engine::AddSystem(std::type_index type, int order, std::unique_ptr<FrameSystem> system) {
  // Finds the first entry with a larger order, so equal orders keep the order they were added in:
  // a new 10 among 10 and 20 lands between them.
  auto at = std::find_if(systems_.begin(), systems_.end(), [order](const SystemEntry& e) { return e.order > order; });
  systems_.insert(at, SystemEntry{type, order, std::move(system)});
}

void Engine::StepSystems(FramePhase phase) {
  // Indexed because a step may create another system, which inserts into this vector. The system
  // itself is on the heap and does not move.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    FrameSystem& s = *systems_[i].system;
    Guarded("system", [&s, phase] { s.Step(phase); });
  }
}

// ---- Frame ----

void Engine::Frame() {
  if (shutDown_) return;
  if (frameCount_ > 0) {
    if (options_.FixedDeltaTime > 0) {
      unscaledDeltaTime_ = options_.FixedDeltaTime;
    } else {
      const float now = std::chrono::duration<float>(std::chrono::steady_clock::now() - startClock_).count();
      // Measured against the accumulated total, so rounding errors do not pile up. With a total of
      // 1.50 and a clock at 1.52 the step is 0.02, and at time scale 0.5 game time advances by
      // 0.01.
      unscaledDeltaTime_ = now - unscaledTime_;
    }
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
  } else {
    // The first frame keeps time at zero and restarts the clock, so loading done before it does
    // not show up as one long step.
    startClock_ = std::chrono::steady_clock::now();
  }
  ++frameCount_;
  inFrame_ = true;
  input_.BeginFrame();

  // Taken once for all three loops, so objects made in this frame wait for the next. The indexes
  // stay valid because nothing is removed from objects_ while inFrame_ is set.
  const std::size_t count = objects_.size();
  auto live = [](const SceneObject& o) { return !o.destroyed_ && !o.pendingDestroy_ && o.activeInHierarchy_; };
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& object = *objects_[i];
    // live is tested before each component, since the previous callback may have destroyed or
    // deactivated the object. The component count is read anew, so components added meanwhile are
    // reached too.
    for (std::size_t c = 0; c < object.components_.size() && live(object); ++c) {
      Component& ref = *object.components_[c];
      if (ref.started_ || !ref.enableCalled_) continue;
      ref.started_ = true;
      Guarded("Start", [&ref] { ref.Start(); });
    }
  }
  StepSystems(FramePhase::EarlyUpdate);
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& object = *objects_[i];
    for (std::size_t c = 0; c < object.components_.size() && live(object); ++c) {
      Component& ref = *object.components_[c];
      // A component enabled after the Start loop has not started yet, so it gets no Update before
      // its Start in a later frame.
      if (!ref.started_ || !ref.enableCalled_) continue;
      Guarded("Update", [&ref] { ref.Update(); });
    }
  }
  StepSystems(FramePhase::AfterUpdate);
  StepRoutines(false);
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& object = *objects_[i];
    for (std::size_t c = 0; c < object.components_.size() && live(object); ++c) {
      Component& ref = *object.components_[c];
      if (!ref.started_ || !ref.enableCalled_) continue;
      Guarded("LateUpdate", [&ref] { ref.LateUpdate(); });
    }
  }
  StepSystems(FramePhase::Layout);
  StepRoutines(true);
  DestroyPending();
  // Has to be cleared before FreeDestroyed, which refuses to work inside a frame.
  inFrame_ = false;
  FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
  if (shutDown_) return;
  paused_ = paused;
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& object = *objects_[i];
    for (std::size_t c = 0; c < object.components_.size() && !object.destroyed_; ++c) {
      Component& ref = *object.components_[c];
      // Waking is the only condition besides a live object: inactive objects and disabled
      // components are told too. Setting the same value twice notifies twice.
      if (!ref.awake_) continue;
      Guarded("OnApplicationPause", [&ref, paused] { ref.OnApplicationPause(paused); });
    }
  }
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set first, so a callback that calls Shutdown, or the destructor later, does not run it again.
  shutDown_ = true;
  pendingDestroy_.clear();
  for (std::size_t i = objects_.size(); i-- > 0;) {
    if (i < objects_.size()) DestroyImmediate(*objects_[i]);
  }
  // If Shutdown was called from a callback this frees nothing yet; the end of the current frame or
  // the destructor does it.
  FreeDestroyed();
  prefs_->Save();
}

}  // namespace Torvane::Platform
