#pragma once
// Scales a root canvas with the screen: its elements are laid out at the reference resolution
// and the whole canvas is scaled to the screen.
#include "platform/Component.h"
#include "platform/Screen.h"
#include "platform/Vector2.h"

namespace Torvane::Platform::UI {

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
 public:
  Vector2 ReferenceResolution{800, 600};
  ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0: match the width, 1: the height, between: a logarithmic blend of both.
  float MatchWidthOrHeight = 0;

  float ScaleFactor(const Screen& screen) const;
};

}  // namespace Torvane::Platform::UI
