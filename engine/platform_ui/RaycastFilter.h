#pragma once
// A component on a UI element that decides whether a pointer at a screen point hits the
// element at all (for example only where its picture is not transparent).
#include "platform/Vector2.h"

namespace Torvane::Platform::UI {

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace Torvane::Platform::UI
