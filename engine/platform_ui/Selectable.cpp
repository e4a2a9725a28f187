/*
 * Lets a control react only when its flag, active state and canvas groups all agree.
 */
#include "platform_ui/Selectable.h"

#include "platform_ui/CanvasGroup.h"

namespace Torvane::Platform::UI {

bool Selectable::IsInteractable() const {
  return Interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Object());
}

}  // namespace Torvane::Platform::UI
