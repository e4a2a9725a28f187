#pragma once
// The meta server's clock on the client: one offset between the server's clock and the
// device's UTC clock, added to the device clock whenever the present server moment is needed.
// The offset is taken from a reply's server time against the middle of its exchange (the
// moment the request left plus half the round trip), so neither queueing nor travel shifts it.
#include <cstdint>
#include <functional>

#include "data_keepers/serialize/DateTime.h"
#include "meta_client/MetaServerApi.h"

namespace Torvane::Api {

class SynchronizedTime {
 public:
  using Clock = std::function<std::int64_t()>;
  explicit SynchronizedTime(MetaServerApi* api = nullptr, Clock deviceUtcTicks = UtcNowTicks);

  std::int64_t GetLocalTime() const { return clock_(); }
  Common::DateTime GetLocalTimeDate() const;
  // Notes the device clock now, for a later SynchronizeWithTime without exchange timing.
  void KeepTime() { timeOnRequest_ = clock_(); }
  // The offset from a server time read when the request left at the last KeepTime.
  void SynchronizeWithTime(std::int64_t serverTicks);
  // The offset from a server time in the reply of an exchange with this timing.
  void SynchronizeWithTime(std::int64_t serverTicks, const ExchangeTiming& timing);
  // Asks the server for its clock (GetServerTimer); on failure the offset stays.
  void Synchronize();
  Common::DateTime GetSynchronizedTime() const;
  std::int64_t GetSynchronizedTicks() const { return clock_() + timeShift_; }
  // The device UTC reading at which that server instant happens; the server ticks must be
  // greater than the offset ("Incorrect server time serverTime=...").
  Common::DateTime GetLocalTimeByServerTime(const Common::DateTime& serverTime) const;
  std::int64_t GetTimeShift() const { return timeShift_; }
  bool IsSynchronized() const { return synchronized_; }
  // Back from the background: a synchronized clock asks again.
  void Resume();
  void Pause() {}

 private:
  MetaServerApi* api_;
  Clock clock_;
  std::int64_t timeOnRequest_ = -1;
  std::int64_t timeShift_ = 0;
  bool synchronized_ = false;
};

}  // namespace Torvane::Api
