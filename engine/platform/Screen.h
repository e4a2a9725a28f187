#pragma once
#include <cstdint>

namespace Torvane::Platform {

enum class ScreenOrientation : std::int32_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// Screen metrics as the host reports them.
struct Screen {
  int Width = 1080;
  int Height = 1920;
  float Dpi = 0;  // 0: unknown
  ScreenOrientation Orientation = ScreenOrientation::Portrait;
  // The operating system's automatic-rotation setting.
  bool AutoRotation = false;
};

}  // namespace Torvane::Platform
