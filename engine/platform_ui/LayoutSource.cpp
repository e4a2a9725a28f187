/*
 * Asks the active layout sources on one object for a value and keeps a single winner per axis,
 * which the static functions then raise to their defaults.
 */
#include "platform_ui/LayoutSource.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace Torvane::Platform::UI {

namespace {
template <class F>
float Pick(const SceneObject& object, F&& value) {
  float best = -1;
  int bestPriority = -1 << 30;
  for (const auto& c : object.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(c.get());
    if (source == nullptr || !c->IsActiveAndEnabled()) continue;
    const float v = value(*source);
    if (v < 0) continue;
    const int p = source->LayoutPriority();
    // Zero is an opinion and takes part; only negatives are skipped. A source saying 10 at
    // priority 1 beats one saying 40 at priority 0, and -1 is returned when no source has an
    // opinion.
    if (p > bestPriority || (p == bestPriority && v > best)) {
      best = v;
      bestPriority = p;
    }
  }
  return best;
}
}  // namespace

float LayoutSource::Min(const SceneObject& object, Axis axis) {
  return std::max(0.0f, Pick(object, [axis](const LayoutSource& s) { return s.MinSize(axis); }));
}

float LayoutSource::Preferred(const SceneObject& object, Axis axis) {
  const float pref = Pick(object, [axis](const LayoutSource& s) { return s.PreferredSize(axis); });
  // With no opinion pref is -1, so the minimum decides; a minimum of 30 also lifts a preferred 20
  // to 30.
  return std::max(Min(object, axis), pref);
}

float LayoutSource::Flexible(const SceneObject& object, Axis axis) {
  return std::max(0.0f, Pick(object, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); }));
}

bool LayoutSource::Ignored(const SceneObject& object) {
  for (const auto& c : object.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(c.get());
    if (source != nullptr && c->IsActiveAndEnabled() && source->IgnoreLayout()) return true;
  }
  return false;
}

}  // namespace Torvane::Platform::UI
