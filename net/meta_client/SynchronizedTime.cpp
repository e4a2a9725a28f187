/*
 * Keeps one tick offset between the server and device clocks. Synchronize notes the device time
 * and asks the server; the reply callback derives the offset, and the conversions add or subtract
 * it. Until then the offset is 0 or the previous one.
 */
#include "meta_client/SynchronizedTime.h"

#include <stdexcept>

namespace Torvane::Api {

SynchronizedTime::SynchronizedTime(MetaServerApi* api, Clock deviceUtcTicks) : api_(api), clock_(std::move(deviceUtcTicks)) {}

Common::DateTime SynchronizedTime::GetLocalTimeDate() const { return Common::DateTime(GetLocalTime()); }

void SynchronizedTime::SynchronizeWithTime(std::int64_t serverTicks) {
  timeShift_ = serverTicks - timeOnRequest_;
  synchronized_ = true;
}

void SynchronizedTime::SynchronizeWithTime(std::int64_t serverTicks, const ExchangeTiming& timing) {
  if (timing.SentTicks == 0 || timing.ReceivedTicks < timing.SentTicks) {
    SynchronizeWithTime(serverTicks);
    return;
  }
  // Sent 1000, received 1400, server 5200: the middle is 1200 and the offset 4000.
  std::int64_t middle = timing.SentTicks + (timing.ReceivedTicks - timing.SentTicks) / 2;
  timeShift_ = serverTicks - middle;
  synchronized_ = true;
}

void SynchronizedTime::Synchronize() {
  timeOnRequest_ = clock_();
  if (!api_) return;
  // The reply callback writes through this, so the object must outlive the pending call.
  api_->GetServerTimer(
      std::make_shared<Wire::GetServerTimerRequest>(),
      [this](const std::shared_ptr<Wire::GetServerTimerResponse>& reply) {
        SynchronizeWithTime(reply->ServerTime, api_->CurrentTiming());
      },
      [](const ServerError&) {});
}

Common::DateTime SynchronizedTime::GetSynchronizedTime() const { return Common::DateTime(GetSynchronizedTicks()); }

Common::DateTime SynchronizedTime::GetLocalTimeByServerTime(const Common::DateTime& serverTime) const {
  if (serverTime.Ticks() <= timeShift_)
    throw std::invalid_argument("Incorrect server time serverTime=" + std::to_string(serverTime.Ticks()));
  return Common::DateTime(serverTime.Ticks() - timeShift_);
}

void SynchronizedTime::Resume() {
  if (!synchronized_) return;
  // Cleared until a new reply lands; the old offset stays in use meanwhile.
  synchronized_ = false;
  Synchronize();
}

}  // namespace Torvane::Api
