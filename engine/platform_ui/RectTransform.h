#pragma once
// The rectangle of a UI object, placed in its parent's rectangle by anchors (fractions of the
// parent's size), a pivot (the fraction of its own size that sits at its position), a size
// delta (its size beyond the anchors' span) and an anchored position (the pivot's offset from
// the anchors' reference point). The object's transform holds the resulting local position, so
// moving the transform and setting the anchored position are two views of one state; when the
// parent's rectangle changes, children keep their anchored positions.
//
// The rectangle of a root canvas is the screen divided by the canvas scale (Canvas sets it).
#include <array>

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Torvane::Platform {
class Camera;
}

namespace Torvane::Platform::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
 public:
  void Awake() override;
  void OnTransformParentChanged() override;

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 AnchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
  // The lower-left corner's offset from the lower-left anchor.
  Vector2 OffsetMin() const;
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Places the rectangle `inset` from the parent's left (horizontal) or top (vertical) edge,
  // anchoring it to that edge, with the given size.
  void SetInsetAndSizeFromParentEdge(Axis axis, float inset, float size);

  // The rectangle in local coordinates (the pivot at the origin).
  Rect GetRect() const;
  Vector2 Size() const { return size_; }
  // World corners: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The world corners on the screen (screen points, origin lower-left), through the camera of
  // the enclosing world-space canvas or as they are on a screen-space one. False when a corner
  // is not in front of that camera (the element is then neither drawn nor hit).
  bool ScreenCorners(std::array<Vector2, 4>& out) const;
  // The same through `camera`, the event camera of this element's root canvas (null for a
  // screen-space one), for a caller that already knows it.
  bool ScreenCorners(std::array<Vector2, 4>& out, const Camera* camera) const;
  // A screen point in local coordinates of this rectangle's plane; false when the point's ray
  // does not meet the plane. Screen-space canvases need no camera.
  bool ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const;

  // The parent's rectangle size, as last laid out.
  Vector2 ParentSize() const;
  // Called by the canvas of a root: the rectangle is `size`, the object is placed and scaled.
  void DriveAsRoot(Vector2 size, const Vector3& position, float scale);
  // The canvas no longer sizes this rectangle (it became a world-space or nested canvas): it
  // takes its own size again, at the origin of its parent, unscaled.
  void StopDriving();
  bool IsDrivenRoot() const { return drivenRoot_; }

 private:
  Vector2 AnchorReference(Vector2 parentSize) const;
  Vector2 AnchorReferenceFor(Vector2 parentSize, Vector2 parentPivot) const;
  Vector2 ComputeSize(Vector2 parentSize) const;
  // Lays this rectangle out again keeping `anchored`; the children keep theirs relative to
  // this rectangle's previous size and pivot.
  void Relayout(Vector2 anchored, Vector2 oldSize, Vector2 oldPivot);
  void ParentResized(Vector2 oldParentSize, Vector2 oldParentPivot);
  template <class F>
  void Change(F&& mutate);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 size_{100, 100};
  bool drivenRoot_ = false;
};

}  // namespace Torvane::Platform::UI
