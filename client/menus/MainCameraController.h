#pragma once
// The main menu's camera: the object that stands for the engine's main camera in the menus. While
// the object is active the engine draws the 3D scene through its main camera; hidden (the intro
// hides it until its start), the screen shows the interface alone. The one controller that lives
// is `Instance`.
#include "platform/Component.h"

namespace Torvane::Quarn::View::Menus {

class MainCameraController final : public Platform::Component {
 public:
  // The controller made last and not yet destroyed, or null.
  static inline MainCameraController* Instance = nullptr;

  MainCameraController();
  ~MainCameraController() override;

  void Show();
  void Hide();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Torvane::Quarn::View::Menus
