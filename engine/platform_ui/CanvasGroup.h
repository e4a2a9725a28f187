#pragma once
// A fading group: its alpha multiplies that of every element below it; it can make the
// elements below it non-interactable or let pointer ray casts pass through them.
#include "platform/Component.h"

namespace Torvane::Platform::UI {

class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;
  // Groups above this one do not apply below it.
  bool IgnoreParentGroups = false;

  // The product of the alphas of the groups enclosing `object` (its own included).
  static float AlphaAt(const SceneObject& object);
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksRaycastsAt(const SceneObject& object);
};

}  // namespace Torvane::Platform::UI
