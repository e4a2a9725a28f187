#pragma once
// The main menu's Lobby page: the open rooms the PvP lobby lists, a row each (RoomsScrollView),
// kept in step with the lobby's list while the page is bound, and the create button, which opens
// the room-creation screen. Without the lobby the list is empty and the create button hidden.
#include <memory>
#include <string>
#include <vector>

#include "menus/LobbyRoomViews.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class Menu;
}

namespace Torvane::Quarn::View::LobbyView {

#define TORVANE_LOBBY_PAGE_VIEW_LINKS(L) \
  L(RoomsScrollView, roomsScrollView)     \
  L(Platform::UI::Button, createRoomButton)

class LobbyPageView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  LobbyPageView();
  ~LobbyPageView() override;
  TORVANE_VIEW_LINKS(TORVANE_LOBBY_PAGE_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The rows' list while bound to a lobby (else null).
  const Menus::LobbyRoomsFeed* Feed() const { return feed_.get(); }

 protected:
  void OnBind() override;

 private:
  std::unique_ptr<Menus::LobbyRoomsFeed> feed_;
};

}  // namespace Torvane::Quarn::View::LobbyView

namespace Torvane::Quarn::View::LobbyView::Data {

TORVANE_LINK_RECORD(LobbyPageViewData, LobbyPageView, TORVANE_LOBBY_PAGE_VIEW_LINKS, "Torvane.Quarn.View.LobbyView.LobbyPageViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::LobbyView::Data
