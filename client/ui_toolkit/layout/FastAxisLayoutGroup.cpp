/*
 * Lays out children in a row or, when Axis is 1, in a column. For each axis CalcAlongAxis first
 * adds up the minimum, preferred and flexible sizes, and SetChildrenAlongAxis then divides the
 * group's real size by those totals. Both get a child's figures from GetChildSizes and ChildScale,
 * so the totals and the placing agree. Along the main axis children share the space one after
 * another; across it each is sized and aligned alone.
 */
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui_toolkit/layout/LayoutHelper.h"

namespace Common::Quarn::Layout {

namespace {
float Along(Size2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(Torvane::Platform::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void FastAxisLayoutGroup::UpdateLayout() {
  const bool isVertical = Axis == 1;
  // The widths are set before the heights are measured, so a height that depends on the width sees
  // the new one.
  CalcAlongAxis(0, isVertical);
  SetChildrenAlongAxis(0, isVertical);
  CalcAlongAxis(1, isVertical);
  SetChildrenAlongAxis(1, isVertical);
  HandleSelfFittingAlongAxis(0);
  HandleSelfFittingAlongAxis(1);
}

FastAxisLayoutGroup::ChildSizes FastAxisLayoutGroup::GetChildSizes(const RectTransform& child, int axis) const {
  const bool control = axis == 0 ? SizeWidth : SizeHeight;
  const bool expand = axis == 0 ? ExpandWidth : ExpandHeight;
  const bool exemptKnown = axis == 0 ? DisableExpandWidthForKnowSizes : DisableExpandHeightForKnowSizes;
  ChildSizes sizes{};
  if (control) {
    sizes = {LayoutHelper::GetMinSize(&child, axis), LayoutHelper::GetPreferredSize(&child, axis),
             LayoutHelper::GetFlexibleSize(&child, axis)};
  } else {
    const float current = Along(child.SizeDelta(), axis);
    // A child the group does not size counts with its present size as both minimum and preferred,
    // and does not shrink or grow.
    sizes = {current, current, 0};
  }
  // Expanding gives a flexible weight of at least 1, except, with the exemption on, for a child
  // whose preferred size is above 0.
  if (expand && !(exemptKnown && sizes.preferred > 0)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

float FastAxisLayoutGroup::ChildScale(const RectTransform& child, int axis) const {
  if (!(axis == 0 ? ScaleWidth : ScaleHeight)) return 1;
  auto scale = child.GetTransform().LocalScale();
  return axis == 0 ? scale.x : scale.y;
}

float FastAxisLayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float start = axis == 0 ? Pad.Left : Pad.Top;
  const float combined = axis == 0 ? Pad.Horizontal() : Pad.Vertical();
  // With size 200, padding 10 on both sides, 100 required and alignment 0.5, the offset is 10 +
  // (200 - 120) * 0.5 = 50.
  return start + (Along(Rect()->Size(), axis) - (combined + requiredSpaceWithoutPadding)) *
                     GridLayout::AlignmentOnAxis(ChildAlignment, axis);
}

void FastAxisLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combined = axis == 0 ? Pad.Horizontal() : Pad.Vertical();
  // Axis 1 is the main one in a column, axis 0 in a row. Sizes add up along the main axis, while
  // across it the largest child counts.
  const bool mainAxis = (axis == 1) == isVertical;
  float totalMin = combined;
  float totalPreferred = combined;
  float totalFlexible = 0;
  for (RectTransform* child : TrackList()) {
    ChildSizes s = GetChildSizes(*child, axis);
    const float scale = ChildScale(*child, axis);
    s = {s.min * scale, s.preferred * scale, s.flexible * scale};
    if (mainAxis) {
      totalMin += s.min + Spacing;
      totalPreferred += s.preferred + Spacing;
      totalFlexible += s.flexible;
    } else {
      totalMin = std::max(s.min + combined, totalMin);
      totalPreferred = std::max(s.preferred + combined, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    }
  }
  // The loop added a Spacing after each child, one too many: three children have two gaps. An
  // empty group added none, so its totals stay at the padding.
  if (mainAxis && !TrackList().empty()) {
    totalMin -= Spacing;
    totalPreferred -= Spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void FastAxisLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = Along(Rect()->Size(), axis);
  const float alignment = GridLayout::AlignmentOnAxis(ChildAlignment, axis);
  const bool control = axis == 0 ? SizeWidth : SizeHeight;
  const float combined = axis == 0 ? Pad.Horizontal() : Pad.Vertical();

  // Places a child at `pos` with `childSize`, or, when the group does not size its children,
  // aligns the child's own size within `childSize`.
  auto place = [&](RectTransform* child, float pos, float childSize, float scale) {
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      const float own = Along(child->SizeDelta(), axis);
      // A child 60 wide in a space of 100 at alignment 0.5 moves 20 in from `pos`.
      SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment, own, scale);
    }
  };

  if ((axis == 1) != isVertical) {
    const float inner = size - combined;
    for (RectTransform* child : TrackList()) {
      const ChildSizes s = GetChildSizes(*child, axis);
      const float scale = ChildScale(*child, axis);
      // A flexible child may fill the space, another stops at its preferred size. With inner 180,
      // minimum 40 and preferred 100 they get 180 and 100; with inner 30 both get the minimum, 40.
      const float upper = s.flexible > 0 ? size : s.preferred;
      const float required = inner < s.min ? s.min : (inner > upper ? upper : inner);
      place(child, GetStartOffset(axis, required * scale), required, scale);
    }
    return;
  }

  float position = axis == 0 ? Pad.Left : Pad.Top;
  float flexibleMultiplier = 0;
  const float totalMin = Along(TotalMinSize(), axis);
  const float totalPreferred = Along(TotalPreferredSize(), axis);
  const float totalFlexible = Along(TotalFlexibleSize(), axis);
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0) {
      // Nobody can take the surplus, so the whole run of children is aligned in it. The padding is
      // taken off because GetStartOffset adds it again.
      position = GetStartOffset(axis, totalPreferred - combined);
    } else if (totalFlexible > 0) {
      // The surplus for each unit of weight: 60 over a total of 3 gives 20, so a child of weight 2
      // grows by 40.
      flexibleMultiplier = surplus / totalFlexible;
    }
  }
  float ratio = 0;
  // Shows how far the children get from minimum to preferred: size 150 between 100 and 200 gives
  // 0.5. Equal totals keep 0, which avoids a division by zero.
  if (totalMin != totalPreferred) ratio = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  for (RectTransform* child : TrackList()) {
    const ChildSizes s = GetChildSizes(*child, axis);
    const float scale = ChildScale(*child, axis);
    const float childSize = s.min + (s.preferred - s.min) * ratio + s.flexible * flexibleMultiplier;
    place(child, position, childSize, scale);
    // The child gets its unscaled size, but the next one starts after the space it takes up when
    // scaled.
    position += childSize * scale + Spacing;
  }
}

}  // namespace Common::Quarn::Layout
