#pragma once
// A layout group that puts its active children in a row (Axis 0) or a column (Axis 1), Spacing
// apart inside Paddings. Along its own axis the controlled children get their preferred sizes,
// shrunk towards their minimum sizes when room is short and grown by their flexible shares when
// there is more; across it they take the room between the paddings, bounded by their minimum
// and by their preferred size unless flexible. The children's sizes come from the layout
// sources on their objects (the highest priority with an opinion; the largest on a tie).
#include "ui_toolkit/layout/FastLayoutGroup.h"

namespace Common::Quarn::Layout {

class FastAxisLayoutGroup : public FastLayoutGroup {
 public:
  std::int32_t Axis = 0;
  Paddings Pad;
  float Spacing = 0;
  std::int32_t ChildAlignment = 0;
  bool SizeWidth = false, SizeHeight = false;
  bool ScaleWidth = false, ScaleHeight = false;
  bool ExpandWidth = false, ExpandHeight = false;
  // Exempt from the forced expansion every child whose preferred size is known (above 0).
  bool DisableExpandWidthForKnowSizes = false, DisableExpandHeightForKnowSizes = false;

  float GetSpacingValue() const { return Spacing; }
  float GetTopPadding() const { return Pad.Top; }
  float GetBottomPadding() const { return Pad.Bottom; }

 protected:
  void UpdateLayout() override;

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
  float ChildScale(const RectTransform& child, int axis) const;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
};

}  // namespace Common::Quarn::Layout
