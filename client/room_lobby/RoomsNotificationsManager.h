#pragma once
// The room invitations: rooms other players opened that the servers announced to this one. Each
// is listed for 20 seconds; the views learn whether any is listed; the join popup is opened
// only after the meta server confirmed the announced room still takes players. While a match is
// playing the meta server is polled, so that invitations sent as player messages arrive.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/Events.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/DateTime.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/Subscriptions.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "meta_wire/LobbyRecords.h"
#include "room_client/RoomApis.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::RoomLobby {

namespace Lobby = CommonsEntity::Lobby;

// One invitation.
struct NotificationData {
  Common::DateTime IncomeTime;
  std::shared_ptr<CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData> RoomServerNotificationData;
};

enum class RoomNotificationEventType : std::int32_t { None = 0, GotAvaliableRoom = 1, NoAvaliableRoom = 2 };

class RoomsNotificationsManager {
 public:
  static constexpr float TIME_OF_NOTIFICATION_LIFE = 20.0f;
  static constexpr float CHECKING_FOR_CLEANUP_NOTIFICATIONS_INTERVAL_TIME = 3.0f;
  using NotificationPtr = std::shared_ptr<NotificationData>;
  using Log = std::function<void(const std::string&)>;

  struct Services {
    Api::SynchronizedTime& Time;
    RoomClient::TorvaneProtocolApi& Protocol;
    Api::MetaServerApi& Meta;
    MatchClient::IScheduler& Scheduler;
    MatchClient::IToasts& Toasts;
    Core::View::IViews& Views;
    MatchClient::ILocale& Locale;
    MatchClient::CorePlay& Play;
    Log Warning;
  };

  explicit RoomsNotificationsManager(Services services);
  ~RoomsNotificationsManager();

  Common::DataKeepers::ObsList<NotificationPtr> Notifications;
  Common::DataKeepers::Events<RoomNotificationEventType, std::any> RoomNotificationEvents;
  // Seconds between the end of one meta poll and the next during a match.
  float delayBeforeUpdate = 5.0f;

  void Start();
  bool IsNotificationsPresent() const { return Notifications.Count() > 0; }
  static float GetTimeOfNotificationLife() { return TIME_OF_NOTIFICATION_LIFE; }
  void RemoveNotification(const NotificationPtr& notification);
  // Removes every invitation to the room; answers how many there were.
  int RemoveNotificationByRoomId(const Common::Guid& roomId);
  NotificationPtr GetNotificationByRoomId(const Common::Guid& roomId) const;
  // Asks the meta server whether the room of the oldest invitation still takes players, and
  // opens the join popup for it when it does.
  void ReactOnNotification();
  // An announcement of the room service.
  void OnServerNotifycation(const CommonsEntity::NetworkCommunication::RoomEntities::OnServerNotifycationResponse& event);
  // Whether a meta poll is scheduled.
  bool Polling() const { return pollTask_ != nullptr; }

 private:
  void CleanUp();
  void OnPlaying(bool playing);
  void SchedulePoll();
  void OnRoomStatus(const Lobby::RoomInLobbyInfo& room);

  Services s_;
  MatchClient::Subscriptions subs_;
  MatchClient::IScheduler::Handle cleanupTask_;
  MatchClient::IScheduler::Handle pollTask_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::RoomLobby
