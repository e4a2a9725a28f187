#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ui_toolkit/layout/GridLayout.h"

namespace Common::Quarn::Layout {
namespace {

// Five 100 x 50 cells, two columns, 10 apart: three rows, 210 x 170 in all.
GridSettings TwoColumns() {
  GridSettings grid;
  grid.CellSize = {100, 50};
  grid.Spacing = {10, 10};
  grid.Constraint = GridConstraint::FixedColumnCount;
  grid.ConstraintCount = 2;
  return grid;
}

TEST(GridLayout, FixedColumnsGiveSizesAndRows) {
  GridSettings grid = TwoColumns();
  GridWidthNeeds width = GridLayout::WidthNeeds(grid, 5);
  EXPECT_FLOAT_EQ(width.min, 210);
  EXPECT_FLOAT_EQ(width.preferred, 210);
  EXPECT_EQ(GridLayout::Rows(grid, 5, 210), 3);
  EXPECT_FLOAT_EQ(GridLayout::HeightNeeds(grid, 5, 210), 170);
  // An exact multiple takes no extra row.
  EXPECT_EQ(GridLayout::Rows(grid, 4, 210), 2);
}

TEST(GridLayout, CornersAndAxesPlaceTheCells) {
  struct Case {
    const char* name;
    std::int32_t corner, axis, index, column, row;
  };
  const Case cases[] = {
      {"rows first from the upper left", 0, 0, 4, 0, 2},
      {"rows first from the upper left, second cell", 0, 0, 1, 1, 0},
      {"from the lower right", 3, 0, 0, 1, 2},
      {"from the upper right", 1, 0, 0, 1, 0},
      {"from the lower left", 2, 0, 1, 1, 2},
      {"columns first: a line is the three rows", 0, 1, 3, 1, 0},
      {"columns first, within the first column", 0, 1, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridSettings grid = TwoColumns();
    grid.StartCorner = c.corner;
    grid.StartAxis = c.axis;
    GridPlan plan = GridLayout::Plan(grid, 5, {210, 170});
    EXPECT_EQ(plan.columns, 2);
    EXPECT_EQ(plan.rows, 3);
    GridCell cell = GridLayout::Cell(grid, plan, c.index);
    EXPECT_EQ(cell.column, c.column);
    EXPECT_EQ(cell.row, c.row);
    EXPECT_FLOAT_EQ(cell.x, 110.0f * static_cast<float>(c.column));
    EXPECT_FLOAT_EQ(cell.y, 60.0f * static_cast<float>(c.row));
  }
}

TEST(GridLayout, PaddingsAndAlignmentMoveTheBlock) {
  GridSettings grid = TwoColumns();
  grid.Pad = {5, 15, 20, 10};
  // Middle centre in a 400 x 300 group: the 210 x 170 block sits in the room the paddings leave.
  grid.ChildAlignment = 4;
  GridPlan centred = GridLayout::Plan(grid, 5, {400, 300});
  EXPECT_FLOAT_EQ(centred.startX, 5 + (400 - (20 + 210)) * 0.5f);
  EXPECT_FLOAT_EQ(centred.startY, 20 + (300 - (30 + 170)) * 0.5f);
  // Lower right: flush with the far paddings.
  grid.ChildAlignment = 8;
  GridPlan corner = GridLayout::Plan(grid, 5, {400, 300});
  EXPECT_FLOAT_EQ(corner.startX + 210, 400 - 15);
  EXPECT_FLOAT_EQ(corner.startY + 170, 300 - 10);
  EXPECT_FLOAT_EQ(GridLayout::WidthNeeds(grid, 5).min, 230);
  EXPECT_FLOAT_EQ(GridLayout::HeightNeeds(grid, 5, 400), 200);
}

TEST(GridLayout, FlexibleGridFitsTheWidth) {
  GridSettings grid;
  grid.CellSize = {100, 100};
  grid.Spacing = {10, 10};
  grid.Pad = {4, 6, 0, 0};
  GridWidthNeeds nine = GridLayout::WidthNeeds(grid, 9);
  EXPECT_FLOAT_EQ(nine.min, 10 + 100);
  EXPECT_FLOAT_EQ(nine.preferred, 10 + 300 + 20);
  // No children: the preferred width (paddings less one gap) stays below the minimum.
  GridWidthNeeds none = GridLayout::WidthNeeds(grid, 0);
  EXPECT_FLOAT_EQ(none.min, 110);
  EXPECT_FLOAT_EQ(none.preferred, 0);

  grid.Pad = {};
  // (335 + 10 + 0.001) / 110 rounds down to 3 columns; 7 children take 3 rows.
  EXPECT_EQ(GridLayout::Rows(grid, 7, 335), 3);
  GridPlan plan = GridLayout::Plan(grid, 7, {335, 1000});
  EXPECT_EQ(plan.cellsPerLine, 3);
  EXPECT_EQ(plan.columns, 3);
  EXPECT_EQ(plan.rows, 3);
  // Too narrow for one cell: still one column.
  EXPECT_EQ(GridLayout::Rows(grid, 4, 50), 4);
  // Fewer children than fit: only the used columns count.
  EXPECT_EQ(GridLayout::Plan(grid, 2, {335, 1000}).columns, 2);
}

TEST(GridLayout, DegenerateGridsStayFinite) {
  GridSettings grid;
  grid.CellSize = {0, 0};
  GridPlan plan = GridLayout::Plan(grid, 3, {100, 100});
  EXPECT_EQ(plan.cellsPerLine, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(plan.columns, 3);
  EXPECT_EQ(plan.rows, 1);
  EXPECT_EQ(GridLayout::Cell(grid, plan, 2).column, 2);

  // No children use no lines.
  GridPlan empty = GridLayout::Plan(TwoColumns(), 0, {210, 170});
  EXPECT_EQ(empty.columns, 0);
  EXPECT_EQ(empty.rows, 0);

  // A zero constraint count in a template counts as one line instead of dividing by zero.
  GridSettings zero = TwoColumns();
  zero.ConstraintCount = 0;
  EXPECT_EQ(GridLayout::Rows(zero, 3, 100), 3);
  zero.Constraint = GridConstraint::FixedRowCount;
  EXPECT_EQ(GridLayout::Plan(zero, 3, {100, 100}).columns, 3);
}

}  // namespace
}  // namespace Common::Quarn::Layout
