/*
 * Turns the first touch and the wheel into handler calls on scene objects. Each step re-resolves
 * the objects remembered from earlier frames, then runs Press, Move or Release, which share one
 * pointer record. Press picks the press and drag targets, Move may turn the press into a drag, and
 * Release ends both and clears them. Targets come from a ray cast over the registered graphics
 * followed by a climb through the parents.
 */
#include "platform_ui/EventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/EventHandlers.h"
#include "platform_ui/Graphic.h"

namespace Torvane::Platform::UI {

namespace {
// Sibling indices from the root down: comparing two paths gives the drawing order.
void DrawPath(const SceneObject& o, std::vector<int>& path) {
  path.clear();
  for (const Transform* t = &o.GetTransform(); t != nullptr; t = t->Parent()) path.push_back(t->GetSiblingIndex());
  // The climb collects indices leaf first; comparison needs the root's index in front.
  std::reverse(path.begin(), path.end());
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(&engine) { hits_.reserve(16); }

void EventSystem::Unregister(Graphic& graphic) { std::erase(graphics_, &graphic); }

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const {
  out.clear();
  for (Graphic* g : graphics_) {
    if (!g->IsActiveAndEnabled() || !g->RaycastTarget || g->Object().PendingDestroy()) continue;
    Canvas* canvas = g->GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
    // Groups can let the pointer through, so an element below such a group never becomes a hit,
    // even where it is drawn.
    if (!CanvasGroup::BlocksRaycastsAt(g->Object())) continue;
    if (!g->HitTest(screen)) continue;
    const Canvas& root = canvas->RootCanvas();
    RaycastResult hit{g, &g->Object(), root.SortingOrder};
    if (const Camera* camera = root.EventCamera()) {
      hit.WorldSpace = true;
      // Measured at the root canvas's position, so all elements of one world-space canvas share a
      // depth and fall through to drawing order.
      hit.Depth = camera->WorldToScreenPoint(root.GetTransform().Position()).z;
    }
    out.push_back(hit);
  }
  if (out.size() < 2) return;
  std::vector<std::vector<int>> paths(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) DrawPath(*out[i].Object, paths[i]);
  std::vector<std::size_t> order(out.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices instead of the results, because the comparison reads paths and out by the same
  // index and both must stay unmoved until the order is known.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (out[a].WorldSpace != out[b].WorldSpace) return !out[a].WorldSpace;
    if (out[a].SortingOrder != out[b].SortingOrder) return out[a].SortingOrder > out[b].SortingOrder;
    if (out[a].Depth != out[b].Depth) return out[a].Depth < out[b].Depth;
    // Vectors compare element by element and a prefix is the smaller one: {0,2,1} beats its parent
    // {0,2}, and {0,3} beats both.
    return paths[a] > paths[b];  // drawn later: on top
  });
  std::vector<RaycastResult> sorted;
  sorted.reserve(out.size());
  for (std::size_t i : order) sorted.push_back(out[i]);
  out = std::move(sorted);
}

SceneObject* EventSystem::RaycastTop(Vector2 screen) const {
  // hits_ is a reused buffer, overwritten by each call; only the object pointer leaves this
  // method.
  RaycastAll(screen, hits_);
  return hits_.empty() ? nullptr : hits_.front().Object;
}

void EventSystem::Step(FramePhase phase) {
  if (phase != FramePhase::EarlyUpdate || !Enabled) return;
  // Objects remembered from earlier frames may be gone.
  pointer_.PointerPress = pressRef_.Get();
  pointer_.PointerDrag = dragRef_.Get();
  selected_ = selectedRef_.Get();
  // The hit has no reference that tracks it, so it is dropped instead of being carried over from
  // an earlier frame.
  pointer_.Hit = nullptr;

  const Input& in = engine_->GetInput();
  if (in.TouchCount() > 0) {
    const Touch& t = in.GetTouch(0);
    pointer_.PointerId = t.fingerId;
    switch (t.phase) {
      case TouchPhase::Began:
        Press(t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Move(t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // The final position goes through Move first, so a touch that crosses the drag threshold
        // only in its last frame still starts a drag and loses its click.
        Move(t.position);
        Release(t.position);
        break;
    }
  }
  if (!pressed_ && !(in.WheelDelta() == Vector2{})) {
    // A separate record keeps the wheel from disturbing the state of the last press.
    PointerEventData data;
    data.Position = in.PointerPosition();
    data.ScrollDelta = in.WheelDelta();
    data.Hit = RaycastTop(data.Position);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.Hit, [&data](IScrollHandler& h) { h.OnScroll(data); });
  }
}

void EventSystem::Select(SceneObject* object) {
  if (object == selected_) return;
  if (selected_ != nullptr) {
    // Runs before selected_ changes, so a handler that asks for the selection still sees the old
    // object.
    ExecuteEvents::Execute<IDeselectHandler>(selected_, [this](IDeselectHandler& h) { h.OnDeselect(pointer_); });
  }
  selected_ = object;
  selectedRef_ = object;
}

void EventSystem::Press(Vector2 position) {
  pointer_ = PointerEventData{};
  pointer_.Position = pointer_.PressPosition = position;
  pointer_.Hit = RaycastTop(position);
  pointer_.EligibleForClick = true;
  SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      pointer_.Hit, [this](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // An object that handles clicks but not downs is still remembered as pressed, otherwise Release
  // would have nothing to match the click against.
  if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(pointer_.Hit);
  pointer_.PointerPress = press;
  pressRef_ = press;
  // A press that finds no handler passes null here and so clears the selection.
  Select(press);
  // Looked up from the hit, not from the press target, so a button inside a scroll area can take
  // the press while the area takes the drag.
  pointer_.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(pointer_.Hit);
  dragRef_ = pointer_.PointerDrag;
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      pointer_.PointerDrag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
  pressed_ = true;
}

void EventSystem::Move(Vector2 position) {
  if (!pressed_) return;
  // Taken before Position is overwritten, which still holds the previous point.
  pointer_.Delta = position - pointer_.Position;
  pointer_.Position = position;
  // Measured from the press point, so slow movement adds up: with a threshold of 10, an offset of
  // (6, 8) starts the drag.
  if (pointer_.PointerDrag != nullptr && !pointer_.Dragging &&
      Vector2::Distance(position, pointer_.PressPosition) >= DragThreshold) {
    ExecuteEvents::Execute<IBeginDragHandler>(pointer_.PointerDrag, [this](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    pointer_.Dragging = true;
    pointer_.EligibleForClick = false;
    if (pointer_.PointerPress != pointer_.PointerDrag) {
      // The drag takes over: the press ends without a click.
      ExecuteEvents::Execute<IPointerUpHandler>(pointer_.PointerPress, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
      pointer_.PointerPress = nullptr;
      pressRef_.Reset();
    }
  }
  // Also reached in the step that began the drag, so the first OnDrag follows OnBeginDrag at once.
  if (pointer_.Dragging && !(pointer_.Delta == Vector2{})) {
    ExecuteEvents::Execute<IDragHandler>(pointer_.PointerDrag, [this](IDragHandler& h) { h.OnDrag(pointer_); });
  }
}

void EventSystem::Release(Vector2 position) {
  if (!pressed_) return;
  pointer_.Position = position;
  pointer_.Hit = RaycastTop(position);
  ExecuteEvents::Execute<IPointerUpHandler>(pointer_.PointerPress, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(pointer_.Hit);
  // The climb from the release point must end at the pressed object, so letting go over a child
  // without its own click handler still counts.
  if (pointer_.EligibleForClick && pointer_.PointerPress != nullptr && clickHandler == pointer_.PointerPress) {
    ++pointer_.ClickCount;
    ExecuteEvents::Execute<IPointerClickHandler>(pointer_.PointerPress,
                                                 [this](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  if (pointer_.Dragging) {
    // Dragging and the targets are cleared only after this call, so the handler still sees them.
    ExecuteEvents::Execute<IEndDragHandler>(pointer_.PointerDrag, [this](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  }
  pressed_ = false;
  pointer_.Dragging = false;
  pointer_.PointerPress = pointer_.PointerDrag = nullptr;
  pressRef_.Reset();
  dragRef_.Reset();
}

}  // namespace Torvane::Platform::UI
