#pragma once
// A layout group that puts its active children in a grid of equal cells (GridLayout holds the
// arithmetic): each child gets CellSize, in the order StartAxis and StartCorner give, and the
// block of cells sits in the group by ChildAlignment.
#include "ui_toolkit/layout/FastLayoutGroup.h"

namespace Common::Quarn::Layout {

class FastGridLayoutGroup : public FastLayoutGroup {
 public:
  GridSettings Grid;

 protected:
  void UpdateLayout() override;
};

}  // namespace Common::Quarn::Layout
