#pragma once
// The intro's backdrop as depth layers that slide past one another: the evening sky with its sun,
// far mountains, the green hills with a village, and dark fields with trees in front. Each layer
// but the sky is transparent above its ridge, so the ones behind show through.
#include <array>

#include "Canvas.h"

namespace Torvane::GameIcons {

enum class IntroLayer { Sky, Mountains, Hills, Fields };

// The layers from the back to the front, with the file names the intro's template loads
// ("intro/<name>").
struct IntroLayerFile {
  IntroLayer Layer;
  const char* Name;
};
inline constexpr std::array<IntroLayerFile, 4> kIntroLayers{
    {{IntroLayer::Sky, "sky"}, {IntroLayer::Mountains, "mountains"}, {IntroLayer::Hills, "hills"}, {IntroLayer::Fields, "fields"}}};

Canvas DrawIntroLayer(IntroLayer layer, int width, int height);

}  // namespace Torvane::GameIcons
