#pragma once
// The countdown the shop's and the quests' timers run on: bound to an ExpiringTimerInfo it
// ticks every `Tick` seconds with the seconds left (once at once) and calls `OnExpired` when the
// expiry time comes. A screen owns one and binds it again on each refresh; unbinding (or the
// timer's end) cancels both tasks. Main thread only.
#include <functional>
#include <memory>

#include "data_keepers/Bindable.h"
#include "data_keepers/serialize/DateTime.h"

namespace Torvane::Core {
class Task;
class TaskApi;
}  // namespace Torvane::Core

namespace Project::Scripts::Torvane::Core::View {

// The model of a countdown.
class ExpiringTimerInfo {
 public:
  ExpiringTimerInfo(Common::DateTime expireAt, std::function<void(float)> onTick, std::function<void()> onExpired)
      : ExpireAt(expireAt), OnTick(std::move(onTick)), OnExpired(std::move(onExpired)) {}

  // Local time.
  Common::DateTime ExpireAt;
  // Seconds between ticks.
  float Tick = 1;
  // Hears the seconds left (negative once past).
  std::function<void(float)> OnTick;
  // May be none.
  std::function<void()> OnExpired;
};

class ExpiringTimer final : public Common::Bind::Bindable<std::shared_ptr<ExpiringTimerInfo>> {
 public:
  ExpiringTimer();
  ~ExpiringTimer() override;

  std::shared_ptr<::Torvane::Core::Task> tickTask;
  std::shared_ptr<::Torvane::Core::Task> expiredTask;
  // The scheduler; none: the registry's, taken at the first bind.
  ::Torvane::Core::TaskApi* taskApi = nullptr;
  // The current local time; none: the system clock's.
  std::function<Common::DateTime()> now;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  float RemainingSeconds() const;
  void OnTick();
  void OnExpired();
  void StopTasks();
};

}  // namespace Project::Scripts::Torvane::Core::View
