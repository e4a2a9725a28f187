#pragma once
// The notice that the server closed the player's new room because nobody joined
// (Popup_NoPlayersJoinedPopup): quit leaves the match for the main menu.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Popups {

#define TORVANE_NO_PLAYERS_JOINED_POPUP_VIEW_LINKS(L) L(Platform::UI::Button, quitButton)

// The model is a flag that carries no meaning (the match's opener passes true).
class NoPlayersJoinedPopupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<bool>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_NO_PLAYERS_JOINED_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<bool>(true)); }
  void Quit();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(NoPlayersJoinedPopupViewData, NoPlayersJoinedPopupView, TORVANE_NO_PLAYERS_JOINED_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.NoPlayersJoinedPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
