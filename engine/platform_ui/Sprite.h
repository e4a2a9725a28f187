#pragma once
// A sprite handle: a named picture of a known pixel size (the art itself is not loaded here).
#include <memory>
#include <string>
#include <utility>

#include "platform/Vector2.h"

namespace Torvane::Platform::UI {

// Edge widths in pixels that keep their size when a sliced image stretches (nine-slice).
struct SpriteBorder {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

struct Sprite {
  Sprite() = default;
  Sprite(std::string name, Vector2 size, SpriteBorder border = {})
      : Name(std::move(name)), Size(size), Border(border) {}

  std::string Name;
  Vector2 Size;
  SpriteBorder Border;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace Torvane::Platform::UI
