#pragma once
// The engine's pointer event processing (at the EarlyUpdate phase of every frame): the first
// touch (the mouse stands in for it without a touch screen) is cast through the enabled
// graphics of the enabled canvases, topmost first: screen-space canvases over world-space
// ones, canvases by sorting order (world-space ones of one order nearest first), then elements in
// drawing order (later in the hierarchy over earlier, children over parents). A press goes to
// the down handler above the topmost hit, a release to its up handler, and a click when the
// pointer was released over the same click handler without having started a drag. Moving the
// pointer `DragThreshold` pixels from where it went down starts a drag on the drag handler
// above the hit (a child without one lets its parent's take the drag); a drag cancels the
// click. The wheel scrolls the scroll handler under the pointer.
#include <vector>

#include "platform/FrameSystem.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform_ui/PointerEventData.h"

namespace Torvane::Platform {
class Engine;
class SceneObject;
}  // namespace Torvane::Platform

namespace Torvane::Platform::UI {

class Graphic;

struct RaycastResult {
  Graphic* Element = nullptr;
  SceneObject* Object = nullptr;
  int SortingOrder = 0;
  // World-space canvases lie under the screen-space ones; among themselves the nearer is on
  // top within one sorting order (Depth: distance in front of their camera).
  bool WorldSpace = false;
  float Depth = 0;
};

class EventSystem : public FrameSystem {
 public:
  static constexpr int Order = 100;
  explicit EventSystem(Engine& engine);

  float DragThreshold = 10;
  bool Enabled = true;

  void Step(FramePhase phase) override;

  // Every graphic under the screen point that takes ray casts, topmost first.
  void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const;
  SceneObject* RaycastTop(Vector2 screen) const;

  // The element last pressed (selected), or null.
  SceneObject* Selected() const { return selected_; }
  // The pointer as the handlers saw it; its object pointers are valid during the frame only.
  const PointerEventData& Pointer() const { return pointer_; }

  void Register(Graphic& graphic) { graphics_.push_back(&graphic); }
  void Unregister(Graphic& graphic);

 private:
  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position);
  void Select(SceneObject* object);

  Engine* engine_;
  std::vector<Graphic*> graphics_;
  mutable std::vector<RaycastResult> hits_;
  PointerEventData pointer_;
  ObjectRef<SceneObject> pressRef_, dragRef_, selectedRef_;
  bool pressed_ = false;
  SceneObject* selected_ = nullptr;
};

}  // namespace Torvane::Platform::UI
