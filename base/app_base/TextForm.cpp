/*
 * Turns a float or double into text by taking the shortest scientific digits from std::to_chars,
 * then placing the decimal point or exponent itself.
 */
#include "app_base/TextForm.h"

#include <array>
#include <cstdlib>

namespace Torvane::Core {

namespace {
// Shortest round-trip digits and decimal exponent of a finite non-zero value.
template <class F>
std::string GeneralText(F value) {
  // These values return early because the parsing below needs an 'e' and a real exponent.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::array<char, 64> buf{};
  // The value keeps its own type here: 0.1f yields 1e-01, while widened to double it would yield
  // many more digits.
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
  (void)ec;
  std::string sci(buf.data(), end);  // "-d.ddde+XX"
  const auto epos = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + epos + 1);
  std::string mantissa = sci.substr(0, epos);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  std::string out = negative ? "-" : "";
  if (exponent > -5 && exponent < 15) {
    // 0.00012 has digits "12" and exponent -4, so three zeros follow the point.
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
      // 1500 has digits "15" and exponent 3, so two zeros are appended.
      out += digits;
      out.append(static_cast<std::size_t>(exponent + 1 - static_cast<int>(digits.size())), '0');
    } else {
      // 12.5 has digits "125" and exponent 1, so two digits precede the point.
      out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
      out += '.';
      out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  // 1.5e-7 becomes "1.5E-07".
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}
}  // namespace

std::string DoubleToText(double value) { return GeneralText(value); }
std::string FloatToText(float value) { return GeneralText(value); }

}  // namespace Torvane::Core
