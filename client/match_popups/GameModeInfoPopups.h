#pragma once
// The two game-mode explanations of the match set-up screen (Popup_MultiplayerGameModeInfoPopup,
// Popup_SingleGameModeInfoPopup): a card with the mode's text and an OK button that closes it.
// The model is a flag that carries no meaning.
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Popups {

#define TORVANE_GAME_MODE_INFO_POPUP_VIEW_LINKS(L) L(Platform::UI::Button, okButton)

// One card design for both modes: the view type the OK button closes is the class's.
template <Core::View::ViewType Type>
class GameModeInfoPopupView : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_GAME_MODE_INFO_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

 protected:
  void OnBind() override;
};

class MultiplayerGameModeInfoPopupView final : public GameModeInfoPopupView<Core::View::ViewType::Popup_MultiplayerGameModeInfoPopup> {};
class SingleGameModeInfoPopupView final : public GameModeInfoPopupView<Core::View::ViewType::Popup_SingleGameModeInfoPopup> {};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(MultiplayerGameModeInfoPopupViewData, MultiplayerGameModeInfoPopupView, TORVANE_GAME_MODE_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.MultiplayerGameModeInfoPopupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(SingleGameModeInfoPopupViewData, SingleGameModeInfoPopupView, TORVANE_GAME_MODE_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.SingleGameModeInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
