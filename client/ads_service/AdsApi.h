#pragma once
// The service between the game and the ad service: loads a placement, shows it once it has
// loaded when asked to, and turns the outcome of a rewarded show into its success or its failure
// action. A rewarded request runs exactly one of its two actions: success for a completed show
// (with the ad service's proof of the view), failure for a failed load, a failed show, or a show
// closed before its end; the callers' waiting popups close only through them. Main thread only.
#include <functional>
#include <string>

#include "ads_service/AdsService.h"
#include "app/Api.h"
#include "app/ServiceCatalog.h"

namespace Torvane::Api {

class AdsApi final : public Core::AppListener,
                     public IAdsInitializationListener,
                     public IAdsLoadListener,
                     public IAdsShowListener {
 public:
  // The game's id at the ad service, and its test mode.
  static constexpr const char* GameId = "torvane-rewarded";
  static constexpr bool TestMode = false;

  using SuccessAction = std::function<void(const std::string& viewProof)>;

  // The ad service; none (offline): every rewarded request fails at once.
  void SetService(IAdsService* service) { service_ = service; }
  IAdsService* Service() const { return service_; }

  void Initialize() override;
  void ShowRewarded(const std::string& placementId, SuccessAction success, std::function<void()> failure);
  void LoadAndShowAds(const std::string& placementId);
  void LoadRewarded(const std::string& placementId);
  void ShowInterstitial(const std::string& placementId);
  bool WaitLoading() const { return waitLoading_; }

  void OnInitializationComplete() override {}
  void OnInitializationFailed(std::int32_t, const std::string&) override {}
  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsFailedToLoad(const std::string& placementId, std::int32_t error, const std::string& message) override;
  void OnAdsShowFailure(const std::string& placementId, std::int32_t error, const std::string& message) override;
  void OnAdsShowStart(const std::string&) override {}
  void OnAdsShowClick(const std::string&) override {}
  void OnAdsShowComplete(const std::string& placementId, AdsShowCompletionState state) override;

 private:
  // Runs and clears the request's action; the other goes with it.
  void Succeed(const std::string& placementId);
  void Fail();

  IAdsService* service_ = nullptr;
  SuccessAction successRewardCallback_;
  std::function<void()> failRewardCallback_;
  bool waitLoading_ = false;
};

TORVANE_SERVICE(AdsApi, 15);

}  // namespace Torvane::Api
