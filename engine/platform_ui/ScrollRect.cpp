/*
 * Moves a content rectangle within a view by dragging, wheel, inertia, elastic return and
 * snapping. Each of these moves ends in SetContentPosition, which holds a disabled axis still, and
 * the limits come from Offset, the correction that would bring the content back to the view's
 * edge. The drag handlers place the content directly, while LateUpdate measures the velocity this
 * produces and lets it run out after the drag. LateUpdate also reports movement to listeners, by
 * comparing positions between frames.
 */
#include "platform_ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
// Resistance of an elastic pull: the further past the edge, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  // Levels off towards viewSize: in a view of 100, a pull of 100 past the edge shows as about 35.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}
}  // namespace

RectTransform* ScrollRect::View() const {
  return Viewport != nullptr ? Viewport : Object().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::CurrentBounds(Vector2 delta) const {
  Bounds b{};
  const RectTransform* view = View();
  if (view == nullptr || Content == nullptr) return b;
  const Rect vr = view->GetRect();
  b.viewMin = vr.Min();
  b.viewMax = vr.Max();
  const Rect cr = Content->GetRect();
  const Vector3 scale = Content->GetTransform().LocalScale();
  // The content's local position is used as a point in the view's space, which holds when the
  // content is a direct child of the view. The delta lets callers test a move before making it.
  const Vector2 pos = Content->GetTransform().LocalPosition().XY() + delta;
  b.contentMin = pos + Vector2::Scale(cr.Min(), {scale.x, scale.y});
  b.contentMax = pos + Vector2::Scale(cr.Max(), {scale.x, scale.y});
  // Content smaller than the view behaves as if it filled the view around its pivot.
  for (int axis = 0; axis < 2; ++axis) {
    const float extra = (Get(b.viewMax, axis) - Get(b.viewMin, axis)) - (Get(b.contentMax, axis) - Get(b.contentMin, axis));
    if (extra > 0) {
      const float pivot = Get(Content->Pivot(), axis);
      // In a view from 0 to 100, content from 40 to 100 with pivot 1 has 40 to spare and counts as
      // 0 to 100, so it rests against the edge its pivot points to.
      Set(b.contentMin, axis, Get(b.contentMin, axis) - extra * pivot);
      Set(b.contentMax, axis, Get(b.contentMax, axis) + extra * (1 - pivot));
    }
  }
  return b;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset;
  if (Movement == MovementType::Unrestricted || Content == nullptr) return offset;
  const Bounds b = CurrentBounds(delta);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? Horizontal : Vertical)) continue;
    // In a view from 0 to 100, content from 10 to 310 leaves a gap of 10 and gets -10; content
    // from -250 to 50 gets 50.
    if (Get(b.contentMin, axis) > Get(b.viewMin, axis)) {
      Set(offset, axis, Get(b.viewMin, axis) - Get(b.contentMin, axis));
    } else if (Get(b.contentMax, axis) < Get(b.viewMax, axis)) {
      Set(offset, axis, Get(b.viewMax, axis) - Get(b.contentMax, axis));
    }
  }
  return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Bounds b = CurrentBounds();
  Vector2 n;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = (Get(b.contentMax, axis) - Get(b.contentMin, axis)) - (Get(b.viewMax, axis) - Get(b.viewMin, axis));
    // 0 shows the lower or left end and 1 the opposite one: a view from 0 to 100 over content from
    // -50 to 250 hides 200 and gives 50 / 200 = 0.25. Content with nothing hidden gives 0.
    Set(n, axis, hidden > 0.001f ? (Get(b.viewMin, axis) - Get(b.contentMin, axis)) / hidden : 0.0f);
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (Content == nullptr) return;
  const Bounds b = CurrentBounds();
  Vector2 anchored = Content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = (Get(b.contentMax, axis) - Get(b.contentMin, axis)) - (Get(b.viewMax, axis) - Get(b.viewMin, axis));
    if (hidden <= 0) continue;
    const float wantedMin = Get(b.viewMin, axis) - Get(position, axis) * hidden;
    // The anchored position shifts by the same amount as the content's lower edge, so the
    // difference between wanted and current edge is enough.
    Set(anchored, axis, Get(anchored, axis) + wantedMin - Get(b.contentMin, axis));
  }
  SetContentPosition(anchored);
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
  if (!Horizontal) anchored.x = Content->AnchoredPosition().x;
  if (!Vertical) anchored.y = Content->AnchoredPosition().y;
  Content->SetAnchoredPosition(anchored);
}

