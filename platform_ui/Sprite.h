#pragma once
// A sprite handle: a named picture of a known pixel size (the art itself is not loaded here).
#include <memory>
#include <string>

#include "platform/Vector2.h"

namespace Torvane::Platform::UI {

struct Sprite {
  std::string Name;
  Vector2 Size;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace Torvane::Platform::UI
