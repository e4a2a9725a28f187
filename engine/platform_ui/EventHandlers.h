#pragma once
// The pointer events a component can handle. The event system sends each to the first object,
// from the hit element up through its parents, that has an active and enabled handler of it.
#include "platform/SceneObject.h"
#include "platform_ui/PointerEventData.h"

namespace Torvane::Platform::UI {

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};
// The element lost the selection (another element was pressed).
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData& data) = 0;
};

namespace ExecuteEvents {

template <class H>
bool Has(const SceneObject& object) {
  for (const auto& c : object.Components()) {
    if (dynamic_cast<H*>(c.get()) != nullptr && c->IsActiveAndEnabled()) return true;
  }
  return false;
}

// Calls `call(handler)` on every active handler H of `object`; false when it has none.
template <class H, class F>
bool Execute(SceneObject* object, F&& call) {
  if (object == nullptr || object->Destroyed()) return false;
  bool any = false;
  const auto& components = object->Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* h = dynamic_cast<H*>(components[i].get());
    if (h == nullptr || !components[i]->IsActiveAndEnabled()) continue;
    any = true;
    call(*h);
  }
  return any;
}

// The first object from `object` up through its parents with a handler H, or null.
template <class H>
SceneObject* GetEventHandler(SceneObject* object) {
  for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    if (Has<H>(t->Object())) return &t->Object();
  }
  return nullptr;
}

// Sends the event to the first handler from `object` upwards; answers the object that took it.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
  SceneObject* target = GetEventHandler<H>(object);
  if (target != nullptr) Execute<H>(target, call);
  return target;
}

// Passes an event a component received on to the first handler above it (a child that handles
// drags itself but lets its scroll area scroll too).
template <class H, class F>
SceneObject* SendToParent(const Component& from, F&& call) {
  Transform* parent = from.GetTransform().Parent();
  return parent != nullptr ? ExecuteHierarchy<H>(&parent->Object(), call) : nullptr;
}

}  // namespace ExecuteEvents

}  // namespace Torvane::Platform::UI
