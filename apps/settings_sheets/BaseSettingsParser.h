#pragma once
// The base of the sheet parsers: each reads the tabs of its document into one settings part.
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/settings/TypeGameSettingsEnum.h"
#include "model/settings/VersionSettingsData.h"
#include "settings_sheets/SheetRows.h"
#include "settings_sheets/SheetSources.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

// One tab being read: its rows, and the cell read last, which a failure names.
class SheetTab {
 public:
  SheetTab(std::string document, std::string tab, std::string_view text)
      : document_(std::move(document)), tab_(std::move(tab)), rows_(SplitData(text)) {}

  std::size_t RowCount() const { return rows_.size(); }
  // The row at `row`; past the tab's last row an index error.
  const Row& RowAt(std::size_t row) const;
  // The cell at (`row`, `column`), remembered as the place of a failure that follows.
  const std::string& Cell(std::size_t row, std::size_t column) const;

  // Calls `read` with every row from `numberLine` up to the section's end row (cell 0 "&");
  // the cursor ends past the end row. A tab without the end row fails at its end.
  template <class F>
  void UpToEndRow(std::size_t& numberLine, F&& read) const {
    for (; Cell(numberLine, 0) != "&"; ++numberLine) read(numberLine);
    ++numberLine;
  }

  // "document D, tab T, row R, column C" (rows and columns from 0, as the tool counts them).
  std::string Place() const;

  // Runs `read`; a failure comes back with the place of the cell read last in front of it.
  template <class F>
  auto Located(F&& read) const -> decltype(read()) {
    try {
      return read();
    } catch (const std::exception& e) {
      throw std::runtime_error(Place() + ": " + e.what());
    }
  }

 private:
  const Row& Rows(std::size_t row) const;

  std::string document_;
  std::string tab_;
  std::vector<Row> rows_;
  mutable std::size_t row_ = 0;
  mutable std::size_t column_ = 0;
};

class BaseSettingsParser {
 public:
  virtual ~BaseSettingsParser() = default;
  // Reads the part from the chosen source set; fails with the first error.
  virtual std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) = 0;
  virtual CommonsEntity::GameSettings::TypeGameSettingsEnum TypeParse() const = 0;
  virtual const Common::IO::Serialize::RecordType& TypeResult() const = 0;

 protected:
  SheetTab ReadTab(const std::string& document, const std::string& tab) const {
    return SheetTab(document, tab, settingsDownloader.DownloadConfig(document, tab));
  }
  SettingsDownloader settingsDownloader;
};

// Waits for every task to end; then fails with the error of the first failed one in list order.
inline void AwaitAll(std::vector<std::future<void>>& tasks) {
  std::exception_ptr failure;
  for (auto& task : tasks) {
    try {
      task.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

// A parser of one part kind into one record type.
template <class Record, CommonsEntity::GameSettings::TypeGameSettingsEnum Kind>
class PartParser : public BaseSettingsParser {
 public:
  CommonsEntity::GameSettings::TypeGameSettingsEnum TypeParse() const override { return Kind; }
  const Common::IO::Serialize::RecordType& TypeResult() const override { return Common::IO::Serialize::TypeOf<Record>(); }
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
