/*
 * Records the main thread and turns the on-screen length of one world unit into a density factor.
 */
#include "app/AppQuarnHelper.h"

#include <cmath>

#include "platform/MainThread.h"

namespace Torvane::Core {

void QuarnHelper::ProcessStart() {
  Platform::MainThread::Record();
  if (Platform::CurrentThreadName().empty()) Platform::SetCurrentThreadName("Main");
}

bool QuarnHelper::IsMainThread() { return Platform::MainThread::IsCurrent(); }

float QuarnHelper::GetPixelDensityCoef(const Platform::Camera* camera) {
  if (camera == nullptr) camera = ActiveCamera;
  if (camera == nullptr) return 1.0f;
  const float a = camera->WorldToScreenPoint({0, 0, 0}).x;
  const float b = camera->WorldToScreenPoint({1, 0, 0}).x;
  float density = std::fabs(b - a);
  // The negated test also catches NaN, which a plain "less than" would let through. Screen x
  // values 400 and 595 give 195 / 195 = 1.0.
  if (!(density > 0.1f)) density = 0.1f;
  return density / TargetPixelDensity;
}

}  // namespace Torvane::Core
