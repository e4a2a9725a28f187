#include "settings_sheets/SheetRows.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/settings/TableRangedAttribute.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using CommonsEntity::GameSettings::RangeEntity;

const std::string& Row::GetCell(std::size_t column) const {
  if (column >= Cells.size()) {
    throw std::out_of_range("Index was out of range: column " + std::to_string(column) + " of a row of " +
                            std::to_string(Cells.size()) + " cells.");
  }
  return Cells[column];
}

namespace {

// Reads one line into `cells`; false at the end of the text or at an empty line.
bool ReadRow(std::string_view text, std::size_t& at, std::vector<std::string>& cells) {
  if (at >= text.size()) return false;
  std::size_t end = text.find_first_of("\r\n", at);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view line = text.substr(at, end - at);
  at = end;
  if (at < text.size() && text[at] == '\r') ++at;
  if (at < text.size() && text[at] == '\n') ++at;
  if (line.empty()) return false;

  cells.clear();
  std::size_t p = 0;
  while (p < line.size()) {
    std::string field;
    if (line[p] == '"') {
      std::size_t q = p + 1;
      while (q < line.size()) {
        if (line[q] == '"') {
          if (q + 1 < line.size() && line[q + 1] == '"') {
            field += '"';
            q += 2;
            continue;
          }
          break;
        }
        field += line[q++];
      }
      p = q;
    } else {
      const std::size_t comma = line.find(',', p);
      const std::size_t stop = comma == std::string_view::npos ? line.size() : comma;
      field = std::string(line.substr(p, stop - p));
      p = stop;
    }
    cells.push_back(std::move(field));
    const std::size_t comma = line.find(',', p);
    p = comma == std::string_view::npos ? line.size() : comma + 1;
  }
  return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// A decimal 32-bit integer with an optional sign and blanks around it.
std::int32_t ParseDecimal(const std::string& text) {
  const std::string t = ParseGameSettingsUtils::Trim(text);
  const char* first = t.data();
  const char* last = t.data() + t.size();
  if (first != last && *first == '+') ++first;
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (t.empty() || ec == std::errc::result_out_of_range) {
    throw std::runtime_error(t.empty() ? "Input string was not in a correct format."
                                       : "Value was either too large or too small for an Int32.");
  }
  if (ec != std::errc() || ptr != last) throw std::runtime_error("Input string was not in a correct format.");
  return value;
}

float ParseDecimalFloat(const std::string& text) {
  const std::string t = ParseGameSettingsUtils::Trim(text);
  float value = 0;
  const char* first = t.data();
  const char* last = t.data() + t.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (t.empty() || ec != std::errc() || ptr != last || !std::isfinite(value)) {
    throw std::runtime_error("Input string '" + t + "' was not in a correct format.");
  }
  return value;
}

}  // namespace

std::vector<Row> SplitData(std::string_view text) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Row> rows;
  std::size_t at = 0;
  std::vector<std::string> cells;
  while (ReadRow(text, at, cells)) rows.push_back(Row{cells});
  return rows;
}

std::string CsvField(std::string_view cell) {
  const bool quote = cell.find_first_of(",\"") != std::string_view::npos || (!cell.empty() && cell.front() == ' ');
  if (!quote) return std::string(cell);
  std::string out = "\"";
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string ParseGameSettingsUtils::Trim(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> ParseGameSettingsUtils::SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::int32_t ParseGameSettingsUtils::StrToInt(const std::string& cell) {
  if (cell == "-") return -1;
  if (EqualsIgnoringCase(cell, "max")) return std::numeric_limits<std::int32_t>::max();
  if (cell.empty()) return 0;
  try {
    return ParseDecimal(cell);
  } catch (const std::exception& e) {
    throw std::runtime_error("exception parse int to data:" + cell + "\n" + e.what());
  }
}

float ParseGameSettingsUtils::StrToFloat(const std::string& cell) {
  if (EqualsIgnoringCase(cell, "max")) return std::numeric_limits<float>::max();
  if (cell.empty()) return 0;
  return ParseDecimalFloat(cell);
}

bool ParseGameSettingsUtils::StrToBool(const std::string& cell) {
  const std::string t = Trim(cell);
  if (EqualsIgnoringCase(t, "true")) return true;
  if (EqualsIgnoringCase(t, "false")) return false;
  throw std::runtime_error("String '" + cell + "' was not recognized as a valid Boolean.");
}

std::pair<std::int32_t, std::int32_t> ParseGameSettingsUtils::StrToIntRange(const std::string& cell) {
  const auto parts = SplitAt(cell, '-');
  const std::int32_t min = ParseDecimal(parts[0]);
  return {min, parts.size() > 1 ? ParseDecimal(parts[1]) : min};
}

std::shared_ptr<RangeEntity> ParseGameSettingsUtils::StrToRange(const std::string& cell) {
  const auto [min, max] = StrToIntRange(cell);
  return std::make_shared<RangeEntity>(min, max);
}

std::shared_ptr<RangeEntity> ParseGameSettingsUtils::ParseRangeEntity(const std::string& cell) {
  if (cell == "-") return std::make_shared<RangeEntity>(0, 0);
  const auto parts = SplitAt(cell, '/');
  if (parts.size() < 2) throw std::out_of_range("Index was outside the bounds of the array: '" + cell + "' has no '/'.");
  return std::make_shared<RangeEntity>(StrToInt(parts[0]), StrToInt(parts[1]));
}

std::int32_t ParseGameSettingsUtils::ParseIntStartChar(const std::string& cell) {
  if (cell.empty()) throw std::runtime_error("Input string was not in a correct format.");
  return ParseDecimal(cell.substr(1));
}

std::vector<std::int32_t> ParseGameSettingsUtils::StrToListInt(const std::string& cell) {
  std::vector<std::int32_t> result;
  for (const auto& item : SplitAt(cell, ',')) result.push_back(ParseDecimal(item));
  return result;
}

std::vector<float> ParseGameSettingsUtils::StrToListFloat(const std::string& cell) {
  std::vector<float> result;
  for (const auto& item : SplitAt(cell, ',')) result.push_back(ParseDecimalFloat(item));
  return result;
}

std::int32_t ParseMethods::ParseInt(const Row& row, std::size_t column) {
  try {
    const std::string cell = ParseGameSettingsUtils::Trim(row.GetCell(column));
    return cell.empty() ? 0 : ParseDecimal(cell);
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse int in column [" + std::to_string(column) + "] .\n" + e.what());
  }
}

std::pair<std::int32_t, std::int32_t> ParseMethods::ParseRangedCell(const Row& row, std::size_t column) {
  try {
    const auto ranged = CommonsEntity::GameSettings::TableRangedAttribute::ParseFromString(row.GetCell(column));
    return {ranged->MinValue, ranged->MaxValue};
  } catch (const std::exception& e) {
    std::string cells;
    for (std::size_t i = 0; i < row.Size(); ++i) cells += (i ? ";" : "") + row.Cells[i];
    throw std::runtime_error("Can't parse attribute in column [" + std::to_string(column) + "] .\n" + e.what() + "\n" +
                             cells);
  }
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
