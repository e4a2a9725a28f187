/*
 * Multiplies tints from the object up to its root, starting at white, which changes nothing.
 */
#include "platform_ui/TintGroup.h"

#include "platform/SceneObject.h"

namespace Torvane::Platform::UI {

Platform::Color TintGroup::TintAt(const SceneObject& object) {
  Platform::Color c = Platform::Color::White();
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const auto* g = t->Object().GetComponent<TintGroup>();
    // A disabled group is passed over, but those above it still count.
    if (g == nullptr || !g->IsActiveAndEnabled()) continue;
    c = {c.r * g->Tint.r, c.g * g->Tint.g, c.b * g->Tint.b, c.a * g->Tint.a};
  }
  return c;
}

}  // namespace Torvane::Platform::UI
