/*
 * Runs one grid layout pass: the width needs come from the child count alone, the height needs
 * from the group's current width, and then each child goes to its planned cell.
 */
#include "ui_toolkit/layout/FastGridLayoutGroup.h"

namespace Common::Quarn::Layout {

void FastGridLayoutGroup::UpdateLayout() {
  const auto& children = TrackList();
  const auto count = static_cast<std::int32_t>(children.size());

  GridWidthNeeds width = GridLayout::WidthNeeds(Grid, count);
  SetLayoutInputForAxis(width.min, width.preferred, -1, 0);
  for (RectTransform* child : children) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({Grid.CellSize.x, Grid.CellSize.y});
  }

  Torvane::Platform::Vector2 size = Rect()->Size();
  float height = GridLayout::HeightNeeds(Grid, count, size.x);
  SetLayoutInputForAxis(height, height, -1, 1);

  GridPlan plan = GridLayout::Plan(Grid, count, {size.x, size.y});
  for (std::int32_t i = 0; i < count; ++i) {
    GridCell cell = GridLayout::Cell(Grid, plan, i);
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0, cell.x, Grid.CellSize.x);
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1, cell.y, Grid.CellSize.y);
  }

  // Self fitting reads the totals stored by the two SetLayoutInputForAxis calls above, so it has
  // to come after both.
  HandleSelfFittingAlongAxis(0);
  HandleSelfFittingAlongAxis(1);
}

}  // namespace Common::Quarn::Layout
