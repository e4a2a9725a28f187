#pragma once
// The lobby's room rows: a row per open room the PvP lobby lists (its host, map, player count,
// the waiting countdown and the join button), the list view of the rows, and the feed that keeps
// the rows' list in step with the lobby's rooms.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/DateTime.h"
#include "match_client/Subscriptions.h"
#include "menus/MenuPvp.h"
#include "menus/MenuRecord.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::LobbyView {

namespace Lobby = CommonsEntity::Lobby;
class RoomView;

// The server's clock the lobby's countdowns run on (MenuServices::ServerNow; none: the device's UTC clock).
::Common::DateTime LobbyNow();

// One row's model: the room, and the row view bound to it (none while unbound).
class RoomItem {
 public:
  explicit RoomItem(Menus::RoomPtr room) : RoomInLobbyInfo(std::move(room)) {}
  Menus::RoomPtr RoomInLobbyInfo;
  LobbyView::RoomView* RoomView = nullptr;
  void Bind(LobbyView::RoomView* view) { RoomView = view; }
};

#define TORVANE_ROOM_VIEW_LINKS(L)                                                     \
  L(Platform::UI::Label, roomStatus)                                                   \
  L(Platform::UI::Image, hostTribeImage)                                               \
  L(Platform::UI::Label, hostNameText)                                                 \
  L(Platform::UI::Label, hostFameValueText)                                            \
  L(Platform::UI::Image, hostChampionImage)                                            \
  L(Platform::UI::Image, hostColorImage)                                               \
  L(Platform::UI::Label, mapSizeValueText)                                             \
  L(Platform::UI::Label, mapTypeValueText)                                             \
  L(Platform::UI::Label, playersNumberValueText)                                       \
  L(Platform::UI::Button, joinButton)                                                  \
  L(Platform::UI::Image, timerIndicatorImage)                                          \
  L(Platform::UI::Label, timerValue)                                                   \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, openRoomTextColor)  \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, openStatusTextColor) \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, closeRoomTextColor)

class RoomView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<RoomItem>> {
 public:
  RoomView();
  ~RoomView() override;
  TORVANE_VIEW_LINKS(TORVANE_ROOM_VIEW_LINKS)

  // Kept from the design; nothing reads it.
  float updateStatusRequestIntervalInSec = 3;
  float updateTimer = 0;
  float timerUpdateIntervalInSec = 1;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Status, join button and host from that room (a closed room hides its host).
  void UpdateRoomInfo(const Lobby::RoomInLobbyInfo& room);
  // The countdown at `now` on the server's clock.
  void RefreshTimer(::Common::DateTime now);
  // Whole seconds left of the room's waiting phase at `now`, at least 0.
  static std::int32_t SecondsLeft(const Lobby::RoomInLobbyInfo& room, ::Common::DateTime now);
  // The share of the waiting phase gone, in whole percent (full for a phase under one second).
  static float FillOf(std::int32_t seconds, float duration);
  void Update() override;

 protected:
  void OnBind() override;

 private:
  void ShowStatus(const Lobby::RoomInLobbyInfo& room);
  void ShowHost(const Lobby::RoomInLobbyInfo& room);
  void ShowHostParts(bool shown);
  void Join();
};

}  // namespace Torvane::Quarn::View::LobbyView

namespace Torvane::Quarn::View {

// The list view of the room rows (item template Templates/UI/Menu/Lobby/RoomItem).
class RoomsScrollView final
    : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<LobbyView::RoomItem>, LobbyView::RoomView> {
 public:
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
  Core::View::ViewModel SampleModel() const override;
};

namespace Menus {

// The rows' list: an item per room of the lobby's list, in its order, added and removed with it.
class LobbyRoomsFeed {
 public:
  explicit LobbyRoomsFeed(Common::DataKeepers::ObsList<RoomPtr>& rooms);
  ~LobbyRoomsFeed();
  LobbyRoomsFeed(const LobbyRoomsFeed&) = delete;
  LobbyRoomsFeed& operator=(const LobbyRoomsFeed&) = delete;
  const std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<LobbyView::RoomItem>>> Items;

 private:
  void Refill();
  Common::DataKeepers::ObsList<RoomPtr>& rooms_;
  MatchClient::Subscriptions subs_;
};

}  // namespace Menus

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::LobbyView::Data {

TORVANE_LINK_RECORD(RoomViewData, RoomView, TORVANE_ROOM_VIEW_LINKS, "Torvane.Quarn.View.LobbyView.RoomViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::LobbyView::Data

namespace Torvane::Quarn::View::Data {

class RoomsScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<RoomsScrollViewData, RoomsScrollView> {};
TORVANE_RECORD(RoomsScrollViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.RoomsScrollViewData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