bool ScrollRect::LocalPoint(const PointerEventData& data, Vector2& local) const {
  const RectTransform* view = View();
  if (view == nullptr) return false;
  const Canvas* canvas = Object().GetComponentInParent<Canvas>();
  const Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
  return view->ScreenPointToLocalPoint(data.Position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { Velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  // From where the pointer went down, so that the content follows the finger exactly once the
  // drag threshold is passed.
  PointerEventData start = data;
  start.Position = data.PressPosition;
  // If this fails while no drag is active, dragging_ stays false and OnDrag ignores the events
  // that follow.
  if (Content == nullptr || !LocalPoint(start, pointerStartLocal_)) return;
  contentStart_ = Content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Vector2 local;
  if (!dragging_ || !LocalPoint(data, local)) return;
  // Measured from the start of the drag rather than added up per event, so the content meets the
  // pointer again after being held at an edge.
  Vector2 position = contentStart_ + (local - pointerStartLocal_);
  const Vector2 offset = Offset(position - Content->AnchoredPosition());
  position += offset;
  if (Movement == MovementType::Elastic) {
    const Bounds b = CurrentBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (Get(offset, axis) == 0) continue;
      const float view = Get(b.viewMax, axis) - Get(b.viewMin, axis);
      // The full correction has just put the content on the edge; this gives back the damped part
      // of the pull. An offset of -100 in a view of 100 leaves it about 35 past the edge.
      Set(position, axis, Get(position, axis) - RubberDelta(Get(offset, axis), view));
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (Content == nullptr) return;
  Vector2 delta = data.ScrollDelta * ScrollSensitivity;
  if (!Vertical) delta = {delta.y, 0};  // a wheel scrolls a horizontal-only area sideways
  Vector2 position = Content->AnchoredPosition() + Vector2{-delta.x, -delta.y};
  // Only clamped movement is corrected at once; an elastic overshoot is left for LateUpdate to
  // pull back.
  if (Movement == MovementType::Clamped) position += Offset(position - Content->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::StepSnap(float dt) {
  // Snapping works on one axis, the horizontal one when both are enabled.
  const int axis = Horizontal ? 0 : 1;
  // Inertia runs on until it falls below the threshold; from then on snapping takes over.
  if (dragging_ || SnapPositions.empty() || std::fabs(Get(Velocity, axis)) >= SnapSpeedThreshold) return;
  Velocity = {};
  const float current = Get(NormalizedPosition(), axis);
  float target = SnapPositions.front();
  for (const float s : SnapPositions) {
    // On equal distances the earlier entry stays the target.
    if (std::fabs(s - current) < std::fabs(target - current)) target = s;
  }
  const Bounds b = CurrentBounds();
  const float hidden = (Get(b.contentMax, axis) - Get(b.contentMin, axis)) - (Get(b.viewMax, axis) - Get(b.viewMin, axis));
  if (hidden <= 0) return;
  const float rest = (target - current) * hidden;
  if (rest == 0) return;
  Vector2 n = NormalizedPosition();
  // The rest is a distance in the view's units, not a normalized one, so the landing range does
  // not depend on content length.
  if (std::fabs(rest) < 0.5f) {
    Set(n, axis, target);  // close enough: land exactly
  } else {
    // The exponential makes progress independent of frame rate: when dt * SnapSmoothing is 1,
    // about 63% of the way is covered.
    Set(n, axis, current + (target - current) * (1 - std::exp(-dt * SnapSmoothing)));
  }
  SetNormalizedPosition(n);
}

void ScrollRect::LateUpdate() {
  if (Content == nullptr) return;
  const float dt = Host().UnscaledDeltaTime();
  if (dt > 0 && !dragging_) {
    const Vector2 offset = Offset({});
    Vector2 position = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (Movement == MovementType::Elastic && Get(offset, axis) != 0) {
        // Spring back towards the edge.
        const float o = Get(offset, axis);
        // Half a unit or less in practice ends the spring exactly on the edge, and the floor on
        // Elasticity prevents a division by zero.
        const float step = std::fabs(o) < 0.5f ? o : o * (1 - std::exp(-dt / std::max(Elasticity, 1e-4f)));
        Set(position, axis, Get(position, axis) + step);
        Set(Velocity, axis, 0);
      } else if (Inertia) {
        // The rate is the share of velocity left after one second: 0.1 turns 1000 into 100,
        // however many frames that second has.
        float v = Get(Velocity, axis) * std::pow(DecelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Set(Velocity, axis, v);
        Set(position, axis, Get(position, axis) + v * dt);
      } else {
        Set(Velocity, axis, 0);
      }
    }
    if (Movement == MovementType::Clamped) {
      const Vector2 clamp = Offset(position - Content->AnchoredPosition());
      position += clamp;
      // An axis stopped by the edge loses its velocity, or it would go on pushing against it.
      if (clamp.x != 0) Velocity.x = 0;
      if (clamp.y != 0) Velocity.y = 0;
    }
    SetContentPosition(position);
    // Runs after the position is written, because it reads the content's current place.
    StepSnap(dt);
  }
  const Vector2 now = Content->AnchoredPosition();
  if (dragging_ && Inertia && dt > 0 && hasPrevious_) {
    const Vector2 fresh = (now - previous_) / dt;
    // Blending evens out jerky pointer movement: a frame of 0.02 seconds takes over 20% of the
    // fresh velocity.
    Velocity = Vector2::Lerp(Velocity, fresh, std::min(1.0f, dt * 10));
  }
  // The first pass only records the position, and several moves within one frame lead to a single
  // event.
  if (hasPrevious_ && !(now == previous_)) OnValueChanged.Invoke(NormalizedPosition());
  previous_ = now;
  hasPrevious_ = true;
}

}  // namespace Torvane::Platform::UI
