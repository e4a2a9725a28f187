/*
 * Carries a rewarded request from ShowRewarded through a load and a show to one of its two
 * actions. Control leaves through the ad service and comes back through the listener methods,
 * since the object passes itself as the listener on each call. Two pieces of state link the calls:
 * waitLoading_, which says that the next load report should lead to a show, and the pair of stored
 * actions, which is a single slot and so holds one request at a time. Succeed and Fail are the two
 * ends; both empty the slot before they run anything, so a repeated report finds nothing to run.
 */
#include "ads_service/AdsApi.h"

namespace Torvane::Api {

void AdsApi::Initialize() {
  if (service_ != nullptr) service_->Initialize(GameId, TestMode, this);
}

void AdsApi::ShowRewarded(const std::string& placementId, SuccessAction success, std::function<void()> failure) {
  // A request still open is answered as failed: its waiting popup must close too.
  if (successRewardCallback_ || failRewardCallback_) Fail();
  // Stored before the service check and before the load, because Fail and the listener methods
  // look for the actions in these members.
  successRewardCallback_ = std::move(success);
  failRewardCallback_ = std::move(failure);
  // Checked here because LoadAndShowAds does nothing without a service, which would leave the
  // request open and its popup waiting.
  if (service_ == nullptr) {
    Fail();
    return;
  }
  LoadAndShowAds(placementId);
}

void AdsApi::LoadAndShowAds(const std::string& placementId) {
  // Set before Load, so that a service that reports from inside the call already finds the flag
  // up.
  waitLoading_ = true;
  if (service_ != nullptr) service_->Load(placementId, this);
}

void AdsApi::LoadRewarded(const std::string& placementId) {
  // With the flag down, OnAdsAdLoaded returns at once: the placement is loaded ahead and not
  // shown.
  waitLoading_ = false;
  if (service_ != nullptr) service_->Load(placementId, this);
}

void AdsApi::ShowInterstitial(const std::string& placementId) {
  if (service_ != nullptr) service_->Load(placementId, this);
}

void AdsApi::OnAdsAdLoaded(const std::string& placementId) {
  if (!waitLoading_) return;
  // Cleared before Show, so a second load report for the same wait returns above and cannot open a
  // second show.
  waitLoading_ = false;
  if (service_ != nullptr) service_->Show(placementId, this);
}

void AdsApi::OnAdsFailedToLoad(const std::string&, std::int32_t, const std::string&) {
  // The wait ends with the failure; a load report that comes later shows nothing. When no rewarded
  // request is open, Fail finds empty actions and only clears them again.
  waitLoading_ = false;
  Fail();
}

void AdsApi::OnAdsShowFailure(const std::string&, std::int32_t, const std::string&) { Fail(); }

void AdsApi::OnAdsShowComplete(const std::string& placementId, AdsShowCompletionState state) {
  // A completed report with no open request passes through Succeed without effect, since the
  // success action is empty then.
  if (state == AdsShowCompletionState::Completed) {
    Succeed(placementId);
  } else if (successRewardCallback_ || failRewardCallback_) {
    // A rewarded show closed before its end pays nothing, and its request is over.
    Fail();
  }
}

void AdsApi::Succeed(const std::string& placementId) {
  // The action is moved to a local and both members are emptied before it runs. It may therefore
  // call ShowRewarded itself: the new request finds an empty slot, and its actions are not wiped
  // when this one returns. The explicit nullptr is needed because a moved-from std::function has
  // an unspecified value.
  auto success = std::move(successRewardCallback_);
  successRewardCallback_ = nullptr;
  failRewardCallback_ = nullptr;
  // The proof is fetched only when there is an action to receive it; with the service unset in the
  // meantime the action gets an empty string.
  if (success) success(service_ != nullptr ? service_->CompletedViewProof(placementId) : std::string());
}

void AdsApi::Fail() {
  // Same order as in Succeed: take the action, empty the slot, then run it, so a failure action
  // can start a new request.
  auto failure = std::move(failRewardCallback_);
  successRewardCallback_ = nullptr;
  failRewardCallback_ = nullptr;
  if (failure) failure();
}

}  // namespace Torvane::Api
