#pragma once
// The arithmetic of the grid layout group: its size needs and where each of its n cells goes.
// Positions are offsets from the group's upper-left corner, x to the right and y downward
// (the component turns them into anchored positions); everything here is pure, so the layout
// rules are tested without a scene.
#include <cstdint>

namespace Common::Quarn::Layout {

// Space kept free inside a group's edges, in UI units.
struct Paddings {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;
  float Horizontal() const { return Left + Right; }
  float Vertical() const { return Top + Bottom; }
};

struct Size2 {
  float x = 0, y = 0;
};

enum class GridConstraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// The grid's settings as a template stores them.
struct GridSettings {
  Paddings Pad;
  Size2 CellSize{100, 100};
  Size2 Spacing;
  std::int32_t StartCorner = 0;     // 0 upper left, 1 upper right, 2 lower left, 3 lower right
  std::int32_t StartAxis = 0;       // 0 fills rows first, 1 fills columns first
  std::int32_t ChildAlignment = 0;  // 0..8 row by row from the upper left
  GridConstraint Constraint = GridConstraint::Flexible;
  std::int32_t ConstraintCount = 2;
};

struct GridWidthNeeds {
  float min = 0, preferred = 0;
};

// Where one cell goes: its offset from the group's upper-left corner and its column and row.
struct GridCell {
  float x = 0, y = 0;
  std::int32_t column = 0, row = 0;
};

// The placement of all cells: the cells per line and the columns and rows actually used.
struct GridPlan {
  std::int32_t cellsPerLine = 0, columns = 0, rows = 0;
  float startX = 0, startY = 0;
};

class GridLayout {
 public:
  GridLayout() = delete;

  // Minimum and preferred width of a grid of `count` children.
  static GridWidthNeeds WidthNeeds(const GridSettings& grid, std::int32_t count);
  // The rows of `count` children in a group `width` wide.
  static std::int32_t Rows(const GridSettings& grid, std::int32_t count, float width);
  // The height needed by that many rows (both the minimum and the preferred height).
  static float HeightNeeds(const GridSettings& grid, std::int32_t count, float width);

  // The columns and rows used in a group of `groupSize` and the upper-left corner of the block.
  static GridPlan Plan(const GridSettings& grid, std::int32_t count, Size2 groupSize);
  // The cell of the child at `index`, from a plan of the same grid.
  static GridCell Cell(const GridSettings& grid, const GridPlan& plan, std::int32_t index);

  // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
  static float AlignmentOnAxis(std::int32_t childAlignment, int axis);
};

}  // namespace Common::Quarn::Layout
