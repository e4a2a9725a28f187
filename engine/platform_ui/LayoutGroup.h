#pragma once
// Lays its active children out in a row (horizontal) or a column (vertical), inside its
// padding, `Spacing` apart, in child order. Along the row, controlled children get their
// preferred sizes (shrunk towards their minimum sizes when there is too little room, grown by
// their flexible shares when there is more); across it they fill the room when they are
// flexible or forced to expand, else take their preferred size, placed by ChildAlignment.
// Uncontrolled children keep their size. Children are anchored to the group's upper-left
// corner. The canvas updater runs every group once per frame, outer groups first.
#include "platform/Component.h"
#include "platform_ui/LayoutSource.h"
#include "platform_ui/TextAnchor.h"

namespace Torvane::Platform::UI {

struct Padding {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

class LayoutGroup : public Component, public LayoutSource {
 public:
  Padding Pad;
  float Spacing = 0;
  TextAnchor ChildAlignment = TextAnchor::UpperLeft;
  bool ChildControlWidth = true;
  bool ChildControlHeight = true;
  bool ChildForceExpandWidth = true;
  bool ChildForceExpandHeight = true;

  void OnEnable() override;
  void OnDisable() override;

  // Places the children now.
  void Apply();

  float MinSize(Axis axis) const override { return Total(axis, 0); }
  float PreferredSize(Axis axis) const override { return Total(axis, 1); }
  float FlexibleSize(Axis axis) const override { return Total(axis, 2); }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  bool IsMainAxis(Axis axis) const { return (axis == Axis::Vertical) == vertical_; }
  Sizes ChildSizes(const RectTransform& child, Axis axis) const;
  float Total(Axis axis, int which) const;
  void ApplyAxis(RectTransform& self, Axis axis);
  template <class F>
  void EachChild(F&& visit) const;

  bool vertical_;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace Torvane::Platform::UI
