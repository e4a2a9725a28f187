#include "menus/IntroController.h"

#include "menus/MainCameraController.h"
#include "menus/MenuContext.h"
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/Settings.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/utils/GraphicsQualityDeterminer.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

Core::View::ViewModel IntroController::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void IntroController::OnBind() {
  started_ = false;
  // The intro is drawn alone: the menus' 3D scene waits behind it until the start.
  if (MainCameraController::Instance != nullptr) MainCameraController::Instance->Hide();
  BindClick(startButton, [this] { OnStartClick(); });
}

void IntroController::OnStartClick() {
  // The button and the animation's end both start; so may a second press before the intro is
  // gone (the tracking question can keep it up): the game starts once.
  if (started_) return;
  started_ = true;
  const auto* services = MenuContext::Current();
  // A new player starts on the medium display quality.
  if (services != nullptr && services->Settings != nullptr) {
    using Meta::Files::DisplayingQuality;
    Utils::GraphicsQualityDeterminer<DisplayingQuality>(services->Settings->Quality, {}, DisplayingQuality::Medium).SetQuality();
  }
  // Kept before the hide: hiding unbinds this view.
  auto next = [next = services != nullptr ? services->IntroShown : nullptr] {
    if (MainCameraController::Instance != nullptr) MainCameraController::Instance->Show();
    if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Menu_IntroScreen);
    if (next) next();
  };
  // The tracking permission's question comes first where the platform asks one.
  if (services != nullptr && services->LobbyPopups != nullptr)
    services->LobbyPopups->ShowIdfaPopup(next);
  else
    next();
}

IntroController::IntroController() = default;
IntroController::~IntroController() = default;

}  // namespace Torvane::Quarn::View::Menus
