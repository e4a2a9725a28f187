/*
 * Gives both buttons of the popup one handler, which hides the popup through the current views and
 * does nothing while there are none.
 */
#include "menus/LandEmptyStatePopupView.h"

#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

LandEmptyStatePopupView::LandEmptyStatePopupView() = default;
LandEmptyStatePopupView::~LandEmptyStatePopupView() = default;

void LandEmptyStatePopupView::OnBind() {
  auto close = [] {
    if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Popup_LandEmptyStatePopup);
  };
  BindClick(actionButton, close);
  BindClick(backButton, close);
}

}  // namespace Torvane::Quarn::View::Menus
