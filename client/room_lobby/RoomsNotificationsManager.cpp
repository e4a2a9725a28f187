/*
 * Keeps the list of invitations current and turns its changes into a simple signal of whether any
 * is present. Room service announcements add entries, a repeating cleanup drops the old ones, and
 * a reaction from the player checks them one by one with the meta server until an open room is
 * found. A second timer chain polls the meta server, but only during a match. Start() sets up the
 * subscriptions and the cleanup, and should run once, since a second call would overwrite the
 * handle of a cleanup still scheduled.
 */
#include "room_lobby/RoomsNotificationsManager.h"

#include "app/LangIds.h"

namespace Torvane::RoomLobby {

using Core::LangIds;
using Core::View::ViewLayer;
using Core::View::ViewType;
using CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData;
using CommonsEntity::ServerNotificarionData::ServerNotifycationTypeEnum;
namespace W = Api::Wire;
using ObsEventType = Common::DataKeepers::ObsEventType;

RoomsNotificationsManager::RoomsNotificationsManager(Services services) : s_(std::move(services)) {}

RoomsNotificationsManager::~RoomsNotificationsManager() {
  *alive_ = false;
  // Both timer callbacks use this without testing alive_, so they must not outlive the manager.
  if (cleanupTask_) s_.Scheduler.Cancel(cleanupTask_);
  if (pollTask_) s_.Scheduler.Cancel(pollTask_);
}

void RoomsNotificationsManager::Start() {
  subs_.Add(s_.Protocol.OnServerNotifycationEvent,
            [this](const std::shared_ptr<CommonsEntity::NetworkCommunication::RoomEntities::OnServerNotifycationResponse>& e) {
              if (e) OnServerNotifycation(*e);
            });
  subs_.Add(Notifications.Events, [this](const ObsEventType& type, const auto&) {
    // Only the After events pass, because the presence test reads the count as it stands at that
    // moment. The signal repeats without a change of state: a second invitation fires
    // GotAvaliableRoom again.
    if (type != ObsEventType::AddAfter && type != ObsEventType::RemoveAfter && type != ObsEventType::ClearAfter) return;
    RoomNotificationEvents.Fire(IsNotificationsPresent() ? RoomNotificationEventType::GotAvaliableRoom
                                                         : RoomNotificationEventType::NoAvaliableRoom,
                                std::any());
  });
  subs_.Add(s_.Play.Playing, [this](auto&, bool playing, bool) { OnPlaying(playing); });
  CleanUp();
}

void RoomsNotificationsManager::OnServerNotifycation(
    const CommonsEntity::NetworkCommunication::RoomEntities::OnServerNotifycationResponse& event) {
  auto room = std::dynamic_pointer_cast<CreateRoomServerNotificationData>(event.ServerNotifycationData);
  // The cast yields null both for absent data and for another class, so past this test room is
  // usable.
  if (!event.ServerNotifycationData || event.ServerNotifycationData->NotifycationType() != ServerNotifycationTypeEnum::CreateRoom ||
      !room) {
    if (s_.Warning) s_.Warning("Unsupported notification in rooms notifications manager");
    return;
  }
  auto notification = std::make_shared<NotificationData>();
  // Stamped with the same synchronized clock that CleanUp compares against, so the age does not
  // depend on a time sent by the server.
  notification->IncomeTime = s_.Time.GetSynchronizedTime();
  notification->RoomServerNotificationData = room;
  // Repeated announcements of one room are not merged; each becomes an entry with its own
  // lifetime.
  Notifications.Add(notification);
}

// Runs at once and then every 3 seconds for the life of the manager.
void RoomsNotificationsManager::CleanUp() {
  if (Notifications.Count() > 0) {
    const auto now = s_.Time.GetSynchronizedTime();
    // Ticks count 10,000,000 to the second, so 20 seconds are 200,000,000 ticks. The comparison
    // below is strict and runs every 3 seconds: an invitation from second 1 survives the check at
    // second 21 and goes at second 24.
    const std::int64_t life = static_cast<std::int64_t>(TIME_OF_NOTIFICATION_LIFE) * 10000000LL;
    // Collected first and removed afterwards, so the list does not change under the loop.
    std::vector<NotificationPtr> expired;
    for (const auto& n : Notifications)
      if (n->IncomeTime.Ticks() + life < now.Ticks()) expired.push_back(n);
    for (const auto& n : expired) Notifications.Remove(n);
  }
  // Rescheduled even when the list is empty, so later invitations need no timer of their own.
  cleanupTask_ = s_.Scheduler.ScheduleAfterSec([this] { CleanUp(); }, CHECKING_FOR_CLEANUP_NOTIFICATIONS_INTERVAL_TIME);
}

void RoomsNotificationsManager::RemoveNotification(const NotificationPtr& notification) { Notifications.Remove(notification); }

int RoomsNotificationsManager::RemoveNotificationByRoomId(const Common::Guid& roomId) {
  std::vector<NotificationPtr> matching;
  for (const auto& n : Notifications)
    if (n->RoomServerNotificationData && n->RoomServerNotificationData->RoomId == roomId) matching.push_back(n);
  for (const auto& n : matching) Notifications.Remove(n);
  return static_cast<int>(matching.size());
}

// The loop runs on to the end, so among several invitations to one room the one added last is
// answered; null when there is none.
RoomsNotificationsManager::NotificationPtr RoomsNotificationsManager::GetNotificationByRoomId(const Common::Guid& roomId) const {
  NotificationPtr last;
  for (const auto& n : Notifications)
    if (n->RoomServerNotificationData && n->RoomServerNotificationData->RoomId == roomId) last = n;
  return last;
}

void RoomsNotificationsManager::OnPlaying(bool playing) {
  if (playing) {
    SchedulePoll();
    return;
  }
  if (pollTask_) s_.Scheduler.Cancel(pollTask_);
  // Forgetting the handle matters as much as cancelling it: a reply still on its way compares
  // against it, and Polling() reads it.
  pollTask_.reset();
}

void RoomsNotificationsManager::SchedulePoll() {
  pollTask_ = s_.Scheduler.ScheduleAfterSec(
      [this] {
        // The next poll follows the reply, whatever it was, while a match is still playing
        // (quitting forgets the task, so a late reply schedules nothing).
        auto again = [this, alive = alive_, task = pollTask_] {
          // The comparison also covers a match that ended and another that began before the reply:
          // pollTask_ then holds the new match's task, and the old reply does not start a second
          // chain.
          if (*alive && pollTask_ == task && s_.Play.Playing.Get()) SchedulePoll();
        };
        s_.Meta.SyncPlayerMeta(
            std::make_shared<W::GetPlayerMetaDataRequest>(), [again](const auto&) { again(); },
            [again](const Api::ServerError&) { again(); });
      },
      delayBeforeUpdate);
}

void RoomsNotificationsManager::ReactOnNotification() {
  // New entries are added at the end, so index 0 is the oldest. Nothing is asked or shown when the
  // list is empty.
  if (Notifications.Count() == 0 || !Notifications[0]->RoomServerNotificationData) return;
  auto request = std::make_shared<W::GetRoomStatusRequest>();
  request->Param = std::make_shared<Lobby::GetRoomStatusParameters>();
  request->Param->IdRoom = Notifications[0]->RoomServerNotificationData->RoomId;
  request->Param->IsDetailsPlayerList = false;
  s_.Meta.GetRoomStatus(
      request,
      [this, alive = alive_](const std::shared_ptr<W::GetRoomStatusResponse>& reply) {
        if (*alive && reply->Data) OnRoomStatus(*reply->Data);
      },
      [this, alive = alive_](const Api::ServerError& error) {
        if (!*alive) return;
        if (s_.Warning)
          s_.Warning("failRoomStatusCheckingResponse: " + error.ToString(""));
        s_.Toasts.ShowToast(s_.Locale.Get(static_cast<std::uint32_t>(LangIds::TXT_FAILED_TO_CONNECT)));
      });
}

void RoomsNotificationsManager::OnRoomStatus(const Lobby::RoomInLobbyInfo& room) {
  auto toast = [this](std::int32_t key) { s_.Toasts.ShowToast(s_.Locale.Get(static_cast<std::uint32_t>(key))); };
  if (!room.IsRemovedRoom && room.IsOpen) {
    // The invitation may have expired while the request was under way; the player then gets the
    // closed-room text although the room is open.
    if (auto listed = GetNotificationByRoomId(room.RoomId)) {
      s_.Views.Show(ViewType::Popup_PvpJoinPopup, Core::View::ViewModel(listed), ViewLayer::Popups);
    } else {
      toast(LangIds::TXT_ROOM_IS_CLOSED_MSG);
    }
    return;
  }
  // Must come before the next request, which again takes the first entry and would otherwise ask
  // about the same room.
  RemoveNotificationByRoomId(room.RoomId);
  if (Notifications.Count() > 0) {
    // Walks on to the next invitation without a toast. With A closed and B open, A's entries
    // vanish and the popup opens for B; a toast appears only once the list has run out, and it
    // gives the reason of the last room checked.
    ReactOnNotification();
  } else {
    toast(room.IsRemovedRoom ? LangIds::TXT_IS_REMOVED_ROOM_RESPONSE_MSG : LangIds::TXT_ROOM_IS_CLOSED_MSG);
  }
}

}  // namespace Torvane::RoomLobby
