/*
 * Tells the player which fortress level opens the next land and offers a way to the fortress
 * screen. Binding writes the message, then wires both buttons, which look up the current view
 * manager when clicked.
 */
#include "match_popups/ToFortressPopupView.h"

#include "match_popups/BuildingPopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

Core::View::ViewModel ToFortressPopupView::SampleModel() const {
  // Static because the model is a bare pointer, which must stay valid after this returns.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void ToFortressPopupView::OnBind() {
  if (const auto* buildings = BuildingPopupContext::Buildings()) {
    // No level adds a land: the message names none (the adapter logs it).
    const auto level = buildings->GetNextLandUnlockFortressLevel();
    // The level counts from zero while the text counts from one: a stored 2 is shown as 3.
    SetText(messageLabel, level ? BuildingFormat("TXT_PLACE_YOUR_LANDS_MSG", std::to_string(*level + 1)) : std::string());
  }
  BindClick(closeButton, [] {
    if (auto* views = Core::View::Views::Current()) views->Hide(ViewType::Popup_ToFortressPopup);
  });
  Core::Adapters::Menu* menu = Model();
  // Captures the menu pointer itself, so the click needs neither this view nor its model.
  BindClick(toFortressButton, [menu] {
    auto* views = Core::View::Views::Current();
    if (views == nullptr) return;
    views->Hide(ViewType::Popup_ToFortressPopup);
    views->Show(ViewType::Menu_FortressScreen, Core::View::ViewModel::Value(menu), Core::View::ViewLayer::Main, true);
  });
}

ToFortressPopupView::ToFortressPopupView() = default;
ToFortressPopupView::~ToFortressPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
