/*
 * Keeps the component registered with the canvas updater while it is enabled, and resizes its
 * rectangle from the sizes its object asks for.
 */
#include "platform_ui/ContentSizeFitter.h"

#include "platform/Engine.h"
#include "platform_ui/CanvasUpdater.h"
#include "platform_ui/LayoutSource.h"

namespace Torvane::Platform::UI {

void ContentSizeFitter::OnEnable() { Host().System<CanvasUpdater>().Add(*this); }
void ContentSizeFitter::OnDisable() { Host().System<CanvasUpdater>().Remove(*this); }

void ContentSizeFitter::Apply() {
  auto* rect = Object().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const FitMode mode = axis == Axis::Horizontal ? HorizontalFit : VerticalFit;
    if (mode == FitMode::Unconstrained) continue;
    // Asked afresh for each axis inside the loop, so the vertical query already sees the width set
    // in the pass before.
    const float size = mode == FitMode::MinSize ? LayoutSource::Min(Object(), axis) : LayoutSource::Preferred(Object(), axis);
    const float current = axis == Axis::Horizontal ? rect->Size().x : rect->Size().y;
    // A size that already matches is not written again.
    if (size != current) rect->SetSizeWithCurrentAnchors(axis, size);
  }
}

}  // namespace Torvane::Platform::UI
