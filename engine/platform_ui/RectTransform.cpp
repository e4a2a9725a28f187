/*
 * Keeps a rectangle's cached size and its transform's local position in step with the anchors,
 * pivot and size delta. The anchored position is not stored but derived from the local position,
 * so a setter has to read it before changing a field and hand it to Relayout afterwards. Relayout
 * passes the old size and pivot down the tree, because a child's local position can be turned back
 * into an anchored position only with the parent values it was computed from. Components hear of a
 * changed size after the child rectangles have been laid out.
 */
#include "platform_ui/RectTransform.h"

#include "platform_ui/Canvas.h"

#include "platform/Camera.h"
#include "platform/Plane.h"
#include "platform/SceneObject.h"

namespace Torvane::Platform::UI {

namespace {
// Looks at the direct parent only, so a plain object in between makes the rectangle lay itself out
// against a zero parent size.
const RectTransform* ParentRect(const Transform& t) {
  const Transform* p = t.Parent();
  return p != nullptr ? p->Object().GetComponent<RectTransform>() : nullptr;
}
Vector2 ParentPivot(const Transform& t) {
  const RectTransform* p = ParentRect(t);
  return p != nullptr ? p->Pivot() : Vector2{0.5f, 0.5f};
}
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

void NotifyResized(SceneObject& o) {
  for (const auto& c : o.Components()) {
    if (c->IsActiveAndEnabled()) c->OnRectTransformDimensionsChange();
  }
}
}  // namespace

// Refreshes only the cached size; the local position stays, and the anchored position follows from
// it.
void RectTransform::Awake() { size_ = ComputeSize(ParentSize()); }

Vector2 RectTransform::ParentSize() const {
  const RectTransform* p = ParentRect(GetTransform());
  return p != nullptr ? p->Size() : Vector2{};
}

Vector2 RectTransform::ComputeSize(Vector2 parentSize) const {
  if (drivenRoot_) return size_;
  // Anchors 0 and 1 in a parent 800 wide with a delta of -20 give 780; with equal anchors the
  // delta is the size itself.
  return Vector2::Scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
}

Vector2 RectTransform::AnchorReference(Vector2 parentSize) const {
  return AnchorReferenceFor(parentSize, ParentPivot(GetTransform()));
}

Vector2 RectTransform::AnchorReferenceFor(Vector2 parentSize, Vector2 parentPivot) const {
  // Local positions count from the parent's pivot, so a parent 800 wide with pivot 0.5 begins at
  // -400. Anchors 0 and 1 with an own pivot of 0.25 then put the reference at -200.
  const Vector2 parentMin = -Vector2::Scale(parentPivot, parentSize);
  return parentMin + Vector2::Scale(Lerp2(anchorMin_, anchorMax_, pivot_), parentSize);
}

Vector2 RectTransform::AnchoredPosition() const {
  return GetTransform().LocalPosition().XY() - AnchorReference(ParentSize());
}

Vector2 RectTransform::OffsetMin() const {
  const Vector2 parentSize = ParentSize();
  const Vector2 parentMin = -Vector2::Scale(ParentPivot(GetTransform()), parentSize);
  const Vector2 lowerLeftAnchor = parentMin + Vector2::Scale(anchorMin_, parentSize);
  return GetTransform().LocalPosition().XY() + GetRect().Min() - lowerLeftAnchor;
}

Rect RectTransform::GetRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void RectTransform::Relayout(Vector2 anchored, Vector2 oldSize, Vector2 oldPivot) {
  // Stored before the children are visited, since their ParentSize reads it.
  size_ = ComputeSize(ParentSize());
  Transform& t = GetTransform();
  const Vector2 xy = AnchorReference(ParentSize()) + anchored;
  t.SetLocalPosition({xy.x, xy.y, t.LocalPosition().z});
  for (Transform* child : t.Children()) {
    if (auto* rt = child->Object().GetComponent<RectTransform>()) rt->ParentResized(oldSize, oldPivot);
  }
  if (!(size_ == oldSize)) NotifyResized(Object());
}

void RectTransform::ParentResized(Vector2 oldParentSize, Vector2 oldParentPivot) {
  // Takes the old parent values because the local position still belongs to them. If a centred
  // parent grows from 100 to 200, a child anchored at 1 with local x 40 has anchored x 40 - 50 =
  // -10 and moves to 100 - 10 = 90.
  const Vector2 anchored = GetTransform().LocalPosition().XY() - AnchorReferenceFor(oldParentSize, oldParentPivot);
  Relayout(anchored, size_, pivot_);
}

void RectTransform::OnTransformParentChanged() {
  // The transform kept its local or world values; only the rectangle follows the new parent.
  const Vector2 oldSize = size_;
  size_ = ComputeSize(ParentSize());
  for (Transform* child : GetTransform().Children()) {
    if (auto* rt = child->Object().GetComponent<RectTransform>()) rt->ParentResized(oldSize, pivot_);
  }
  if (!(size_ == oldSize)) NotifyResized(Object());
}

template <class F>
void RectTransform::Change(F&& mutate) {
  const Vector2 anchored = AnchoredPosition();
  const Vector2 oldSize = size_;
  const Vector2 oldPivot = pivot_;
  mutate();
  Relayout(anchored, oldSize, oldPivot);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Both anchors change within one layout pass, so children and listeners do not meet a size made
  // from one old and one new anchor.
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  Change([&] { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (v == AnchoredPosition()) return;
  Relayout(v, size_, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parentSize = ParentSize();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // Solves ComputeSize for the delta: a size of 500 in a parent 800 wide with anchors 0.25 and
    // 0.75 needs 500 - 400 = 100.
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Axis axis, float inset, float size) {
  const bool h = axis == Axis::Horizontal;
  Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
  if (h) {
    min.x = max.x = 0;  // left edge
    delta.x = size;
  } else {
    min.y = max.y = 1;  // top edge
    delta.y = size;
  }
  // Read while the old anchors still hold, so that the axis not being placed keeps its anchored
  // position.
  Vector2 anchored = AnchoredPosition();
  const Vector2 oldSize = size_;
  const Vector2 oldPivot = pivot_;
  anchorMin_ = min;
  anchorMax_ = max;
  sizeDelta_ = delta;
  if (h) {
    // The pivot lies inside the rectangle, so inset 10 and size 50 with pivot 0.5 give 35.
    // Vertically y grows upwards from the top edge, which makes the same numbers -35.
    anchored.x = inset + size * pivot_.x;
  } else {
    anchored.y = -inset - size * (1 - pivot_.y);
  }
  Relayout(anchored, oldSize, oldPivot);
}

void RectTransform::DriveAsRoot(Vector2 size, const Vector3& position, float scale) {
  Transform& t = GetTransform();
  // Repeated calls with the same values stop here and spare the children a new layout.
  if (drivenRoot_ && size == size_ && t.LocalPosition() == position && t.LocalScale() == Vector3(scale, scale, scale)) return;
  drivenRoot_ = true;
  const Vector2 oldSize = size_;
  size_ = size;
  t.SetLocalPosition(position);
  t.SetLocalScale({scale, scale, scale});
  for (Transform* child : t.Children()) {
    if (auto* rt = child->Object().GetComponent<RectTransform>()) rt->ParentResized(oldSize, pivot_);
  }
  if (!(size_ == oldSize)) NotifyResized(Object());
}

void RectTransform::StopDriving() {
  if (!drivenRoot_) return;
  drivenRoot_ = false;
  GetTransform().SetLocalScale({1, 1, 1});
  // Cancelling the anchor reference brings local x and y to 0. The driven flag has to be cleared
  // before this, or ComputeSize would keep returning the driven size.
  Relayout(-AnchorReference(ParentSize()), size_, pivot_);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect r = GetRect();
  const Transform& t = GetTransform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ScreenCorners(std::array<Vector2, 4>& out) const {
  const Canvas* canvas = Object().GetComponentInParent<Canvas>();
  return ScreenCorners(out, canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr);
}

bool RectTransform::ScreenCorners(std::array<Vector2, 4>& out, const Camera* camera) const {
  const auto corners = WorldCorners();
  for (std::size_t i = 0; i < 4; ++i) {
    if (camera == nullptr) {
      out[i] = corners[i].XY();
      continue;
    }
    const Vector3 s = camera->WorldToScreenPoint(corners[i]);
    // Only a perspective camera needs the depth test. On false the corners already written stay in
    // out, so callers must not use it.
    if (!camera->Orthographic && s.z <= 1e-3f) return false;
    out[i] = s.XY();
  }
  return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const {
  const Transform& t = GetTransform();
  // Without a camera world x and y are screen x and y, so the ray starts far back on z and runs
  // straight forward.
  const Ray ray = camera != nullptr ? camera->ScreenPointToRay({screen.x, screen.y, 0})
                                    : Ray{{screen.x, screen.y, -1e6f}, Vector3::Forward()};
  const Plane plane(t.Rotation() * Vector3::Forward(), t.Position());
  const auto distance = plane.Raycast(ray);
  if (!distance) return false;
  local = t.InverseTransformPoint(ray.GetPoint(*distance)).XY();
  return true;
}

}  // namespace Torvane::Platform::UI
