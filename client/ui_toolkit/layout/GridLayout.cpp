/*
 * Works in two stages: first the sizes a grid asks for, where the height can be told only once the
 * width is known, then a GridPlan for the group's actual size, from which Cell derives each
 * position on its own. Under a fixed constraint one count comes from the settings and the other
 * from the number of children, while a Flexible grid takes as many cells as the room allows.
 */
#include "ui_toolkit/layout/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Common::Quarn::Layout {
namespace {

// Absorbs float rounding: without it a quotient a hair above a whole number would ask for an extra
// line, and room a hair too small would lose a cell.
constexpr float kFitSlack = 0.001f;

std::int32_t CeilToInt(float v) { return static_cast<std::int32_t>(std::ceil(v)); }

// The count is at least 1 so that a zero or negative count in a template cannot divide by zero.
std::int32_t FixedCount(const GridSettings& grid) { return std::max(1, grid.ConstraintCount); }

// ceil(n / count - 0.001): the lines that `count` children per line need.
std::int32_t LinesFor(std::int32_t n, std::int32_t perLine) {
  // 7 children at 3 per line give ceil(2.332) = 3, 6 give ceil(1.999) = 2, and none give 0.
  return CeilToInt(static_cast<float>(n) / static_cast<float>(perLine) - kFitSlack);
}

// How many cells of `cell` fit in `room`, at least 1; unlimited when a cell takes no room.
std::int32_t CellsThatFit(float room, float padding, float cell, float spacing) {
  float step = cell + spacing;
  if (step <= 0) return std::numeric_limits<std::int32_t>::max();
  // One spacing is added to the room because n cells have only n - 1 gaps: room 320, no padding,
  // cells of 100 and spacing 10 give floor(330.001 / 110) = 3.
  float fit = std::floor((room - padding + spacing + kFitSlack) / step);
  // The cap is the largest float below 2^31, so a huge quotient still fits the cast to int32.
  return fit >= 1 ? static_cast<std::int32_t>(std::min(fit, 2147483520.0f)) : 1;
}

// n div per + 1 when there is a remainder, at least 1.
std::int32_t OtherCount(std::int32_t n, std::int32_t per) {
  if (n <= per) return 1;
  return n / per + (n % per > 0 ? 1 : 0);
}

float Span(std::int32_t cells, float cell, float spacing) {
  return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
}

}  // namespace

float GridLayout::AlignmentOnAxis(std::int32_t childAlignment, int axis) {
  // Alignment 5 gives 5 % 3 = 2, so 1 (right), across and 5 / 3 = 1, so 0.5 (middle), down.
  return static_cast<float>(axis == 0 ? childAlignment % 3 : childAlignment / 3) * 0.5f;
}

GridWidthNeeds GridLayout::WidthNeeds(const GridSettings& grid, std::int32_t count) {
  std::int32_t minColumns = 1;
  std::int32_t preferredColumns = 1;
  switch (grid.Constraint) {
    case GridConstraint::FixedColumnCount:
      minColumns = preferredColumns = FixedCount(grid);
      break;
    case GridConstraint::FixedRowCount:
      minColumns = preferredColumns = LinesFor(count, FixedCount(grid));
      break;
    case GridConstraint::Flexible:
      // Prefers a nearly square block: 10 children ask for ceil(3.16) = 4 columns, while the
      // minimum stays at one.
      preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
      break;
  }
  auto width = [&](std::int32_t columns) {
    // Each column brings a spacing and the last one is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus the paddings.
    return grid.Pad.Horizontal() + (grid.CellSize.x + grid.Spacing.x) * static_cast<float>(columns) -
           grid.Spacing.x;
  };
  return {width(minColumns), width(preferredColumns)};
}

std::int32_t GridLayout::Rows(const GridSettings& grid, std::int32_t count, float width) {
  switch (grid.Constraint) {
    case GridConstraint::FixedColumnCount:
      return LinesFor(count, FixedCount(grid));
    case GridConstraint::FixedRowCount:
      return FixedCount(grid);
    case GridConstraint::Flexible:
      break;
  }
  std::int32_t columns = CellsThatFit(width, grid.Pad.Horizontal(), grid.CellSize.x, grid.Spacing.x);
  return CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
}

