#pragma once
// Text at a point of the 3D scene, facing the screen and centred on its object's position;
// `CharacterSize` is the line height in world units, so it shrinks with distance. It is drawn
// over the 3D scene (never hidden by meshes) and under the canvases. Its object's turn about the
// z axis turns the line on the screen (counterclockwise), about its centre. A sprite tag in the
// text (<sprite name="coin">) draws that texture as a square of the line's height, tinted by
// `Colour`.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Torvane::Platform::Render {

class WorldText : public Component {
 public:
  std::string Text;
  Platform::Color Colour = Platform::Color::White();
  float CharacterSize = 0.3f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Torvane::Platform::Render
