#pragma once
// The arithmetic of the scroll widgets, free of the scene: panel geometry, the choice of the
// panel a swipe selects, the glide step, the pagination pins and the eased scroll position.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/Vector2.h"

namespace Common::Quarn::View::Scroll {

using Torvane::Platform::Vector2;

enum class ScrollActionType : std::int32_t { PanelSelected = 0, PanelChanged = 1, BeginDrag = 2, Refresh = 3, LongView = 4 };
enum class MovementAxis : std::int32_t { Horizontal = 0, Vertical = 1 };
enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
enum class SnapTarget : std::int32_t { Nearest = 0, Previous = 1, Next = 2 };
// What a release does: stay with the nearest panel, or move one panel back or on.
enum class SnapMove : std::int32_t { Nearest = 0, Previous = 1, Next = 2 };

struct SnapMath {
  // The content position that centres a panel at `panel` (anchored) in a viewport of `viewport`
  // size; the other coordinate keeps the content's.
  static Vector2 TargetPos(MovementAxis axis, Vector2 panel, Vector2 viewport, Vector2 content) {
    return axis == MovementAxis::Horizontal ? Vector2{viewport.x / 2 - panel.x, content.y}
                                            : Vector2{content.x, -viewport.y / 2 - panel.y};
  }
  // The panel's offset from the viewport's centre (positive x: right of it, positive y: above).
  static Vector2 Displacement(Vector2 panel, Vector2 viewport, Vector2 content) {
    return {panel.x + content.x - viewport.x / 2, panel.y + content.y + viewport.y / 2};
  }
  // The index of the smallest distance, the later one on a tie; `fallback` for none.
  static int Nearest(std::span<const float> distances, int fallback) {
    if (distances.empty()) return fallback;
    int best = 0;
    for (int i = 1; i < static_cast<int>(distances.size()); ++i) {
      if (distances[static_cast<std::size_t>(i)] <= distances[static_cast<std::size_t>(best)]) best = i;
    }
    return best;
  }
  // The direction of a release velocity along the axis.
  static Direction ReleaseDirection(MovementAxis axis, Vector2 velocity) {
    if (axis == MovementAxis::Vertical) return velocity.y > 0 ? Direction::Up : Direction::Down;
    return velocity.x > 0 ? Direction::Right : Direction::Left;
  }
  // The move a release makes: slow releases (speed at most `minimumSpeed`) and Nearest stay
  // with the nearest panel; otherwise the target and direction pick a neighbour when the
  // nearest panel lies on the side the swipe came from (`d` is its displacement), and always
  // with `disableScroll` (discrete paging).
  static SnapMove Select(SnapTarget target, Direction direction, Vector2 d, float releaseSpeed, float minimumSpeed,
                         bool disableScroll) {
    if (releaseSpeed <= minimumSpeed || target == SnapTarget::Nearest) return SnapMove::Nearest;
    bool condition = false;
    SnapMove move = SnapMove::Nearest;
    const bool previous = target == SnapTarget::Previous;
    switch (direction) {
      case Direction::Up:
        condition = previous ? d.y < 0 : d.y > 0;
        move = previous ? SnapMove::Previous : SnapMove::Next;
        break;
      case Direction::Down:
        condition = previous ? d.y > 0 : d.y < 0;
        move = previous ? SnapMove::Next : SnapMove::Previous;
        break;
      case Direction::Left:
        condition = previous ? d.x > 0 : d.x < 0;
        move = previous ? SnapMove::Previous : SnapMove::Next;
        break;
      case Direction::Right:
        condition = previous ? d.x < 0 : d.x > 0;
        move = previous ? SnapMove::Next : SnapMove::Previous;
        break;
    }
    return condition || disableScroll ? move : SnapMove::Nearest;
  }
  // One glide step from `p` toward `g` with the factor frame time x speed, clamped to 0..1.
  static Vector2 Glide(Vector2 p, Vector2 g, float deltaTime, float snappingSpeed) {
    const float f = std::clamp(deltaTime * snappingSpeed, 0.0f, 1.0f);
    return {p.x + (g.x - p.x) * f, p.y + (g.y - p.y) * f};
  }
  // Halfway toward `to`; components of 0.0001 or less become 0.
  static Vector2 LerpVelocity(Vector2 from, Vector2 to) {
    Vector2 v{from.x + (to.x - from.x) * 0.5f, from.y + (to.y - from.y) * 0.5f};
    if (std::fabs(v.x) <= 0.0001f) v.x = 0;
    if (std::fabs(v.y) <= 0.0001f) v.y = 0;
    return v;
  }

  // The pins' unit: 0 below two panels, else 1 / (n - 1), times n / pins (whole) when there are
  // fewer pins than panels.
  static float PinUnit(int panels, int pins) {
    if (panels < 2) return 0;
    float unit = 1.0f / static_cast<float>(panels - 1);
    if (pins < panels && pins > 0) unit *= static_cast<float>(panels / pins);
    return unit;
  }
  // The scale of pin i of m at position pos (0 first panel, 1 last).
  static float PinScale(int i, int m, float pos, float unit, float minScale, float maxScale) {
    if (unit == 0) return maxScale;
    const float p = m > 1 ? static_cast<float>(i) / static_cast<float>(m - 1) : 0.0f;
    return minScale + std::max(0.0f, unit - std::fabs(p - pos)) * (maxScale - minScale) / unit;
  }
  // Ease-out from `start` to `target` at t in 0..1.
  static float EaseOut(float start, float target, float t) {
    const float k = 1 - (1 - t) * (1 - t);
    return start + (target - start) * k;
  }
  // The normalised position along one axis that centres `point` (content units from the
  // content's lower-left corner) in a viewport `view` long, for content `length` x `scale`;
  // `current` when the content fits.
  static float FocusAxis(float point, float length, float scale, float view, float current) {
    const float content = length * scale;
    if (!(view < content)) return current;
    return std::clamp((scale * point - view / 2) / (content - view), 0.0f, 1.0f);
  }
};

}  // namespace Common::Quarn::View::Scroll
