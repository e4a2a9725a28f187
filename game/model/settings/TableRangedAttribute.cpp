/*
 * Turns text such as "2-7" into an integer range: ParseFromString splits it at the first hyphen
 * and passes each piece to ParseInt, which trims, reads and range-checks one number. Failures
 * leave as exceptions: std::invalid_argument for malformed text, std::overflow_error for a number
 * that does not fit 32 bits.
 */
#include "model/settings/TableRangedAttribute.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <string>

namespace Torvane::CommonsEntity::GameSettings {

namespace {

// A decimal 32-bit integer with optional surrounding white space and sign.
std::int32_t ParseInt(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  bool negative = false;
  if (b < e && (text[b] == '+' || text[b] == '-')) negative = text[b++] == '-';
  // Empty or blank text and a lone sign end here, so "2-" fails on its second part.
  if (b == e) throw std::invalid_argument("Input string was not in a correct format.");
  long long n = 0;
  for (std::size_t i = b; i < e; ++i) {
    if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("Input string was not in a correct format.");
    n = n * 10 + (text[i] - '0');
    // Checked after each digit, so n cannot overflow however long the text is. The limit is one
    // above the maximum because 2147483648 is valid behind a minus sign; without one, the check
    // after the loop rejects it.
    if (n > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1) {
      throw std::overflow_error("Value was either too large or too small for an Int32.");
    }
  }
  if (negative) n = -n;
  if (n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min()) {
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  return static_cast<std::int32_t>(n);
}

}  // namespace

std::shared_ptr<TableRangedAttribute> TableRangedAttribute::ParseFromString(std::string_view text) {
  auto range = std::make_shared<TableRangedAttribute>();
  std::size_t hyphen = text.find('-');
  if (hyphen == std::string_view::npos) {
    range->MinValue = range->MaxValue = ParseInt(text);
  } else {
    range->MinValue = ParseInt(text.substr(0, hyphen));
    range->MaxValue = ParseInt(text.substr(hyphen + 1));
  }
  return range;
}

}  // namespace Torvane::CommonsEntity::GameSettings
