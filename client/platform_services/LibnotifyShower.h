#pragma once
// Notifications through the desktop notification service (libnotify over the session's
// D-Bus). Without a notification daemon, or without a session bus, Show answers false and
// nothing else happens.
#include <map>
#include <string>

#include "platform_services/NotificationShower.h"

namespace Torvane::Api {

class LibnotifyShower final : public INotificationShower {
 public:
  explicit LibnotifyShower(const std::string& appName = "Torvane");
  ~LibnotifyShower() override;
  LibnotifyShower(const LibnotifyShower&) = delete;
  LibnotifyShower& operator=(const LibnotifyShower&) = delete;

  bool Show(std::int32_t id, const Meta::Files::LocalPushData& push) override;
  void Close(std::int32_t id) override;
  // The service's last failure text (empty when none).
  const std::string& LastError() const { return lastError_; }

 private:
  bool initialised_ = false;
  // The shown notifications (NotifyNotification*), by id.
  std::map<std::int32_t, void*> shown_;
  std::string lastError_;
};

}  // namespace Torvane::Api
