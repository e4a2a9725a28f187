#pragma once
// Base of every component. The engine calls the virtual steps:
// - Awake once, when the component is added to an active object (else at its first activation);
// - OnEnable / OnDisable whenever it becomes active-and-enabled or stops being so;
// - Start before its first Update; Update once per frame; LateUpdate after every Update;
// - OnDestroy when its object is destroyed (only after Awake ran);
// - OnApplicationPause when the host pauses or resumes;
// - OnTransformChildrenChanged when a child of its object is added, removed or reordered;
// - OnTransformParentChanged when its object is moved under another parent;
// - OnRectTransformDimensionsChange when the size of its object's rectangle changes.
#include <memory>

#include "platform/ObjectRef.h"
#include "platform/Routine.h"

namespace Torvane::Platform {

class Engine;
class SceneObject;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnRectTransformDimensionsChange() {}

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  Engine& Host() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enableCalled_; }

  // Starts a routine owned by this component (see Routine.h); 0 when it already ended.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  std::shared_ptr<const LifeToken> Life() const;

 private:
  friend class Engine;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
};

}  // namespace Torvane::Platform
