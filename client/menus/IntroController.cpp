#include "menus/IntroController.h"

#include "menus/MenuContext.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

Core::View::ViewModel IntroController::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void IntroController::OnBind() {
  BindClick(startButton, [this] { OnStartClick(); });
}

void IntroController::OnStartClick() {
  // Kept before the hide: hiding unbinds this view.
  const auto* services = MenuContext::Current();
  const auto next = services != nullptr ? services->IntroShown : nullptr;
  if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Menu_IntroScreen);
  if (next) next();
}

IntroController::IntroController() = default;
IntroController::~IntroController() = default;

}  // namespace Torvane::Quarn::View::Menus
