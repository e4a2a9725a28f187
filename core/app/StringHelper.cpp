/*
 * Builds and inspects UTF-8 text while counting lengths and positions in UTF-16 code units, which
 * Utf8Text converts. StringWithPrefix and IntToStringWithSeparator assemble their result in the
 * one static builder that Get empties, then return a copy of it. The list functions append to a
 * builder supplied by the caller and decide about separators from what it already contains.
 * Pointer parameters may be null, and each function gives that case a defined answer.
 */
#include "app/StringHelper.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "app_base/Utf8Text.h"

namespace Torvane::Core {

namespace {
// The simple upper-case mapping of a code point, independent of the process locale.
std::uint32_t UpperInvariant(std::uint32_t cp) {
  // Created once and kept for the life of the process. If the locale can't be made, only a to z
  // are mapped and other code points compare as they are.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (cp < 0x80 || utf8 == static_cast<locale_t>(nullptr)) return (cp >= 'a' && cp <= 'z') ? cp - 'a' + 'A' : cp;
  return static_cast<std::uint32_t>(towupper_l(static_cast<wint_t>(cp), utf8));
}
}  // namespace

std::int32_t StringHelper::Hash(int& nullKeyIndex, char16_t separator, std::string_view key0, std::string_view key1,
                                std::string_view key2, std::string_view key3, std::string_view key4) {
  const std::array<std::string_view, 5> keys{key0, key1, key2, key3, key4};
  std::int32_t h = 0;
  for (int i = 0; i < 5; ++i) {
    if (keys[static_cast<std::size_t>(i)].data() == nullptr) {
      nullKeyIndex = i;
      return h;
    }
    // The first key gets no separator. For "a" and "b" with '_': 97, then 31 * 97 + 95 = 3102,
    // then 31 * 3102 + 98 = 96260, the same as hashing "a_b". While h is still 0, as after an
    // empty first key, the separator is left out.
    h = Hash(keys[static_cast<std::size_t>(i)], i == 0 ? char16_t(0) : separator, h);
  }
  nullKeyIndex = -1;
  return h;
}

std::int32_t StringHelper::Hash(char16_t separator, std::string_view key0, std::string_view key1,
                                std::string_view key2, std::string_view key3, std::string_view key4) {
  int ignored = 0;
  return Hash(ignored, separator, key0, key1, key2, key3, key4);
}

// Every caller gets the same string, so a second call wipes the text of the first. Arguments that
// view this builder must not be passed to functions that call Get themselves.
std::string& StringHelper::Get() {
  static std::string builder = [] {
    std::string b;
    b.reserve(50);
    return b;
  }();
  builder.clear();
  return builder;
}

std::string StringHelper::IntToString(std::int32_t value) {
  // Filled on the first call; values from 0 to 255 are then copied from the table instead of being
  // formatted again.
  static const std::array<std::string, IntMaxToString> cache = [] {
    std::array<std::string, IntMaxToString> texts;
    for (int i = 0; i < IntMaxToString; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(i);
    return texts;
  }();
  if (value >= 0 && value < IntMaxToString) return cache[static_cast<std::size_t>(value)];
  return std::to_string(value);
}

std::string StringHelper::NotificationString(std::int32_t count, std::string_view oneCountIndicator) {
  // Zero and negative counts also give the indicator. 2 to 9 are shown as they are, and 10 gives
  // "9+".
  if (count < 2) return std::string(oneCountIndicator);
  if (count > 9) return "9+";
  return IntToString(count);
}

std::string StringHelper::StringWithPrefix(std::string_view text, char prefix, int length) {
  const std::size_t units = Utf8Text::Utf16Length(text);  // the length counts characters, not bytes
  // The negative check must come first, since the cast would turn a negative length into a huge
  // one. Text that is already long enough is returned whole, never cut.
  if (length < 0 || units >= static_cast<std::size_t>(length)) return std::string(text);
  std::string& b = Get();
  b.append(static_cast<std::size_t>(length) - units, prefix);
  b += text;
  return b;
}

std::string StringHelper::IntToStringWithSeparator(std::int64_t value, int chunkSize, char separator) {
  std::string& b = Get();
  b += std::to_string(value);
  // Works from the right, so an insertion doesn't shift the places still to come. 1234567 with
  // chunks of 3 has 7 characters: p = 4 gives "1234,567", p = 1 gives "1,234,567", and p = -2 ends
  // the loop. A chunk size of zero or less leaves the number ungrouped.
  for (long p = static_cast<long>(b.size()) - chunkSize; chunkSize > 0 && p >= 1; p -= chunkSize) {
    b.insert(static_cast<std::size_t>(p), 1, separator);
  }
  return b;
}

bool StringHelper::ContainsPart(const std::vector<std::string>* texts, std::string_view part) {
  if (texts == nullptr) return false;
  for (const std::string& t : *texts) {
    // Empty elements are skipped, so even an empty part matches only when some element has text.
    if (!t.empty() && t.find(part) != std::string::npos) return true;
  }
  return false;
}

bool StringHelper::EndsWith(const std::vector<std::string>* texts, std::string_view part, std::string& result) {
  result.clear();
  if (texts == nullptr) return false;
  for (const std::string& t : *texts) {
    // The first match in list order wins; without one, result stays empty.
    if (!t.empty() && t.ends_with(part)) {
      result = t;
      return true;
    }
  }
  return false;
}

bool StringHelper::StartsWith(const std::string* text, std::string_view prefix) {
  return text != nullptr && text->starts_with(prefix);
}

bool StringHelper::EqualsIgnoreCase(const std::string* a, const std::string* b) {
  if (a == nullptr || b == nullptr) return a == b;
  // Character by character through the upper-case mapping; the byte lengths may differ (the
  // dotless i and I, for instance).
  std::size_t i = 0, j = 0;
  while (i < a->size() && j < b->size()) {
    if (UpperInvariant(Utf8Text::NextCodePoint(*a, i)) != UpperInvariant(Utf8Text::NextCodePoint(*b, j))) return false;
  }
  // Both texts must be used up; otherwise one is merely the beginning of the other.
  return i == a->size() && j == b->size();
}

int StringHelper::IndexOf(const std::string* source, std::string_view find) {
  if (source == nullptr) return -1;
  const auto pos = source->find(find);
  if (pos == std::string::npos) return -1;
  // find answers a byte offset, which is converted by measuring the text before it: "a" in "éa" is
  // at byte 2 but position 1.
  return static_cast<int>(Utf8Text::Utf16Length(std::string_view(*source).substr(0, pos)));  // in characters
}

std::string StringHelper::FloatToString(float value, int floatingPoints) {
  if (floatingPoints < 0 || floatingPoints > 3) throw std::out_of_range("Index was outside the bounds of the array.");
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The number formats see a float as its seven significant digits (correctly rounded from the
  // binary value) and round those half away from zero at the last decimal shown: 2.5 gives "3",
  // 0.125 gives "0.13", 1.005 gives "1.01".
  char sci[32];
  std::snprintf(sci, sizeof sci, "%.6e", static_cast<double>(std::fabs(value)));  // "d.dddddde+XX"
  // Skips the point at sci[1] to join the seven digits; the exponent with its sign starts at
  // sci[9]. 12.5 prints as "1.250000e+01", so the mantissa is "1250000" and pointAt is 2; with one
  // decimal, kept is 3 and the digits are "125".
  const std::string mantissa = std::string(1, sci[0]) + std::string(sci + 2, 6);
  const int pointAt = std::atoi(sci + 9) + 1;  // digits of the mantissa before the decimal point
  const int kept = pointAt + floatingPoints;     // digits of the mantissa that are shown
  std::string digits;
  if (kept >= static_cast<int>(mantissa.size())) {
    digits = mantissa + std::string(static_cast<std::size_t>(kept) - mantissa.size(), '0');
  } else if (kept >= 0) {
    digits = mantissa.substr(0, static_cast<std::size_t>(kept));
    // With kept at 0 the first digit alone decides: 0.5 without decimals carries into an empty
    // string and gives "1", while 0.04 with one decimal gives "0.0". A negative kept skips
    // rounding, as the value is too small to show.
    if (mantissa[static_cast<std::size_t>(kept)] >= '5') {
      int k = kept - 1;
      // Carries through nines. 9.96 with one decimal keeps "99", and the following 6 turns it into
      // "00" with a new leading 1, so "100" becomes "10.0".
      for (; k >= 0 && digits[static_cast<std::size_t>(k)] == '9'; --k) digits[static_cast<std::size_t>(k)] = '0';
      if (k >= 0) {
        ++digits[static_cast<std::size_t>(k)];
      } else {
        digits.insert(digits.begin(), '1');
      }
    }
  }
  // `digits` is the shown value times 10^floatingPoints; at least one digit before the point.
  const auto decimals = static_cast<std::size_t>(floatingPoints);
  // Pads small values so that a digit stands before the point: 0.05 with two decimals has the
  // digits "5", which become "005" and then "0.05".
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  const std::size_t intEnd = digits.size() - decimals;
  std::string out = value < 0 && firstNonZero != std::string::npos ? "-" : "";  // no "-0"
  // The limit intEnd - 1 keeps the last digit before the point, also when all digits are zero and
  // firstNonZero is npos.
  out.append(digits, std::min(firstNonZero, intEnd - 1), std::string::npos);
  if (decimals > 0) out.insert(out.size() - decimals, 1, '.');
  return out;
}

std::unique_ptr<std::istream> StringHelper::GetStream(std::string_view text) {
  if (text.empty()) return nullptr;
  return std::make_unique<std::istringstream>(std::string(text));
}

std::string StringHelper::GetString(std::istream* stream) {
  if (stream == nullptr) return {};
  return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

void StringHelper::ElementSeparator(std::string& builder) {
  // A '[' at the end means that the list has just been opened, so its first element gets no
  // separator.
  if (!builder.empty() && builder.back() != '[') builder += DefaultSeparator;
}

bool StringHelper::IsDigitsOnly(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  // An empty text counts as digits only.
  return true;
}

void StringHelper::AppendProperties(std::string& builder, const std::vector<std::string>& namesAndValues) {
  BeginList(builder);
  // A last name without a value is left out.
  for (std::size_t i = 0; i + 1 < namesAndValues.size(); i += 2) {
    ElementSeparator(builder);
    builder += namesAndValues[i];
    builder += '=';
    builder += namesAndValues[i + 1];
  }
  EndList(builder);
}

std::optional<int> StringHelper::HexToInt(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

void StringHelper::AppendWithSeparator(std::string& builder, std::string_view value, std::string_view separator) {
  if (!builder.empty()) builder += separator;
  builder += value;
}

}  // namespace Torvane::Core
