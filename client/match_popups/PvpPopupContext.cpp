/*
 * Carries the popups' calls to the clock, meta client, invitations and game handed to its
 * constructor, which it holds by reference and which must therefore outlive it. Status answers
 * come back through lambdas that test the shared alive flag before calling the popup's callbacks.
 */
#include "match_popups/PvpPopupContext.h"

#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "room_lobby/PvpGame.h"

namespace Torvane::Quarn::View::Popups {

namespace W = Api::Wire;

PvpRoomLink::PvpRoomLink(Api::MetaServerApi& meta, const Api::SynchronizedTime& time,
                         RoomLobby::RoomsNotificationsManager& notifications, RoomLobby::PvpGame& game)
    : meta_(meta), time_(time), notifications_(notifications), game_(game) {}

// PvpPopupContext holds a plain pointer, so a link must be uninstalled there before it is
// destroyed.
PvpRoomLink::~PvpRoomLink() { *alive_ = false; }

::Common::DateTime PvpRoomLink::Now() const { return time_.GetSynchronizedTime(); }

void PvpRoomLink::GetRoomStatus(const ::Common::Guid& roomId, bool details, OnStatus ok, OnFail fail) {
  auto request = std::make_shared<W::GetRoomStatusRequest>();
  request->Param = std::make_shared<CommonsEntity::Lobby::GetRoomStatusParameters>();
  request->Param->IdRoom = roomId;
  request->Param->IsDetailsPlayerList = details;
  meta_.GetRoomStatus(
      request,
      [alive = alive_, ok, fail](const std::shared_ptr<W::GetRoomStatusResponse>& reply) {
        if (!*alive) return;
        // An answer without room data goes to fail, so ok can rely on a room; the reference it
        // gets points into the reply.
        if (reply == nullptr || reply->Data == nullptr) {
          if (fail) fail("the meta server answered no room");
          return;
        }
        if (ok) ok(*reply->Data);
      },
      [alive = alive_, fail](const Api::ServerError& error) {
        if (*alive && fail) fail(error.ToString(""));
      });
}

void PvpRoomLink::JoinRoom(const ::Common::Guid& roomId) { game_.JoinToRoom(roomId); }

void PvpRoomLink::RemoveNotification(const RoomLobby::RoomsNotificationsManager::NotificationPtr& notification) {
  notifications_.RemoveNotification(notification);
}

void PvpRoomLink::RemoveNotificationByRoomId(const ::Common::Guid& roomId) { notifications_.RemoveNotificationByRoomId(roomId); }

}  // namespace Torvane::Quarn::View::Popups
