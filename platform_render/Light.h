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
  // Kept for the callers that set it; the window draws no shadows.
  LightShadows Shadows = LightShadows::None;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Torvane::Platform::Render
