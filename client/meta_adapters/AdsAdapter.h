#pragma once
// Rewarded ads for a placement (a daily deal free for an ad, the first-unit choice): whether the
// placement can be watched now and, when not, when again (the placement's limits by the player's
// rank over the views the server counted in the profile), and the ad watched behind a waiting
// popup with its reward claimed from the meta server. The server pays only for a view the ad
// provider signed; the client never counts views itself, it takes the server's profile. Main
// thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "app/GameAdapter.h"
#include "data_keepers/Events.h"
#include "data_keepers/serialize/DateTime.h"
#include "meta_client/MetaServerApi.h"
#include "model/settings/AdsRewardsSettings.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Api {
class AdsApi;
}  // namespace Torvane::Api

namespace Torvane::Core::View {
class Toasts;
}  // namespace Torvane::Core::View

namespace Torvane::Core::Adapters {

class PresetsHolder;
class Profile;

// What the ads rewards need of the shop: its purchase events for a claimed reward.
class IShopAdRewardEvents {
 public:
  virtual ~IShopAdRewardEvents() = default;
  virtual void SendPurchaseEvent(const Api::Wire::AppliedMetaReward& reward) = 0;
};

class AdsAdapter final : public GameAdapter {
 public:
  enum class AdsEvent : std::int32_t { ReceivedRewards = 0 };
  using RankedItem = CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem;
  using Clock = std::function<Common::DateTime()>;

  // ReceivedRewards with the placement id, after a claimed reward.
  Common::DataKeepers::Events<AdsEvent, std::string> Events;

  // Injected.
  PresetsHolder* presets = nullptr;
  Adapters::Profile* profile = nullptr;
  // Set by whoever connects the client to the meta server and the ad service; null: refused.
  Api::MetaServerApi* metaServerApi = nullptr;
  Api::AdsApi* adsApi = nullptr;
  // The shop's purchase events; null: none sent.
  IShopAdRewardEvents* shopAdapter = nullptr;
  // The toast queue; null: the one that lives.
  View::Toasts* toasts = nullptr;
  // The navigation facade; null: the registry's.
  View::IViews* views = nullptr;
  // The clock the limits are read on (the game gives the server's synchronised clock); empty:
  // the system's UTC clock, the day the server counts views by.
  Clock localNow;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&AdsAdapter::presets);
    v.Field(&AdsAdapter::profile);
  }

  bool IsAdsForPlacementAvailable(const std::string& placementId);
  // The placement's row at the player's rank level; std::out_of_range for a placement the
  // settings lack or a rank level beyond its rows.
  const RankedItem& GetRewardedSetting(const std::string& placementId) const;
  // When the placement can be watched again; std::logic_error "called when ads don't in
  // cooldown" when the profile holds no views of it.
  Common::DateTime GetCoolDownExpireTime(const std::string& placementId) const;
  // The next midnight of that clock.
  Common::DateTime GetStartNewDayTime() const;
  // The waiting popup, then the ad; `success` (may be empty) runs once it was watched. A failed
  // load or show, or an ad closed early, closes the popup with the "TXT_FAILED" toast.
  void ShowRewardedWithLoading(const std::string& placementId, std::function<void()> success = {});
  // The ad, then its reward claimed: the profile takes the server's, the shop's purchase events
  // go, `action` (may be empty) runs and ReceivedRewards fires. A refused claim: the server's
  // error as a toast and no change. Offline: the "TXT_FAILED" toast.
  void ShowAdsAndClaimReward(const std::string& placementId, std::function<void()> action = {});

 private:
  void ShowWaiting(const std::string& placementId, std::function<void(const std::string&)> success);
  void Claim(const std::string& placementId, const std::string& signedView, std::function<void()> action);
  void ShowFailed() const;
  void Toast(const std::string& text) const;
  View::IViews* Views();
  Common::DateTime Now() const;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(AdsAdapter, 44);
}  // namespace Torvane::Core::Adapters
