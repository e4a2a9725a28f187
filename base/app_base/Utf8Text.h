#pragma once
// Reading UTF-8 text the way the text helpers count it: by code point, and by UTF-16 code unit
// wherever a length or a position counts characters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Torvane::Core {

class Utf8Text {
 public:
  Utf8Text() = delete;

  // The code point at byte `i`, which is advanced past it. A byte that does not start a
  // well-formed sequence stands for itself.
  static std::uint32_t NextCodePoint(std::string_view text, std::size_t& i);
  // The length in UTF-16 code units (a code point above U+FFFF counts two).
  static std::size_t Utf16Length(std::string_view text);
  // The code point of the well-formed sequence at byte `i` (shortest form, no surrogate, at most
  // U+10FFFF), `i` advanced past it; none for an ill-formed byte, `i` advanced past that byte.
  static std::optional<std::uint32_t> NextWellFormed(std::string_view text, std::size_t& i);
  static bool IsWellFormed(std::string_view text);
  // The text with every ill-formed byte replaced by U+FFFD: always well-formed UTF-8.
  static std::string WithReplacements(std::string_view text);
  static void Append(std::string& out, std::uint32_t codePoint);
};

}  // namespace Torvane::Core
