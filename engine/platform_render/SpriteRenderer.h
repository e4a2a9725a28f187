#pragma once
// A sprite in the 3D scene: a textured rectangle in its object's XY plane, centred on the
// object, `PixelsPerUnit` sprite pixels to a world unit, tinted and alpha-blended.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Platform::Render {

class SpriteRenderer : public Component {
 public:
  UI::SpriteRef Sprite;
  Platform::Color Colour = Platform::Color::White();
  float PixelsPerUnit = 100;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Torvane::Platform::Render
