#include "platform_ui/WorldCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

float WorldCanvas::ScaleAt(float depth) const {
  float s = Scale;
  if (DistanceFactor != 0 && ReferenceDistance > 0) {
    s *= std::pow(std::max(depth, 1e-3f) / ReferenceDistance, DistanceFactor);
  }
  return std::clamp(s, MinScale, std::max(MinScale, MaxScale));
}

void WorldCanvas::LateUpdate() {
  auto* canvas = Object().GetComponent<Canvas>();
  const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
  if (camera == nullptr) return;
  // A canvas switched to world space this frame is still sized as the screen until the layout
  // step; it stops now, so that step does not undo the scale set here.
  if (const auto* rt = Object().GetComponent<RectTransform>(); rt != nullptr && rt->IsDrivenRoot()) canvas->Refresh();
  Transform& t = GetTransform();
  if (FaceCamera) t.SetRotation(camera->Rotation);
  const float depth = Vector3::Dot(t.Position() - camera->Position, camera->Rotation * Vector3::Forward());
  const float s = camera->Orthographic ? std::clamp(Scale, MinScale, std::max(MinScale, MaxScale)) : ScaleAt(depth);
  t.SetLocalScale({s, s, s});
}

}  // namespace Torvane::Platform::UI
