/*
 * Gives bounds-checked access to the rows and cells of a tab and remembers the place read last, so
 * that an error can name it.
 */
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

const Row& SheetTab::RowAt(std::size_t row) const {
  row_ = row;
  column_ = 0;
  return Rows(row);
}

const Row& SheetTab::Rows(std::size_t row) const {
  if (row >= rows_.size()) {
    throw std::out_of_range("the tab is cut short: it has " + std::to_string(rows_.size()) + " rows");
  }
  return rows_[row];
}

const std::string& SheetTab::Cell(std::size_t row, std::size_t column) const {
  // The place is stored before the bounds checks, so an error about a missing row or cell names
  // the one asked for.
  row_ = row;
  column_ = column;
  const Row& r = Rows(row);
  if (column >= r.Size()) {
    throw std::out_of_range("the row is cut short: it has " + std::to_string(r.Size()) + " cells");
  }
  return r.GetCell(column);
}

std::string SheetTab::Place() const {
  return "document " + document_ + ", tab " + tab_ + ", row " + std::to_string(row_) + ", column " +
         std::to_string(column_);
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
