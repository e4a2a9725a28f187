#pragma once
// A canvas: the root of a tree of UI elements drawn together. Screen-space canvases are laid
// out in screen pixels divided by the scale of their CanvasScaler; elements of a canvas with a
// higher sorting order are drawn over (and hit before) those of a lower one. A canvas adds the
// RectTransform it needs.
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Vector2.h"

namespace Torvane::Platform::UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  int SortingOrder = 0;
  RenderMode Mode = RenderMode::ScreenSpaceOverlay;
  // The camera of camera-space and world-space canvases (null: the main camera).
  Camera* WorldCamera = nullptr;
  int TargetDisplay = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsRootCanvas() const;
  const Canvas& RootCanvas() const;
  float ScaleFactor() const;
  // The camera that maps this canvas's points to the screen; null for screen-space canvases,
  // whose world units are screen pixels.
  const Camera* EventCamera() const;
  // The size of the canvas in its own units.
  Vector2 Size() const;
  // Sizes and places a root screen-space canvas for the current screen.
  void Refresh();
};

}  // namespace Torvane::Platform::UI