float GridLayout::HeightNeeds(const GridSettings& grid, std::int32_t count, float width) {
  return grid.Pad.Vertical() +
         (grid.CellSize.y + grid.Spacing.y) * static_cast<float>(Rows(grid, count, width)) -
         grid.Spacing.y;
}

GridPlan GridLayout::Plan(const GridSettings& grid, std::int32_t count, Size2 groupSize) {
  std::int32_t cellsX = 1;
  std::int32_t cellsY = 1;
  switch (grid.Constraint) {
    case GridConstraint::FixedColumnCount:
      cellsX = FixedCount(grid);
      cellsY = OtherCount(count, cellsX);
      break;
    case GridConstraint::FixedRowCount:
      cellsY = FixedCount(grid);
      cellsX = OtherCount(count, cellsY);
      break;
    case GridConstraint::Flexible:
      cellsX = CellsThatFit(groupSize.x, grid.Pad.Horizontal(), grid.CellSize.x, grid.Spacing.x);
      cellsY = CellsThatFit(groupSize.y, grid.Pad.Vertical(), grid.CellSize.y, grid.Spacing.y);
      break;
  }

  // The lower bound is tested first, so no children use no lines at all.
  auto limit = [](std::int32_t v, std::int32_t high) { return v < 1 ? 1 : std::min(v, high); };
  auto lines = [&](std::int32_t perLine) {
    return CeilToInt(static_cast<float>(count) / static_cast<float>(perLine));
  };
  GridPlan plan;
  if (grid.StartAxis == 0) {
    plan.cellsPerLine = cellsX;
    // Only the columns in use count, so 2 children with room for 5 per line are aligned as a block
    // of 2.
    plan.columns = limit(cellsX, count);
    plan.rows = limit(cellsY, lines(cellsX));
  } else {
    plan.cellsPerLine = cellsY;
    plan.rows = limit(cellsY, count);
    plan.columns = limit(cellsX, lines(cellsY));
  }

  float requiredX = Span(plan.columns, grid.CellSize.x, grid.Spacing.x);
  float requiredY = Span(plan.rows, grid.CellSize.y, grid.Spacing.y);
  // The free room is shared out by the alignment: width 500, paddings of 10 on both sides, a block
  // of 320 and centring give 10 + (500 - 340) * 0.5 = 90. A block larger than the group makes the
  // free room negative.
  plan.startX = grid.Pad.Left + (groupSize.x - (grid.Pad.Horizontal() + requiredX)) *
                                    AlignmentOnAxis(grid.ChildAlignment, 0);
  plan.startY = grid.Pad.Top + (groupSize.y - (grid.Pad.Vertical() + requiredY)) *
                                   AlignmentOnAxis(grid.ChildAlignment, 1);
  return plan;
}

// The plan has to come from Plan, which keeps cellsPerLine at 1 or more; a default GridPlan holds
// 0 and would divide by zero.
GridCell GridLayout::Cell(const GridSettings& grid, const GridPlan& plan, std::int32_t index) {
  GridCell cell;
  if (grid.StartAxis == 0) {
    // With 4 cells per line, index 6 lands in column 2 of row 1; filling columns first it lands in
    // column 1, row 2.
    cell.column = index % plan.cellsPerLine;
    cell.row = index / plan.cellsPerLine;
  } else {
    cell.column = index / plan.cellsPerLine;
    cell.row = index % plan.cellsPerLine;
  }
  // The right-hand corners mirror the column within the used ones, so of 3 columns, column 0
  // becomes 2.
  if (grid.StartCorner % 2 == 1) cell.column = plan.columns - 1 - cell.column;
  if (grid.StartCorner == 2 || grid.StartCorner == 3) cell.row = plan.rows - 1 - cell.row;
  cell.x = plan.startX + (grid.CellSize.x + grid.Spacing.x) * static_cast<float>(cell.column);
  cell.y = plan.startY + (grid.CellSize.y + grid.Spacing.y) * static_cast<float>(cell.row);
  return cell;
}

}  // namespace Common::Quarn::Layout
