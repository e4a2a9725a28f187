/*
 * Shows notifications through libnotify and holds one reference to each shown one under its id, so
 * that Close can find it later. If the library cannot be started in the constructor, every Show
 * returns false.
 */
#include "platform_services/LibnotifyShower.h"

#include <libnotify/notify.h>

namespace Torvane::Api {

LibnotifyShower::LibnotifyShower(const std::string& appName) {
  initialised_ = notify_is_initted() || notify_init(appName.c_str());
  if (!initialised_) lastError_ = "the notification library did not start";
}

LibnotifyShower::~LibnotifyShower() {
  // Drops the references without closing the notifications.
  for (auto& [id, notification] : shown_) g_object_unref(G_OBJECT(notification));
}

bool LibnotifyShower::Show(std::int32_t id, const Meta::Files::LocalPushData& push) {
  if (!initialised_) return false;
  // An id shown before is replaced. Without this the map entry would be overwritten and the old
  // reference never released.
  Close(id);
  NotifyNotification* notification = notify_notification_new(push.Title.value_or("").c_str(), push.Text.value_or("").c_str(),
                                                              push.IconSmall ? push.IconSmall->c_str() : nullptr);
  if (push.Channel) notify_notification_set_category(notification, push.Channel->c_str());
  GError* error = nullptr;
  // On failure the new notification does not enter shown_, so its reference is released here,
  // along with the error the library allocated.
  if (!notify_notification_show(notification, &error)) {
    lastError_ = error ? error->message : "the notification was not shown";
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(notification));
    return false;
  }
  lastError_.clear();
  shown_[id] = notification;
  return true;
}

void LibnotifyShower::Close(std::int32_t id) {
  auto found = shown_.find(id);
  if (found == shown_.end()) return;
  auto* notification = static_cast<NotifyNotification*>(found->second);
  // A failure to close is ignored; the entry is dropped either way.
  notify_notification_close(notification, nullptr);
  g_object_unref(G_OBJECT(notification));
  shown_.erase(found);
}

}  // namespace Torvane::Api
