#include "menus/MainCameraController.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Torvane::Quarn::View::Menus {

MainCameraController::MainCameraController() = default;
MainCameraController::~MainCameraController() {
  if (Instance == this) Instance = nullptr;
}

void MainCameraController::Awake() { Instance = this; }

void MainCameraController::Show() { Object().SetActive(true); }
void MainCameraController::Hide() { Object().SetActive(false); }

// Back on, the camera takes the screen's size again: the window may have changed while it was off.
void MainCameraController::OnEnable() {
  Platform::Engine& engine = Host();
  engine.SetMainCameraPresent(true);
  if (Platform::Camera* camera = engine.MainCamera(); camera != nullptr && engine.GetScreen().Width > 0) {
    camera->ScreenWidth = static_cast<float>(engine.GetScreen().Width);
    camera->ScreenHeight = static_cast<float>(engine.GetScreen().Height);
  }
}

void MainCameraController::OnDisable() { Host().SetMainCameraPresent(false); }

}  // namespace Torvane::Quarn::View::Menus
