/*
 * Combines the enabled groups on an object and its ancestors, walking from the object towards the
 * root on every call. Nothing is cached, so a changed group takes effect at the next query. With
 * no group on the way the answers are 1 and true.
 */
#include "platform_ui/CanvasGroup.h"

#include "platform/SceneObject.h"

namespace Torvane::Platform::UI {

namespace {
template <class F>
void EachGroup(const SceneObject& object, F&& visit) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const auto* g = t->Object().GetComponent<CanvasGroup>();
    if (g == nullptr || !g->IsActiveAndEnabled()) continue;
    visit(*g);
    // Tested after the visit, so a group that ignores its parents still counts itself. A disabled
    // group was skipped earlier and cannot end the walk.
    if (g->IgnoreParentGroups) return;
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float alpha = 1;
  EachGroup(object, [&alpha](const CanvasGroup& g) { alpha *= g.Alpha; });
  return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  bool interactable = true;
  EachGroup(object, [&interactable](const CanvasGroup& g) { interactable = interactable && g.Interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  bool blocks = true;
  EachGroup(object, [&blocks](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts; });
  return blocks;
}

}  // namespace Torvane::Platform::UI
