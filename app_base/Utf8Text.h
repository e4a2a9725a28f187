#pragma once
// Reading UTF-8 text the way the text helpers count it: by code point, and by UTF-16 code unit
// wherever a length or a position counts characters.
#include <cstddef>
#include <cstdint>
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
};

}  // namespace Torvane::Core
