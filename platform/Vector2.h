#pragma once
// The engine's 2D vector.

namespace Torvane::Platform {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace Torvane::Platform
