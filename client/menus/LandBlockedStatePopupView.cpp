/*
 * Binds the buttons of two small popups: all of them close their popup, except the blocked land's
 * action, which has an empty handler.
 */
#include "menus/LandBlockedStatePopupView.h"

#include "match_hud/HudView.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

namespace {

// The handler keeps the popup's type and looks up the views when clicked, so binding works before
// any views exist.
std::function<void()> Closing(Core::View::ViewType type) {
  return [type] {
    if (auto* views = Core::View::Views::Current()) views->Hide(type);
  };
}

}  // namespace

LandBlockedStatePopupView::LandBlockedStatePopupView() = default;
LandBlockedStatePopupView::~LandBlockedStatePopupView() = default;

void LandBlockedStatePopupView::OnBind() {
  BindClick(actionButton, [] {});
  BindClick(backButton, Closing(Core::View::ViewType::Popup_LandBlockedStatePopup));
}

NoRaidUnitsInDeckPopupView::NoRaidUnitsInDeckPopupView() = default;
NoRaidUnitsInDeckPopupView::~NoRaidUnitsInDeckPopupView() = default;

Core::View::ViewModel NoRaidUnitsInDeckPopupView::SampleModel() const {
  // The model is a plain pointer, so the sample is the idle match's address and owns nothing.
  return Core::View::ViewModel::Value(&Game::Ui::HudView::IdleMatch());
}

void NoRaidUnitsInDeckPopupView::OnBind() {
  BindClick(shopButton, Closing(Core::View::ViewType::Popup_NoRaidUnitsInDeckPopup));
  BindClick(backButton, Closing(Core::View::ViewType::Popup_NoRaidUnitsInDeckPopup));
}

}  // namespace Torvane::Quarn::View::Menus
