#pragma once
// A position on the square map: column X (growing to the right) and row Y (growing downward).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::CoreGame {

struct Tile {
  // Maps are at most this many tiles wide and high; the factor of the hash.
  static constexpr std::int32_t maxMapSize = 100;
  // (-1, -1): the absence of a tile. Any tile with a negative coordinate IsNone, but only this
  // one equals None.
  static const Tile None;

  std::int32_t X = 0;
  std::int32_t Y = 0;

  constexpr Tile() = default;
  constexpr Tile(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

  // Euclidean distance, computed in double precision and truncated toward zero. Inline: the
  // bots ask it for every candidate of their nearest-first orders.
  std::int32_t Distance(const Tile& dest) const {
    const double dx = static_cast<double>(dest.X) - static_cast<double>(X);
    const double dy = static_cast<double>(dest.Y) - static_cast<double>(Y);
    return static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy));
  }

  // X * 100 + Y in 32-bit arithmetic; not unique beyond 100 rows ((1,0) and (0,100) collide).
  constexpr std::int32_t Hash() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(X) * 100u + static_cast<std::uint32_t>(Y));
  }
  constexpr std::int32_t GetHashCode() const { return Hash(); }
  constexpr bool IsNone() const { return X < 0 || Y < 0; }

  // Negative, 0 or positive as x.Hash is below, equal to or above y.Hash.
  static constexpr int SortComparer(const Tile& x, const Tile& y) {
    const std::int32_t a = x.Hash(), b = y.Hash();
    return a < b ? -1 : (a > b ? 1 : 0);
  }

  // "Tile {X},{Y}".
  std::string ToString() const;

  friend constexpr Tile operator+(const Tile& a, const Tile& b) { return Tile(a.X + b.X, a.Y + b.Y); }
  friend constexpr Tile operator-(const Tile& a, const Tile& b) { return Tile(a.X - b.X, a.Y - b.Y); }
  friend constexpr bool operator==(const Tile& a, const Tile& b) { return a.X == b.X && a.Y == b.Y; }
  bool Equals(const Tile& other) const { return *this == other; }

  template <class V>
  static void Reflect(V& v) {
    v.Field("X", &Tile::X);
    v.Field("Y", &Tile::Y);
  }
};
inline constexpr Tile Tile::None{-1, -1};

TORVANE_RECORD(Tile, void, "Torvane.CommonsEntity.CoreGame.Tile", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Common::IO::Serialize {
template <class K>
struct KeyCodec;
// A tile as the key of a JSON map: its text, "Tile 3,7".
template <>
struct KeyCodec<::Torvane::CommonsEntity::CoreGame::Tile> {
  static std::string ToKey(const ::Torvane::CommonsEntity::CoreGame::Tile& t) { return t.ToString(); }
  static ::Torvane::CommonsEntity::CoreGame::Tile FromKey(std::string_view text);
};
}  // namespace Common::IO::Serialize

template <>
struct std::hash<Torvane::CommonsEntity::CoreGame::Tile> {
  std::size_t operator()(const Torvane::CommonsEntity::CoreGame::Tile& t) const noexcept {
    // Both coordinates in full: the 32-bit Hash() collides beyond 100 rows.
    const std::uint64_t k = (std::uint64_t(std::uint32_t(t.X)) << 32) | std::uint32_t(t.Y);
    return static_cast<std::size_t>(k * 0x9E3779B97F4A7C15ull ^ (k >> 29));
  }
};
