/*
 * Binds the notice's quit button and carries out the way back to the main menu. Quit() works on
 * the current match and the current views, and goes on if either is absent.
 */
#include "match_popups/NoPlayersJoinedPopupView.h"

#include "match_client/CorePlay.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewLayer;
using Core::View::ViewType;

void NoPlayersJoinedPopupView::OnBind() { BindClick(quitButton, [this] { Quit(); }); }

void NoPlayersJoinedPopupView::Quit() {
  HideView(ViewType::Popup_NoPlayersJoinedPopup);
  // QuitGame() is called just for a match still playing; without one, the move to the menu goes on
  // all the same.
  if (auto* play = PopupContext::Play(); play != nullptr && play->Playing.Get()) play->QuitGame();
  if (auto* views = Core::View::Views::Current()) {
    views->ClearHistory();
    // The menu state is the main menu's model by the view-type rule.
    views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
  }
}

}  // namespace Torvane::Quarn::View::Popups
