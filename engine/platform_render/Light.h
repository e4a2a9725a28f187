#pragma once
// A directional light shining along its object's forward (+Z) axis.
#include "platform/Color.h"
#include "platform/Component.h"

namespace Torvane::Platform::Render {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  Platform::Color Colour = Platform::Color::White();
  float Intensity = 1;
  // Whether it casts shadows, hard- or soft-edged (soft ones need ShadowQuality::High).
  LightShadows Shadows = LightShadows::None;
  // How dark a shadow is: 0 none, 1 black.
  float ShadowStrength = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Torvane::Platform::Render
