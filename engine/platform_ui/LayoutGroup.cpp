/*
 * Measures a group for whoever lays it out, through Total, and places its children, through Apply.
 * Both use EachChild and ChildSizes, so the same children with the same numbers count in each.
 * Apply settles widths before heights, because a height can depend on the width, as a wrapping
 * label's does.
 */
#include "platform_ui/LayoutGroup.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform_ui/CanvasUpdater.h"

namespace Torvane::Platform::UI {

void LayoutGroup::OnEnable() { Host().System<CanvasUpdater>().Add(*this); }
void LayoutGroup::OnDisable() { Host().System<CanvasUpdater>().Remove(*this); }

template <class F>
void LayoutGroup::EachChild(F&& visit) const {
  for (Transform* t : GetTransform().Children()) {
    SceneObject& o = t->Object();
    if (!o.ActiveInHierarchy() || o.PendingDestroy()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    if (rt == nullptr || LayoutSource::Ignored(o)) continue;
    visit(*rt);
  }
}

LayoutGroup::Sizes LayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
  const bool h = axis == Axis::Horizontal;
  const bool control = h ? ChildControlWidth : ChildControlHeight;
  const bool force = h ? ChildForceExpandWidth : ChildForceExpandHeight;
  Sizes s{};
  if (control) {
    s.min = LayoutSource::Min(child.Object(), axis);
    s.preferred = LayoutSource::Preferred(child.Object(), axis);
    s.flexible = LayoutSource::Flexible(child.Object(), axis);
  } else {
    const float current = h ? child.Size().x : child.Size().y;
    // With minimum and preferred equal, shrinking the row cannot change this child's share of it.
    s.min = s.preferred = current;
    s.flexible = 0;
  }
  // Forcing raises the share to at least 1; a larger one is kept.
  if (force) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float LayoutGroup::Total(Axis axis, int which) const {
  const bool h = axis == Axis::Horizontal;
  const float pad = h ? Pad.Left + Pad.Right : Pad.Top + Pad.Bottom;
  const bool main = IsMainAxis(axis);
  float total = 0;
  int count = 0;
  EachChild([&](const RectTransform& child) {
    const Sizes s = ChildSizes(child, axis);
    const float v = which == 0 ? s.min : which == 1 ? s.preferred : s.flexible;
    // Sizes add up along the row, while across it the largest child decides.
    total = main ? total + v : std::max(total, v);
    ++count;
  });
  // Flexible values are shares, not lengths, so spacing and padding do not belong in them.
  if (which == 2) return total;
  if (main && count > 1) total += Spacing * static_cast<float>(count - 1);
  return total + pad;
}

void LayoutGroup::Apply() {
  auto* self = Object().GetComponent<RectTransform>();
  if (self == nullptr) return;
  ApplyAxis(*self, Axis::Horizontal);
  ApplyAxis(*self, Axis::Vertical);
}

void LayoutGroup::ApplyAxis(RectTransform& self, Axis axis) {
  const bool h = axis == Axis::Horizontal;
  const float size = h ? self.Size().x : self.Size().y;
  const float start = h ? Pad.Left : Pad.Top;
  const float available = size - (h ? Pad.Left + Pad.Right : Pad.Top + Pad.Bottom);
  const bool control = h ? ChildControlWidth : ChildControlHeight;
  const int anchor = static_cast<int>(ChildAlignment);
  // Anchors count row by row, three to a row: 5 gives 1 across and 0.5 down.
  const float align = (h ? anchor % 3 : anchor / 3) * 0.5f;
  auto place = [&](RectTransform& child, float pos, float s) {
    const float kept = h ? child.Size().x : child.Size().y;
    child.SetInsetAndSizeFromParentEdge(axis, pos, control ? s : kept);
  };

  if (!IsMainAxis(axis)) {
    EachChild([&](RectTransform& child) {
      const Sizes s = ChildSizes(child, axis);
      const float wanted = s.flexible > 0 ? available : std::min(available, s.preferred);
      // The minimum wins over the room: with 100 available and a minimum of 120, a centred child
      // starts 10 before the padding's edge.
      const float used = control ? std::max(s.min, wanted) : s.preferred;
      place(child, start + (available - used) * align, used);
    });
    return;
  }

  // Total includes the padding, which is `size - available`; it comes off again to compare like
  // with like.
  const float totalMin = Total(axis, 0) - (size - available);
  const float totalPref = Total(axis, 1) - (size - available);
  const float totalFlex = Total(axis, 2);
  float lerp = 1;
  float perFlex = 0;
  float pos = start;
  if (available < totalPref) {
    // With minimum 100, preferred 300 and 200 available this is 0.5, so a child of 20 to 60 gets
    // 40. Equal totals would divide by zero and take 0.
    lerp = totalPref > totalMin ? std::clamp((available - totalMin) / (totalPref - totalMin), 0.0f, 1.0f) : 0;
  } else if (totalFlex > 0) {
    // 60 left over for shares of 1 and 2 gives 20 and 40.
    perFlex = (available - totalPref) / totalFlex;
  } else {
    pos += (available - totalPref) * align;
  }
  EachChild([&](RectTransform& child) {
    const Sizes s = ChildSizes(child, axis);
    const float used = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlex;
    // An uncontrolled child keeps its size but still takes up `used`, so forced expansion spreads
    // such children apart.
    place(child, pos, used);
    pos += used + Spacing;
  });
}

}  // namespace Torvane::Platform::UI
