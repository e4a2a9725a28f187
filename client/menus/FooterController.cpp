/*
 * Binds the footer to the views history, so that a click on the back button and an Escape press
 * polled in Update both end in the same OnBack call.
 */
#include "menus/FooterController.h"

#include "menus/MenuContext.h"
#include "platform/Engine.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Menus {

Core::View::ViewModel FooterController::SampleModel() const { return MenuContext::CurrentViews(); }

void FooterController::OnBind() {
  Core::View::Views* views = Model().get();
  if (backButton != nullptr) backButton->Object().SetActive(views != nullptr && views->CanBack());
  if (views != nullptr) BindClick(backButton, [views] { views->OnBack(); });
  const auto* services = MenuContext::Current();
  if (versionText != nullptr && services != nullptr) versionText->SetText(services->BuildLine);
}

void FooterController::Update() {
  // A bound footer may still hold a null model, so both are tested before OnBack.
  if (!IsBound() || Model() == nullptr || !Host().GetInput().GetKeyDown(Platform::KeyCode::Escape)) return;
  Model()->OnBack();
}

FooterController::FooterController() = default;
FooterController::~FooterController() = default;

}  // namespace Torvane::Quarn::View::Menus
