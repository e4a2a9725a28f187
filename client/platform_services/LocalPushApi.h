#pragma once
// The client's local notifications: shown at a set time on the device's local wall clock,
// also when the game was not running then. The desktop has no service that shows them while
// the game is closed, so this one keeps the scheduled notifications in a file of its own
// (as a phone's service does), shows each through the shower once its time has come while the
// game runs (Update), and shows those that came due while it was closed at the next start
// (PreparePushSystem). Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data_keepers/serialize/DateTime.h"
#include "meta_files/AdapterFiles.h"
#include "platform_services/NotificationShower.h"

namespace Torvane::Api {

class LocalPushApi {
 public:
  static constexpr const char* ChannelScrollsId = "channel_scrolls";
  static constexpr const char* ChannelTechnologyId = "channel_technology";
  static constexpr const char* ChannelDaysLostId = "channel_dayes_lost";
  static constexpr const char* ChannelOpenChestId = "channel_open_chest";

  struct Channel {
    std::string Id;
    std::string Name;
    std::string Description;
  };
  // A scheduled notification as the service keeps it (the record without its tag).
  struct Scheduled {
    std::int32_t Id = 0;
    Meta::Files::LocalPushData Push;
  };
  // The device's local wall clock.
  using Clock = std::function<Common::DateTime()>;

  // Reads the schedule `file` when it exists. `localNow` none: the machine's local time.
  LocalPushApi(std::filesystem::path file, INotificationShower& shower, Clock localNow = {});

  // Registers the four channels and shows the notifications that came due meanwhile.
  void PreparePushSystem();
  // Schedules `push` (not its tag) and sets its id; a fire time before now is refused: id -1
  // and false.
  bool CreateNotification(Meta::Files::LocalPushData& push);
  // Cancels the notification, scheduled or shown.
  void CancelNotification(std::int32_t id);
  // Shows every scheduled notification whose time has come, in fire-time order; each is shown
  // once and then leaves the schedule.
  void Update();

  const std::vector<Channel>& Channels() const { return channels_; }
  const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }

 private:
  void Store() const;

  std::filesystem::path file_;
  INotificationShower& shower_;
  Clock localNow_;
  std::vector<Channel> channels_;
  std::vector<Scheduled> scheduled_;
  std::int32_t nextId_ = 1;
};

}  // namespace Torvane::Api
