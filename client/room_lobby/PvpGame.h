#pragma once
// The model of the PvP lobby. While the lobby screen is open it asks the meta server for the
// open rooms every 5 seconds and keeps them in an observable list for the lobby's views; it
// starts PvP matches three ways (a room of the player's own, a listed room, a quick game), each
// first through the meta server, which answers the room's connect data, then through the
// connector, which opens the room on its room server.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsList.h"
#include "match_client/MatchServices.h"
#include "match_client/Subscriptions.h"
#include "meta_client/MetaServerApi.h"
#include "room_lobby/LobbyHost.h"
#include "room_lobby/PvpConnection.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::RoomLobby {

class RoomsNotificationsManager;

class PvpGame {
 public:
  enum class PvpEventType : std::int32_t { UpdateLobby = 0, None = 1, StartUpdateLobbyStatus = 2, CancelUpdateLobbyStatus = 3 };
  static constexpr float SERVER_REQUESTING_INTERVAL_IS_SEC = 5.0f;
  using RoomPtr = std::shared_ptr<Lobby::RoomInLobbyInfo>;
  using Log = std::function<void(const std::string&)>;

  struct Services {
    Api::MetaServerApi& Meta;
    Core::View::IViews& Views;
    MatchClient::IToasts& Toasts;
    MatchClient::ILocale& Locale;
    IPvpProfile& Profile;
    IPvpSettings& Settings;
    MatchClient::IScheduler& Scheduler;
    // The menu's current screen.
    Common::DataKeepers::Holder<Core::View::ViewType>& CurrentMenuScreen;
    PvpConnection& Connection;
    // The invitations (may be null): rooms that leave the lobby take theirs along.
    RoomsNotificationsManager* Notifications = nullptr;
    Log Warning;
    // The debug toast of a failure.
    Log DebugToast;
  };

  explicit PvpGame(Services services);
  ~PvpGame();

  Common::DataKeepers::ObsList<RoomPtr> Rooms;
  Common::DataKeepers::Holder<RoomPtr> SelectedRoom;
  Common::DataKeepers::Events<PvpEventType> Events;
  Common::DataKeepers::IntHolder PlayersNumber;

  void Start();
  void RequestLobbyStatus();
  void CreateRoom(const RoomWire::MapProperty& map, const RoomWire::RoomProperty& room);
  void JoinToRoom(const Common::Guid& roomId);
  void JoinToSelectRoom();
  void JoinToOpenRoom();
  void StartQuickGame(std::int32_t players);
  // Back into the match of the newest battle id when the player is still seated in it and it is
  // under way (the game stopped in its middle): the meta server answers the seat's connect data
  // again, and the connector takes the seat back on the room server. Nothing shows when there is
  // no such match; the log says why.
  void ReturnToLastBattle();
  RoomPtr FirstAvailableRoom() const;
  bool IsHasAvailableRoom() const { return FirstAvailableRoom() != nullptr; }
  static bool IsAvailableToConnect(const Lobby::RoomInLobbyInfo& room);
  RoomWire::PlayerProperty GetPlayerProperty() const;
  void OpenCreateRoomScreen();
  void OnFailRequest(const std::string& error);
  // Whether the lobby's poll is scheduled.
  bool Polling() const { return polling_; }

 private:
  void OnEvent(PvpEventType type);
  void Poll();
  void OnLobbyStatus(const Lobby::LobbyStatus& status);
  void BeginRequest();
  Api::MetaServerApi::OnFail Fail();

  Services s_;
  MatchClient::Subscriptions subs_;
  bool polling_ = false;
  MatchClient::IScheduler::Handle updateTask_;
  // Shared with the callbacks left in the meta client: false once the lobby is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::RoomLobby
