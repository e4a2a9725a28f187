#pragma once
// The player's rank place (Popup_PlayerRankInfoPopup), opened by the top bar's rating button: the
// 1-based place of the rank the player's rating stands in, or the error title when the meta
// settings hold no rank list. The close button hides it.
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class Menu;
}
namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_PLAYER_RANK_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, playerRankLabel)            \
  L(Platform::UI::Button, closeButton)
class PlayerRankInfoPopupView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  PlayerRankInfoPopupView();
  ~PlayerRankInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PLAYER_RANK_INFO_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(PlayerRankInfoPopupViewData, PlayerRankInfoPopupView, TORVANE_PLAYER_RANK_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PlayerRankInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
