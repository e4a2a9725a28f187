#pragma once
// A scroll area: dragging moves Content inside Viewport (the area's own rectangle when unset)
// along the enabled axes. Content must be a direct child of the viewport. Clamped movement
// keeps the content covering the view; elastic movement lets it be pulled past the edges with
// growing resistance and springs back (Elasticity seconds); unrestricted movement never stops
// it. After a drag the content glides on with the release velocity, which decays to
// DecelerationRate of itself per second (Inertia). With SnapPositions (normalised positions
// along the scroll axis: horizontal when Horizontal is set, else vertical) the content,
// once slower than SnapSpeedThreshold, glides to the nearest one and stops exactly there.
// The drag handlers are virtual so that a derived area can change them.
#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform_ui/EventHandlers.h"
#include "platform_ui/UiEvent.h"

namespace Torvane::Platform::UI {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* Content = nullptr;
  RectTransform* Viewport = nullptr;
  bool Horizontal = true;
  bool Vertical = true;
  MovementType Movement = MovementType::Elastic;
  float Elasticity = 0.1f;
  bool Inertia = true;
  float DecelerationRate = 0.135f;
  float ScrollSensitivity = 1;
  std::vector<float> SnapPositions;
  float SnapSpeedThreshold = 200;
  // How fast a snap closes in: the rest of the way shrinks by e per 1/SnapSmoothing seconds.
  float SnapSmoothing = 12;
  UiEvent<Vector2> OnValueChanged;
  Vector2 Velocity;

  bool IsDragging() const { return dragging_; }
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void StopMovement() { Velocity = {}; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 viewMin, viewMax, contentMin, contentMax;
  };
  RectTransform* View() const;
  Bounds CurrentBounds(Vector2 delta = {}) const;
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 anchored);
  bool LocalPoint(const PointerEventData& data, Vector2& local) const;
  void StepSnap(float dt);

  Vector2 pointerStartLocal_, contentStart_, previous_;
  bool dragging_ = false;
  bool hasPrevious_ = false;
};

}  // namespace Torvane::Platform::UI
