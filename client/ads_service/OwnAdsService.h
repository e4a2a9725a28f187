#pragma once
// The project's own ad service, over the meta server's stand-in ad network (its "AdProvider"
// calls): loading a placement asks the provider for a view (no fill is a failed load), showing it
// opens the full-screen Popup_RewardedAdPopup with its countdown through the navigation facade,
// and a close after the countdown reports the view finished; the provider's signature of it is the
// proof the meta server pays an ad reward for. A close before the end completes the show as
// skipped and reports nothing. Main thread only (the meta client answers there).
#include <map>
#include <memory>
#include <string>

#include "ads_service/AdsService.h"
#include "ads_service/RewardedAdModel.h"
#include "meta_client/MetaServerApi.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Api {

class OwnAdsService final : public IAdsService {
 public:
  OwnAdsService(MetaServerApi& api, Core::View::IViews& views);
  ~OwnAdsService() override;

  void Initialize(const std::string& gameId, bool testMode, IAdsInitializationListener* listener) override;
  void Load(const std::string& placementId, IAdsLoadListener* listener) override;
  void Show(const std::string& placementId, IAdsShowListener* listener) override;
  std::string CompletedViewProof(const std::string& placementId) const override;

 private:
  struct Loaded {
    std::string ViewId;
    std::int32_t CountdownSeconds = 0;
  };
  void Finish(const std::string& placementId, const Loaded& view, IAdsShowListener* listener,
              const std::shared_ptr<RewardedAdModel>& model);

  MetaServerApi& api_;
  Core::View::IViews& views_;
  std::map<std::string, Loaded> loaded_;
  std::map<std::string, std::string> proofs_;
  // Answers that arrive after this service went are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Api
