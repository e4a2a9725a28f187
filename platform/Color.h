#pragma once
// The engine's RGBA colour, each channel a float from 0 to 1.

namespace Torvane::Platform {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Torvane::Platform
