// The ads service wrapper over a scripted ad service: what it loads and shows, and which of a
// rewarded request's two actions runs for each outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_service/AdsApi.h"

namespace Torvane::Api {
namespace {

// Records the requests; the test answers them through the listeners.
class ScriptedAds final : public IAdsService {
 public:
  // Requests in call order, such as "load p" and then "show p"; comparing the whole list also
  // catches a call too many.
  std::vector<std::string> calls;
  IAdsLoadListener* load = nullptr;
  IAdsShowListener* show = nullptr;
  void Initialize(const std::string&, bool, IAdsInitializationListener*) override { calls.push_back("init"); }
  void Load(const std::string& placement, IAdsLoadListener* listener) override {
    calls.push_back("load " + placement);
    load = listener;
  }
  void Show(const std::string& placement, IAdsShowListener* listener) override {
    calls.push_back("show " + placement);
    show = listener;
  }
  // The proof names its placement, so a test can tell that the right id reached the service: for
  // "p" the recorded action reads "success proof of p".
  std::string CompletedViewProof(const std::string& placement) const override { return "proof of " + placement; }
};

// An AdsApi wired to the scripted service, with a record of the actions that ran. The api keeps a
// raw pointer to `ads`, and the request's actions capture this object, so a Bench must stay where
// it was built.
struct Bench {
  ScriptedAds ads;
  AdsApi api;
  std::vector<std::string> actions;
  Bench() { api.SetService(&ads); }
  // Opens a request whose two actions only write down which of them ran, so one list shows the
  // choice, the order and any double run.
  void Rewarded() {
    api.ShowRewarded(
        "p", [this](const std::string& proof) { actions.push_back("success " + proof); },
        [this] { actions.push_back("failure"); });
  }
};

TEST(AdsApi, ALoadedPlacementIsShownOnceAndOnlyWhenAShowWaitsForIt) {
  Bench b;
  b.api.LoadAndShowAds("p");
  EXPECT_TRUE(b.api.WaitLoading());
  b.api.OnAdsAdLoaded("p");
  // The first report took the wait down, so this one must add no second "show p".
  b.api.OnAdsAdLoaded("p");
  EXPECT_EQ(b.ads.calls, (std::vector<std::string>{"load p", "show p"}));
  EXPECT_FALSE(b.api.WaitLoading());

  // The same load report without a waiting show. LoadRewarded leaves the flag down and
  // ShowInterstitial does not raise it, so the two reports add nothing and the record holds the
  // two loads alone.
  Bench only;
  only.api.LoadRewarded("first_unit");
  only.api.OnAdsAdLoaded("first_unit");
  only.api.ShowInterstitial("first_unit");
  only.api.OnAdsAdLoaded("first_unit");
  EXPECT_EQ(only.ads.calls, (std::vector<std::string>{"load first_unit", "load first_unit"}));
}

// Runs each outcome of a show through the same steps, then the two ways a request ends without any
// show: a failed load and no service.
TEST(AdsApi, ARewardedRequestRunsExactlyOneOfItsActions) {
  struct Case {
    const char* what;
    std::function<void(AdsApi&)> outcome;
    std::vector<std::string> actions;
  };
  // Only Completed pays; Skipped, Unknown and a failed show all have to lead to the failure
  // action.
  const std::vector<Case> cases{
      {"completed", [](AdsApi& a) { a.OnAdsShowComplete("p", AdsShowCompletionState::Completed); }, {"success proof of p"}},
      {"closed early", [](AdsApi& a) { a.OnAdsShowComplete("p", AdsShowCompletionState::Skipped); }, {"failure"}},
      {"unknown end", [](AdsApi& a) { a.OnAdsShowComplete("p", AdsShowCompletionState::Unknown); }, {"failure"}},
      {"show failed", [](AdsApi& a) { a.OnAdsShowFailure("p", 3, "broken"); }, {"failure"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Bench b;
    b.Rewarded();
    b.api.OnAdsAdLoaded("p");
    // Fatal on a mismatch, since the outcomes below mean something only once the show has really
    // been asked for.
    ASSERT_EQ(b.ads.calls, (std::vector<std::string>{"load p", "show p"}));
    k.outcome(b.api);
    // A second report of the same show finds no request.
    k.outcome(b.api);
    // A completed report after the request has ended must not pay: in the "closed early" case the
    // list has to stay at the single "failure".
    b.api.OnAdsShowComplete("p", AdsShowCompletionState::Completed);
    EXPECT_EQ(b.actions, k.actions);
  }

  Bench noFill;
  noFill.Rewarded();
  noFill.api.OnAdsFailedToLoad("p", 1, "no ad available");
  // A load report after the failed load: the wait is over, so no "show p" may follow the one load.
  noFill.api.OnAdsAdLoaded("p");
  EXPECT_EQ(noFill.actions, (std::vector<std::string>{"failure"}));
  EXPECT_EQ(noFill.ads.calls, (std::vector<std::string>{"load p"}));

  // No ad service (offline): the request fails at once.
  Bench offline;
  // Takes away the service that the constructor set, so the request must fail inside ShowRewarded
  // itself, with no report from outside.
  offline.api.SetService(nullptr);
  offline.Rewarded();
  EXPECT_EQ(offline.actions, (std::vector<std::string>{"failure"}));
}

// The second Rewarded call runs the first request's failure before it stores its own actions, so
// the order is "failure" and then the success. A single load report and a single completed report
// are enough, and they serve the second request.
TEST(AdsApi, ANewRequestEndsTheOneStillOpenAsFailed) {
  Bench b;
  b.Rewarded();
  b.Rewarded();
  b.api.OnAdsAdLoaded("p");
  b.api.OnAdsShowComplete("p", AdsShowCompletionState::Completed);
  EXPECT_EQ(b.actions, (std::vector<std::string>{"failure", "success proof of p"}));
}

}  // namespace
}  // namespace Torvane::Api
