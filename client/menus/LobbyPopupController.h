#pragma once
// The room popup of the lobby (Menu_LobbyPopUp): the players already in a room, the countdown to
// the room's start (ticking once a second while shown) and the start button, which joins the
// room through the PvP lobby.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/DateTime.h"
#include "menus/LobbyPlayersViews.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::LobbyView {

#define TORVANE_LOBBY_POPUP_CONTROLLER_LINKS(L)          \
  L(LobbyPlayersScrollView, lobbyPlayersScrollView)      \
  L(Platform::UI::Label, timerText)                      \
  L(Platform::UI::Button, startButton)

class LobbyPopupController final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::Lobby::RoomInLobbyInfo>> {
 public:
  static constexpr float TICK_INTERVAL_SEC = 1;
  LobbyPopupController();
  ~LobbyPopupController() override;
  TORVANE_VIEW_LINKS(TORVANE_LOBBY_POPUP_CONTROLLER_LINKS)

  const std::shared_ptr<::Common::DataKeepers::ObsList<PlayerPtr>> players;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The seconds part (-59 to 59) of the time to the room's start at `now`.
  static std::int32_t SecondsToStart(const CommonsEntity::Lobby::RoomInLobbyInfo& room, ::Common::DateTime now);
  // The countdown's text at `now`.
  void Tick(::Common::DateTime now);
  // The start button: the room joined through the lobby.
  void StartGame();
  void Update() override;

 protected:
  void OnBind() override;

 private:
  float untilTick_ = 0;
};

}  // namespace Torvane::Quarn::View::LobbyView

namespace Torvane::Quarn::View::LobbyView::Data {

TORVANE_LINK_RECORD(LobbyPopupControllerData, LobbyPopupController, TORVANE_LOBBY_POPUP_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.LobbyView.LobbyPopupControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::LobbyView::Data
