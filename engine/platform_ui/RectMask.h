#pragma once
// Shows what is below it only inside its own rectangle (on the screen, the bounding box of its
// corners): drawing is cut there and pointer ray casts outside it pass through its elements.
// Masks inside masks cut to the intersection.
#include "platform/Component.h"
#include "platform/Vector2.h"

namespace Torvane::Platform::UI {

class RectMask : public Component {
 public:
  // Whether every enabled mask enclosing `object` (its own included) lets the screen point through.
  static bool PassesAt(const SceneObject& object, Vector2 screen);
};

}  // namespace Torvane::Platform::UI
