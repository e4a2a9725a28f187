#pragma once
// A colour that multiplies the colours of every element below it (its own object's included),
// so one setting gives a whole indicator a player's colour. Nested groups multiply.
#include "platform/Color.h"
#include "platform/Component.h"

namespace Torvane::Platform::UI {

class TintGroup : public Component {
 public:
  Platform::Color Tint = Platform::Color::White();

  // The product of the tints of the enabled groups enclosing `object`.
  static Platform::Color TintAt(const SceneObject& object);
};

}  // namespace Torvane::Platform::UI
