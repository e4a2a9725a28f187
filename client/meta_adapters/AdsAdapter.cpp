/*
 * Decides whether a rewarded ad can be watched now, and runs the watching and the claiming.
 * Availability and expiry both start from the settings row for the player's rank and apply
 * AdsRules to view records from the profile, with Now as their shared clock. Showing goes through
 * ShowWaiting, which puts up the popup, starts the ad and takes the popup down before either
 * outcome is handled. For a reward, the signed view then goes to Claim, which sends it to the meta
 * server and syncs the profile from the reply.
 */
#include "meta_adapters/AdsAdapter.h"

#include <stdexcept>

#include "ads_service/AdsApi.h"
#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta/rules/EconomyRules.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(AdsAdapter, void);

using Common::DateTime;

// The server counts the views on its own UTC clock: the same day and clock here.
DateTime AdsAdapter::Now() const { return localNow ? localNow() : DateTime::UtcNow(); }

View::IViews* AdsAdapter::Views() {
  // A facade set beforehand wins; otherwise the resolved one is kept in the field for later calls.
  // Callers still test the result for null.
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  return views;
}

void AdsAdapter::Toast(const std::string& text) const {
  // Looked up again on each call and not stored, so the text goes to whichever queue is current
  // then; with none it is dropped.
  View::Toasts* queue = toasts != nullptr ? toasts : View::Toasts::Current();
  if (queue != nullptr) queue->ShowToast(text);
}

void AdsAdapter::ShowFailed() const {
  View::Toasts* queue = toasts != nullptr ? toasts : View::Toasts::Current();
  if (queue != nullptr) queue->ShowToast(LangIds::TXT_FAILED);
}

// The reference points into the settings held by presets, so use it at once and don't keep it
// across a settings change.
const AdsAdapter::RankedItem& AdsAdapter::GetRewardedSetting(const std::string& placementId) const {
  const auto& meta = profile->PlayerMeta.Get();
  const auto& metaSettings = presets->MetaGameSettings.Get();
  const auto& ads = presets->AdsRewardsSettings.Get();
  if (!meta || !metaSettings || !metaSettings->Ranks || !ads) throw std::out_of_range("no ads settings");
  const auto rank = static_cast<std::int32_t>(MetaGame::RankCalculatorRules::GetRankLevelForELO(meta->EloRating, *metaSettings->Ranks));
  const auto* placement = ads->AdsSettings.Find(placementId);
  if (placement == nullptr || *placement == nullptr) throw std::out_of_range("no ads settings for the placement " + placementId);
  const auto& items = (*placement)->Items;
  // Rank levels count from 1: level 3 reads items[2], and with three rows level 4 throws, as does
  // level 0. The test for less than 1 comes first because a negative rank cast to size_t would
  // become huge.
  if (rank < 1 || static_cast<std::size_t>(rank) > items.size() || !items[static_cast<std::size_t>(rank - 1)])
    throw std::out_of_range("no ads settings for the rank level of the placement " + placementId);
  return *items[static_cast<std::size_t>(rank - 1)];
}

bool AdsAdapter::IsAdsForPlacementAvailable(const std::string& placementId) {
  Meta::Rules::AdsRules rules(placementId, *profile->PlayerMeta.Get(), [this] { return Now(); });
  const auto& row = GetRewardedSetting(placementId);
  // Both limits must be clear: the pause since the last view and the number of views in the day.
  return !rules.IsInCooldown(row) && !rules.IsWatchedMaxTimePerDay(row);
}

