/*
 * Writes a tile as text and reads that text back as a map key, accepting only the exact form
 * ToString produces or numbers from_chars also takes.
 */
#include "model/state/Tile.h"

#include <charconv>
#include <stdexcept>

namespace Torvane::CommonsEntity::CoreGame {

std::string Tile::ToString() const { return "Tile " + std::to_string(X) + "," + std::to_string(Y); }

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Common::IO::Serialize {

::Torvane::CommonsEntity::CoreGame::Tile KeyCodec<::Torvane::CommonsEntity::CoreGame::Tile>::FromKey(
    std::string_view text) {
  // "Tile {X},{Y}"
  auto fail = [&]() -> ::Torvane::CommonsEntity::CoreGame::Tile {
    throw std::invalid_argument("key \"" + std::string(text) + "\" is not a tile");
  };
  constexpr std::string_view prefix = "Tile ";
  // substr shortens itself on a short text, so this also rejects keys shorter than the prefix.
  if (text.substr(0, prefix.size()) != prefix) return fail();
  const char* p = text.data() + prefix.size();
  const char* end = text.data() + text.size();
  std::int32_t x = 0, y = 0;
  auto rx = std::from_chars(p, end, x);
  // The end test must precede the dereference. Numbers beyond 32 bits fail through ec.
  if (rx.ec != std::errc() || rx.ptr == end || *rx.ptr != ',') return fail();
  auto ry = std::from_chars(rx.ptr + 1, end, y);
  // Rejects trailing characters, such as "Tile 3,7x".
  if (ry.ec != std::errc() || ry.ptr != end) return fail();
  return ::Torvane::CommonsEntity::CoreGame::Tile(x, y);
}

}  // namespace Common::IO::Serialize
