#include "menus/LobbyPopupController.h"

#include "match_popups/PopupHelpers.h"
#include "menus/LobbyRoomViews.h"
#include "menus/MenuContext.h"
#include "menus/MenuPvp.h"
#include "menus/MenuTexts.h"
#include "platform/Engine.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::LobbyView {

using Core::View::ViewModel;
using Core::View::ViewType;

LobbyPopupController::LobbyPopupController() : players(std::make_shared<::Common::DataKeepers::ObsList<PlayerPtr>>()) {}
LobbyPopupController::~LobbyPopupController() = default;

ViewModel LobbyPopupController::SampleModel() const {
  auto room = std::make_shared<CommonsEntity::Lobby::RoomInLobbyInfo>();
  auto player = std::make_shared<CommonsEntity::Lobby::PlayerInRoomInfo>();
  player->NamePlayer = "Player";
  room->Players = std::vector<PlayerPtr>{player};
  return ViewModel(room);
}

void LobbyPopupController::OnBind() {
  players->Clear();
  if (Model()->Players)
    for (const PlayerPtr& player : *Model()->Players)
      if (player) players->Add(player);
  if (lobbyPlayersScrollView != nullptr) BindBindable(players, lobbyPlayersScrollView);
  BindClick(startButton, [this] { StartGame(); });
  // The countdown ticks at once, then every second while the popup is bound.
  Tick(LobbyNow());
  untilTick_ = TICK_INTERVAL_SEC;
}

std::int32_t LobbyPopupController::SecondsToStart(const CommonsEntity::Lobby::RoomInLobbyInfo& room, ::Common::DateTime now) {
  return (room.TimeStartRoom - now).Seconds();
}

void LobbyPopupController::Tick(::Common::DateTime now) {
  if (!IsBound() && !IsBinding()) return;
  Popups::SetText(timerText, std::to_string(SecondsToStart(*Model(), now)) + Menus::MenuText("TXT_SECOND_ABBREVIATION"));
}

void LobbyPopupController::Update() {
  if (!IsBound()) return;
  untilTick_ -= Host().DeltaTime();
  if (untilTick_ > 0) return;
  untilTick_ += TICK_INTERVAL_SEC;
  Tick(LobbyNow());
}

void LobbyPopupController::StartGame() {
  const auto* services = Menus::MenuContext::Current();
  Menus::IMenuPvp* pvp = services != nullptr ? services->Pvp : nullptr;
  const ::Common::Guid roomId = Model()->RoomId;
  if (auto* views = Core::View::Views::Current()) views->Hide(ViewType::Menu_LobbyPopUp);
  // The room server admits a player only with the ticket the meta server signs, so the join
  // goes through the lobby (loading transition, meta server, room server; a failure hides the
  // loading screen and shows "TXT_FAILED_TO_CONNECT").
  if (pvp != nullptr) pvp->JoinToRoom(roomId);
}

}  // namespace Torvane::Quarn::View::LobbyView