DateTime AdsAdapter::GetCoolDownExpireTime(const std::string& placementId) const {
  const auto& row = GetRewardedSetting(placementId);
  const auto& meta = profile->PlayerMeta.Get();
  const auto* info = meta ? meta->AdsViewedInfo.Find(placementId) : nullptr;
  if (info == nullptr || *info == nullptr) throw std::logic_error("called when ads don't in cooldown");
  // The rules over a copy: asking leaves the profile as it is.
  auto copy = std::make_shared<CommonsEntity::MetaGame::PlayerMeta>();
  // Only this placement's entry goes in and the rest of the copy stays default, so a rule that
  // came to read other meta fields would need them set here too.
  copy->AdsViewedInfo.Set(placementId, *info);
  Meta::Rules::AdsRules rules(placementId, *copy, [this] { return Now(); });
  // The daily limit takes precedence. With the last view at 10:00 and a 30-minute cooldown the
  // answer is 10:30, but it is the next midnight once the day's views are used up. When neither
  // limit holds, the time returned can already be past.
  if (rules.IsWatchedMaxTimePerDay(row)) return GetStartNewDayTime();
  return (*info)->LastTimeViewed + Common::TimeSpan::FromMinutes(row.CooldownInMin);
}

DateTime AdsAdapter::GetStartNewDayTime() const {
  const DateTime now = Now();
  // Adding a day to today's midnight lets the date arithmetic cross month ends: 31 January 18:20
  // gives 1 February 00:00. The kind is carried over so the result compares with Now.
  return DateTime(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, now.Kind()) + Common::TimeSpan::FromDays(1);
}

void AdsAdapter::ShowWaiting(const std::string& placementId, std::function<void(const std::string&)> success) {
  auto* shown = Views();
  if (shown != nullptr)
    shown->Show(View::ViewType::Popup_WaitingPopup, View::ViewModel(std::make_shared<View::WaitingPopupData>()),
                View::ViewLayer::Popups, true);
  auto hide = [this] {
    if (auto* v = Views()) v->Hide(View::ViewType::Popup_WaitingPopup);
  };
  // The popup is already up at this point, so this early exit has to hide it as well.
  if (adsApi == nullptr) {
    Log::Warn("A rewarded ad needs the ad service: none");
    hide();
    ShowFailed();
    return;
  }
  adsApi->ShowRewarded(
      placementId,
      [hide, success = std::move(success)](const std::string& signedView) {
        // The popup goes first, so whatever the callback opens or reports doesn't share the screen
        // with it.
        hide();
        if (success) success(signedView);
      },
      [this, hide] {
        hide();
        ShowFailed();
      });
}

void AdsAdapter::ShowRewardedWithLoading(const std::string& placementId, std::function<void()> success) {
  // The signed view is dropped here and nothing is claimed; what the player gets is up to the
  // caller's callback.
  ShowWaiting(placementId, [success = std::move(success)](const std::string&) {
    if (success) success();
  });
}

void AdsAdapter::ShowAdsAndClaimReward(const std::string& placementId, std::function<void()> action) {
  // Checked before the ad starts, so the player doesn't sit through one whose reward can't be
  // claimed. Claim checks again because the pointer is a public field that can change while the ad
  // runs.
  if (metaServerApi == nullptr) {
    Log::Warn("An ad reward needs the meta server: offline");
    ShowFailed();
    return;
  }
  ShowWaiting(placementId, [this, placementId, action = std::move(action)](const std::string& signedView) {
    Claim(placementId, signedView, action);
  });
}

void AdsAdapter::Claim(const std::string& placementId, const std::string& signedView, std::function<void()> action) {
  if (metaServerApi == nullptr) {
    ShowFailed();
    return;
  }
  auto request = std::make_shared<Api::Wire::ClaimAdsRewardRequest>();
  request->PlacementId = placementId;
  request->SignedView = signedView;
  metaServerApi->ClaimAdsRewardRequest(
      request,
      [this, placementId, action = std::move(action)](const std::shared_ptr<Api::Wire::ClaimAdsRewardResponse>& reply) {
        // The profile is synced before the action and the event, so both see the new state. A
        // reply without a profile or a reward skips that step only; the action and ReceivedRewards
        // still follow.
        if (reply->ResultValue) profile->Sync(reply->ResultValue);
        if (shopAdapter != nullptr && reply->AppliedReward) shopAdapter->SendPurchaseEvent(*reply->AppliedReward);
        if (action) action();
        Events.Fire(AdsEvent::ReceivedRewards, placementId);
      },
      [this](const Api::ServerError& error) { Toast(error.ToString()); });
}

}  // namespace Torvane::Core::Adapters
