/*
 * Keeps a canvas's RectTransform matched to the screen. Awake makes sure the RectTransform exists,
 * and enabling registers the canvas with the CanvasUpdater and sizes it at once through Refresh.
 * Only a root canvas in a screen-space mode is driven by the screen; a nested or world-space one
 * keeps its own layout.
 */
#include "platform_ui/Canvas.h"

#include "platform/Engine.h"
#include "platform_ui/CanvasScaler.h"
#include "platform_ui/CanvasUpdater.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI {

void Canvas::Awake() {
  if (Object().GetComponent<RectTransform>() == nullptr) Object().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Host().System<CanvasUpdater>().Add(*this);
  Refresh();
}

void Canvas::OnDisable() { Host().System<CanvasUpdater>().Remove(*this); }

bool Canvas::IsRootCanvas() const {
  const Transform* p = GetTransform().Parent();
  return p == nullptr || p->Object().GetComponentInParent<Canvas>() == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  // Climbs to the top without stopping at the first canvas found, so the outermost one wins.
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    if (const auto* c = t->Object().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

float Canvas::ScaleFactor() const {
  const auto* scaler = Object().GetComponent<CanvasScaler>();
  return scaler != nullptr ? scaler->ScaleFactor(Host().GetScreen()) : 1.0f;
}

const Camera* Canvas::EventCamera() const {
  if (Mode != RenderMode::WorldSpace) return nullptr;
  return WorldCamera != nullptr ? WorldCamera : Host().MainCamera();
}

Vector2 Canvas::Size() const {
  const auto* rt = Object().GetComponent<RectTransform>();
  return rt != nullptr ? rt->Size() : Vector2{};
}

void Canvas::Refresh() {
  auto* rt = Object().GetComponent<RectTransform>();
  if (rt == nullptr) return;
  if (Mode == RenderMode::WorldSpace || !IsRootCanvas()) {
    rt->StopDriving();
    return;
  }
  const Screen& screen = Host().GetScreen();
  const float scale = ScaleFactor();
  const float w = static_cast<float>(screen.Width);
  const float h = static_cast<float>(screen.Height);
  // On a 1920 x 1080 screen with scale 2 the canvas measures 960 x 540 units and is centred at
  // (960, 540) in pixels.
  rt->DriveAsRoot({w / scale, h / scale}, {w / 2, h / 2, 0}, scale);
}

}  // namespace Torvane::Platform::UI
