#pragma once
// Small value records that the stored forms of components use for the engine's maths values
// (the engine layer below the records knows no record forms).
#include "data_keepers/serialize/Record.h"
#include "platform/Color.h"
#include "platform/Vector2.h"

namespace Torvane::Platform::Templates {

struct StoredVector2 {
  float x = 0, y = 0;
  constexpr StoredVector2() = default;
  constexpr StoredVector2(float xv, float yv) : x(xv), y(yv) {}
  constexpr StoredVector2(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: a stored form of the value
  constexpr Vector2 Get() const { return {x, y}; }
  template <class V>
  static void Reflect(V& v) {
    v.Field("x", &StoredVector2::x);
    v.Field("y", &StoredVector2::y);
  }
};
TORVANE_RECORD(StoredVector2, void, "Torvane.Platform.Templates.StoredVector2", "Torvane.Platform");

struct StoredColor {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr StoredColor() = default;
  constexpr StoredColor(Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}  // NOLINT: a stored form of the value
  constexpr Color Get() const { return {r, g, b, a}; }
  template <class V>
  static void Reflect(V& v) {
    v.Field("r", &StoredColor::r);
    v.Field("g", &StoredColor::g);
    v.Field("b", &StoredColor::b);
    v.Field("a", &StoredColor::a);
  }
};
TORVANE_RECORD(StoredColor, void, "Torvane.Platform.Templates.StoredColor", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
