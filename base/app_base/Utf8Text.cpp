/*
 * Decodes and encodes UTF-8 through a byte index that the reading methods advance for their
 * caller. NextCodePoint goes by bit patterns alone; NextWellFormed calls it, then rejects results
 * the standard forbids, and the checking and replacing loops rely on that. Each read moves the
 * index at least one byte, so the loops end on malformed input too. The index must lie inside the
 * text on entry.
 */
#include "app_base/Utf8Text.h"

namespace Torvane::Core {

std::uint32_t Utf8Text::NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // The bound is tested before the byte is read, so a sequence cut off at the end of the text is
  // never read past it.
  const auto follows = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xC0u) == 0x80u; };
  const unsigned char b = byte(i);
  if (b >= 0xF0 && b < 0xF8 && follows(i + 1) && follows(i + 2) && follows(i + 3)) {
    const std::uint32_t cp = ((b & 0x07u) << 18) | ((byte(i + 1) & 0x3Fu) << 12) | ((byte(i + 2) & 0x3Fu) << 6) |
                             (byte(i + 3) & 0x3Fu);
    i += 4;
    return cp;
  }
  if (b >= 0xE0 && b < 0xF0 && follows(i + 1) && follows(i + 2)) {
    const std::uint32_t cp = ((b & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
    i += 3;
    return cp;
  }
  if (b >= 0xC0 && b < 0xE0 && follows(i + 1)) {
    const std::uint32_t cp = ((b & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
    i += 2;
    return cp;
  }
  // ASCII lands here, as do stray continuation bytes and lead bytes without their followers.
  i += 1;
  return b;
}

std::size_t Utf8Text::Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) units += NextCodePoint(text, i) >= 0x10000 ? 2 : 1;
  return units;
}

std::optional<std::uint32_t> Utf8Text::NextWellFormed(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  const std::uint32_t cp = NextCodePoint(text, i);
  const std::size_t length = i - start;
  // The bytes C0 80 decode to 0 with length 2 and fail here, as does a lone byte of 0x80 or above.
  const bool shortest = (length == 1 && cp < 0x80) || (length == 2 && cp >= 0x80) || (length == 3 && cp >= 0x800) ||
                        (length == 4 && cp >= 0x10000);
  if (shortest && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) return cp;
  // Steps back to just one byte past the start, so the surrogate ED A0 80 counts as three
  // ill-formed bytes, not one.
  i = start + 1;
  return std::nullopt;
}

bool Utf8Text::IsWellFormed(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (!NextWellFormed(text, i)) return false;
  return true;
}

void Utf8Text::Append(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8Text::WithReplacements(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) Append(out, NextWellFormed(text, i).value_or(0xFFFD));
  return out;
}

}  // namespace Torvane::Core
