#pragma once
#include "platform/Vector2.h"

namespace Torvane::Platform {
class SceneObject;
}

namespace Torvane::Platform::UI {

// One pointer's state as the event handlers see it.
struct PointerEventData {
  int PointerId = 0;
  Vector2 Position;
  Vector2 Delta;
  Vector2 PressPosition;
  Vector2 ScrollDelta;
  // The topmost element under the pointer at the last ray cast, or null.
  SceneObject* Hit = nullptr;
  // The object that took the press (down or click handler), and the one that takes the drag.
  SceneObject* PointerPress = nullptr;
  SceneObject* PointerDrag = nullptr;
  bool Dragging = false;
  bool EligibleForClick = false;
  int ClickCount = 0;
};

}  // namespace Torvane::Platform::UI
