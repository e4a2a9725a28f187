/*
 * Takes an ad view from its start to a signed proof that it ran. Start checks the placement and
 * the account's daily count and puts the view in open_; Finish takes it out once its countdown has
 * run and returns its fields with an HMAC over them. Verify recomputes that HMAC from the text
 * alone, so it needs neither table. Start and Finish change the shared tables under mutex_.
 */
#include "meta_server/AdProvider.h"

#include <stdexcept>

#include "meta_server/Secrets.h"

namespace Torvane::MetaServer {

namespace {
constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kTicksPerDay = 86400 * kTicksPerSecond;
// An open view not finished within this time is forgotten.
constexpr std::int64_t kOpenViewSeconds = 3600;
// Open views kept at once, over all accounts: a flood of starts cannot grow the table.
constexpr std::size_t kMaxOpenViews = 100000;
}  // namespace

AdProvider::AdProvider(AdProviderOptions options) : options_(std::move(options)) {
  if (options_.Key.size() < 32) throw std::runtime_error("the ad provider's key holds fewer than 32 bytes");
  if (!options_.NowTicks) throw std::runtime_error("the ad provider needs a clock");
}

void AdProvider::DropStale(std::int64_t now) {
  for (auto it = open_.begin(); it != open_.end();)
    it = now - it->second.StartTicks > kOpenViewSeconds * kTicksPerSecond ? open_.erase(it) : std::next(it);
}

std::optional<AdProvider::View> AdProvider::Start(const std::string& playerId, const std::string& placementId) {
  // Verify splits the signed text at colons, so a placement holding one would shift the fields; an
  // empty one would be refused there.
  if (placementId.empty() || placementId.size() > MaxPlacementBytes || placementId.find(':') != std::string::npos)
    return std::nullopt;
  const std::int64_t now = options_.NowTicks();
  std::lock_guard lock(mutex_);
  // The first call on another day empties the counts of all accounts at once.
  if (now / kTicksPerDay != day_) {
    day_ = now / kTicksPerDay;
    handedOut_.clear();
  }
  auto& count = handedOut_[playerId];
  if (count >= options_.ViewsPerDay) return std::nullopt;
  DropStale(now);
  if (open_.size() >= kMaxOpenViews) return std::nullopt;
  // Counted only when a view is really handed out; one that is never finished still uses up a
  // place of the day.
  ++count;
  View view{Secrets::RandomHex(16), now, options_.CountdownSeconds};
  open_[view.Id] = Open{playerId, placementId, now};
  return view;
}

std::optional<std::string> AdProvider::Finish(const std::string& playerId, const std::string& viewId) {
  const std::int64_t now = options_.NowTicks();
  std::lock_guard lock(mutex_);
  auto it = open_.find(viewId);
  if (it == open_.end() || it->second.PlayerId != playerId) return std::nullopt;
  if (now - it->second.StartTicks < options_.CountdownSeconds * kTicksPerSecond) return std::nullopt;
  std::string payload = viewId + ":" + it->second.PlacementId + ":" + playerId;
  // A view is signed once: a second Finish with the same id finds nothing.
  open_.erase(it);
  return payload + ":" + Secrets::HmacSha256Hex(options_.Key, payload);
}

// Takes no lock because it reads only options_, which no method changes after construction.
std::optional<AdProvider::SignedView> AdProvider::Verify(const std::string& signedView) const {
  if (signedView.size() > 512) return std::nullopt;
  const auto last = signedView.rfind(':');
  if (last == std::string::npos) return std::nullopt;
  const std::string payload = signedView.substr(0, last);
  if (!Secrets::ConstantTimeEquals(signedView.substr(last + 1), Secrets::HmacSha256Hex(options_.Key, payload)))
    return std::nullopt;
  const auto first = payload.find(':');
  const auto second = first == std::string::npos ? std::string::npos : payload.find(':', first + 1);
  if (second == std::string::npos) return std::nullopt;
  // The first two colons split the payload and the rest is the player id, which may hold colons
  // itself: "a1:Shop:x:7" gives a1, Shop and x:7.
  SignedView view{payload.substr(0, first), payload.substr(first + 1, second - first - 1), payload.substr(second + 1)};
  if (view.ViewId.empty() || view.PlacementId.empty()) return std::nullopt;
  return view;
}

}  // namespace Torvane::MetaServer
