#pragma once
// A named scene object: a transform (its place in the hierarchy), components, a tag, the
// active flag and its destruction state.
//
// Destruction: Engine::Destroy marks the object and its subtree; at the end of the frame their
// components get OnDisable and OnDestroy, the objects leave the hierarchy and every handle to
// them reads "destroyed". Engine::DestroyImmediate does the same at once. The memory itself is
// freed only at the end of a frame (or at shutdown), so a reference taken during a callback
// stays valid until the frame ends even when the object was destroyed meanwhile.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Transform.h"

namespace Torvane::Platform {

class Engine;

class SceneObject {
 public:
  SceneObject(Engine& engine, std::string name, std::int32_t instanceId);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  std::int32_t InstanceId() const { return instanceId_; }

  bool ActiveSelf() const { return active_; }
  bool Active() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Gone: OnDestroy ran and the object left the scene.
  bool Destroyed() const { return destroyed_; }
  // Marked by Destroy, still in the scene until the end of the frame.
  bool PendingDestroy() const { return pendingDestroy_; }
  // Marks the object (a root) to survive scene changes.
  void DontDestroyOnLoad() { keep_ = true; }
  bool SurvivesSceneChange() const { return keep_; }
  Engine& Host() const { return *engine_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  // Adds a component; Awake and OnEnable run before this returns when the object is active.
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
  template <class C>
  void GetComponents(std::vector<C*>& out) const {
    for (const auto& c : components_) {
      if (auto* p = dynamic_cast<C*>(c.get())) out.push_back(p);
    }
  }
  // This object first, then its descendants depth first in child order. Inactive objects are
  // skipped unless includeInactive.
  template <class C>
  C* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (C* own = GetComponent<C>()) return own;
    for (const Transform* child : transform_.Children()) {
      if (C* found = child->Object().GetComponentInChildren<C>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class C>
  std::vector<C*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<C*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class C>
  C* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
      if (C* found = t->Object().GetComponent<C>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  std::shared_ptr<const LifeToken> Life() const { return life_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> component);
  template <class C>
  void CollectInChildren(std::vector<C*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const Transform* child : transform_.Children()) child->Object().CollectInChildren(out, includeInactive);
  }

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::int32_t instanceId_;
  Transform transform_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  bool keep_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace Torvane::Platform
