#pragma once
// What shows a notification on the device: the desktop notification service in the game
// (LibnotifyShower.h), a recording fake in tests.
#include <cstdint>

#include "meta_files/AdapterFiles.h"

namespace Torvane::Api {

class INotificationShower {
 public:
  virtual ~INotificationShower() = default;
  // Shows the notification now under `id`; false when the service is not there or refused it.
  virtual bool Show(std::int32_t id, const Meta::Files::LocalPushData& push) = 0;
  // Takes a notification shown under `id` away; nothing when there is none.
  virtual void Close(std::int32_t id) = 0;
};

}  // namespace Torvane::Api
