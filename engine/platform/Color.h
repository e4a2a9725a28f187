#pragma once
// An RGBA colour with float channels in [0, 1].
#include <optional>
#include <string_view>

namespace Torvane::Platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float rv, float gv, float bv, float av = 1) : r(rv), g(gv), b(bv), a(av) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // "#RRGGBB" or "#RRGGBBAA" (hex, either case); nothing for any other text.
  static std::optional<Color> FromHtml(std::string_view text);

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Torvane::Platform
