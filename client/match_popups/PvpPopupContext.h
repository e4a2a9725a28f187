#pragma once
// What the PvP popups over the menus and the match use of the lobby: the server's clock, the
// room invitations, a room's status on the meta server and the join of a room. The game installs
// PvpRoomLink (over the real lobby, invitations and meta server); tests may install their own.
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "meta_wire/LobbyRecords.h"
#include "room_lobby/RoomsNotificationsManager.h"

namespace Torvane::Api {
class MetaServerApi;
class SynchronizedTime;
}  // namespace Torvane::Api
namespace Torvane::RoomLobby {
class PvpGame;
}

namespace Torvane::Quarn::View::Popups {

class IPvpRoomLink {
 public:
  using OnStatus = std::function<void(const CommonsEntity::Lobby::RoomInLobbyInfo& room)>;
  // The failure's text (the server error's text form).
  using OnFail = std::function<void(const std::string& error)>;
  virtual ~IPvpRoomLink() = default;
  // The server-synchronized now.
  virtual ::Common::DateTime Now() const = 0;
  // Seconds an invitation stays listed.
  virtual float NotificationLife() const = 0;
  // The room's status on the meta server; the answer or the failure on the main thread.
  virtual void GetRoomStatus(const ::Common::Guid& roomId, bool details, OnStatus ok, OnFail fail) = 0;
  // Joins the room (meta server, then room server; the match starts from the room's answer).
  virtual void JoinRoom(const ::Common::Guid& roomId) = 0;
  virtual void RemoveNotification(const RoomLobby::RoomsNotificationsManager::NotificationPtr& notification) = 0;
  virtual void RemoveNotificationByRoomId(const ::Common::Guid& roomId) = 0;
};

class PvpPopupContext {
 public:
  PvpPopupContext() = delete;
  // The installed link; none outside the game (the popups then show their model and send nothing).
  static IPvpRoomLink* Link() { return link_; }
  static void Install(IPvpRoomLink* link) { link_ = link; }

 private:
  static inline IPvpRoomLink* link_ = nullptr;
};

// The link over the game's lobby, invitations, meta server and server clock.
class PvpRoomLink final : public IPvpRoomLink {
 public:
  PvpRoomLink(Api::MetaServerApi& meta, const Api::SynchronizedTime& time, RoomLobby::RoomsNotificationsManager& notifications,
              RoomLobby::PvpGame& game);
  ~PvpRoomLink() override;

  ::Common::DateTime Now() const override;
  float NotificationLife() const override { return RoomLobby::RoomsNotificationsManager::GetTimeOfNotificationLife(); }
  void GetRoomStatus(const ::Common::Guid& roomId, bool details, OnStatus ok, OnFail fail) override;
  void JoinRoom(const ::Common::Guid& roomId) override;
  void RemoveNotification(const RoomLobby::RoomsNotificationsManager::NotificationPtr& notification) override;
  void RemoveNotificationByRoomId(const ::Common::Guid& roomId) override;

 private:
  Api::MetaServerApi& meta_;
  const Api::SynchronizedTime& time_;
  RoomLobby::RoomsNotificationsManager& notifications_;
  RoomLobby::PvpGame& game_;
  // Shared with the answers left in the meta client: false once the link is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Quarn::View::Popups
