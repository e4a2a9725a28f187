#pragma once
// The in-match menu: settings, quit the match, back; Escape closes it.
#include <string>
#include <vector>

#include "match_client/CorePlay.h"
#include "model/state/Tile.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Popups {

#define TORVANE_MENU_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, settingsButton) \
  L(Platform::UI::Button, quitGameButton) \
  L(Platform::UI::Button, backButton)
// The in-match menu. Its model is the running match (the game gives it as the menu's default
// model when the match screen opens it with none).
class MenuPopupView final : public Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  MenuPopupView();
  ~MenuPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_MENU_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  void Update() override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(MenuPopupViewData, MenuPopupView, TORVANE_MENU_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.MenuPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
