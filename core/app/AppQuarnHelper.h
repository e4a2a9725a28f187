#pragma once
// The view toolkit's static state that the application core writes and reads: the main-thread
// record of the process start step, the active camera, the scene root and the pixel-density
// coefficient of the entry object's start-up step.
#include "platform/Engine.h"

namespace Torvane::Core {

class QuarnHelper {
 public:
  QuarnHelper() = delete;

  static constexpr float TargetPixelDensity = 195.0f;

  // Process start, before the first scene and before the logger is installed: records the
  // calling thread as the main thread and names it "Main" when it has no name.
  static void ProcessStart();
  static bool IsMainThread();

  static inline Platform::Camera* ActiveCamera = nullptr;
  static inline Platform::SceneObject* Root = nullptr;
  static inline float PixelDensityCoef = 1.0f;

  // The screen distance of the world points (0,0,0) and (1,0,0) through `camera` (or the
  // active camera), at least 0.1, divided by 195; 1.0 without any camera.
  static float GetPixelDensityCoef(const Platform::Camera* camera = nullptr);
};

}  // namespace Torvane::Core
