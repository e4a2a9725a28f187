#pragma once
// The stand-in ad network: a service of its own inside the meta server process, with its own
// paths and its own key. It hands out a rewarded view (an id and its start on the provider's
// clock) and signs the view once it is reported finished after its countdown has run; the meta
// server pays an ad reward only for a view signed with this key. It may have no ad to give (no
// fill): past the views an account gets a day, or always when the fill is set to 0.
//
// Views live in memory only: a signed view that outlives the process would carry a signature of
// a key the next run no longer knows (unless the key comes from a key file), and an open view is
// short. Thread-safe.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Torvane::MetaServer {

struct AdProviderOptions {
  std::string Key;
  // Seconds a view runs before it counts as watched.
  std::int32_t CountdownSeconds = 15;
  // Views handed out to one account per UTC day of the provider's clock; 0: never any.
  std::int32_t ViewsPerDay = 30;
  // Provider clock in ticks since 0001-01-01 UTC.
  std::function<std::int64_t()> NowTicks;
};

class AdProvider {
 public:
  struct View {
    std::string Id;
    std::int64_t StartTicks = 0;
    std::int32_t CountdownSeconds = 0;
  };
  // What a signature vouches for.
  struct SignedView {
    std::string ViewId;
    std::string PlacementId;
    std::string PlayerId;
  };

  explicit AdProvider(AdProviderOptions options);
  // A new view of the placement for the player; none: no fill.
  std::optional<View> Start(const std::string& playerId, const std::string& placementId);
  // The signed view "<view>:<placement>:<player>:<hmac>" of the player's own view whose countdown
  // has run; none for a view of another player, an unknown one or one reported too soon.
  std::optional<std::string> Finish(const std::string& playerId, const std::string& viewId);
  // The view a signature vouches for; none when it is not this provider's signature.
  std::optional<SignedView> Verify(const std::string& signedView) const;

  static constexpr std::size_t MaxPlacementBytes = 64;

 private:
  struct Open {
    std::string PlayerId;
    std::string PlacementId;
    std::int64_t StartTicks = 0;
  };
  void DropStale(std::int64_t now);

  AdProviderOptions options_;
  mutable std::mutex mutex_;
  std::map<std::string, Open> open_;
  // Views handed out per account on the day `day_`.
  std::int64_t day_ = -1;
  std::map<std::string, std::int32_t> handedOut_;
};

}  // namespace Torvane::MetaServer
