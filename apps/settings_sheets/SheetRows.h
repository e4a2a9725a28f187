#pragma once
// The rows of a published sheet tab (its CSV export) and the conversions of its cells into
// settings values. Every conversion throws std::runtime_error with the texts the sheet authors
// see in the tool's report.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/settings/RangeEntity.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

// One line of a tab: its cells in column order (an empty field is an empty text).
struct Row {
  std::vector<std::string> Cells;
  // The cell at `column`; a column past the last cell fails with an index error.
  const std::string& GetCell(std::size_t column) const;
  std::size_t Size() const { return Cells.size(); }
};

// The rows of a tab's CSV text, up to its end or its first empty line. A quoted field ends at
// the next lone quote (a doubled quote is one quote); an unquoted one is taken literally up to
// the next comma; a line ending in a comma gives no empty cell after it.
std::vector<Row> SplitData(std::string_view text);

// The cell text of a CSV field: quoted when it holds a comma, a quote or leading blanks.
std::string CsvField(std::string_view cell);

class ParseGameSettingsUtils {
 public:
  static std::string StrToStr(const std::string& cell) { return cell; }
  // "-" is -1, "max" (any case) the largest int, an empty cell 0.
  static std::int32_t StrToInt(const std::string& cell);
  // "." is the decimal separator on every machine; "max" the largest float, an empty cell 0.
  static float StrToFloat(const std::string& cell);
  static bool StrToBool(const std::string& cell);
  // "5" is (5, 5), "2-7" is (2, 7).
  static std::pair<std::int32_t, std::int32_t> StrToIntRange(const std::string& cell);
  static std::shared_ptr<CommonsEntity::GameSettings::RangeEntity> StrToRange(const std::string& cell);
  // "3/max" is (3, max), "-" alone is (0, 0).
  static std::shared_ptr<CommonsEntity::GameSettings::RangeEntity> ParseRangeEntity(const std::string& cell);
  static std::int32_t ParseIntStartChar(const std::string& cell);
  static std::vector<std::int32_t> StrToListInt(const std::string& cell);
  static std::vector<float> StrToListFloat(const std::string& cell);

  // A member by its exact name (blanks around it ignored) or its number; an empty cell is the
  // member `valForEmpty`, and "RankChallenge" names the member "Journey".
  template <class E>
  static E StrToEnum(const std::string& cell, std::string_view valForEmpty = "None") {
    std::string name = Trim(cell);
    if (cell.empty()) name = std::string(valForEmpty);
    if (name == "RankChallenge") name = "Journey";
    return EnumByName<E>(name);
  }
  // "", blanks or "#N/A" give no members, "Any" or "All" every member but None; otherwise the
  // names between commas, with None added when `isAddNone`.
  template <class E>
  static std::vector<E> StrToEnumArray(const std::string& cell, bool isAddNone) {
    if (Trim(cell).empty() || cell == "#N/A") return {};
    if (cell == "Any" || cell == "All") return GetAllEnumItemsWithOutNone<E>();
    std::vector<std::string> items = SplitAt(cell, ',');
    if (isAddNone) items.emplace_back("None");
    std::vector<E> result;
    for (const auto& item : items) result.push_back(EnumByName<E>(Trim(item)));
    return result;
  }
  template <class E>
  static std::vector<E> ColumnsToEnumList(std::size_t startIndex, const Row& row) {
    std::vector<E> result;
    for (std::size_t i = startIndex; i < row.Size(); ++i) {
      if (!row.Cells[i].empty()) result.push_back(StrToEnum<E>(row.Cells[i]));
    }
    return result;
  }
  template <class E>
  static std::vector<E> GetAllEnumItemsWithOutNone() {
    std::vector<E> result;
    for (const auto& e : Common::IO::Serialize::EnumTypeOf<E>().Entries) {
      if (e.Name != "None") result.push_back(e.Value);
    }
    std::sort(result.begin(), result.end());
    return result;
  }

  template <class E>
  static E EnumByName(const std::string& name) {
    const std::string trimmed = Trim(name);
    if (auto value = Common::IO::Serialize::ParseEnum<E>(trimmed)) return *value;
    throw std::runtime_error("Requested value '" + trimmed + "' was not found in " +
                             std::string(Common::IO::Serialize::EnumTypeOf<E>().ClassName) + ".");
  }

  static std::string Trim(std::string_view text);
  static std::vector<std::string> SplitAt(std::string_view text, char separator);
};

class ParseMethods {
 public:
  // A blank cell is 0; any failure names the column.
  static std::int32_t ParseInt(const Row& row, std::size_t column);
  // One integer, or "min-max"; any failure names the column and shows the row.
  static std::pair<std::int32_t, std::int32_t> ParseRangedCell(const Row& row, std::size_t column);
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
