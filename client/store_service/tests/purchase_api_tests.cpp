// The store wrapper over a scripted store: the single pending callback, the success report two
// seconds after the store's, prices and restores before and after initialisation, and the
// purchase that stays pending until its grant.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/TaskApi.h"
#include "platform/Engine.h"
#include "store_service/PurchaseApi.h"

namespace Torvane::Api {
namespace {

using Result = Core::Adapters::PurchaseApiResult;

// A store that answers what the test tells it to.
class ScriptedStore final : public Store::IStoreService, public Store::IStoreController, public Store::IExtensionProvider {
 public:
  std::map<std::string, Store::Product> products;
  // The calls are recorded in order, and confirmed holds receipts rather than product ids.
  std::vector<std::string> initializedWith, started, confirmed;
  Store::IStoreListener* listener = nullptr;
  bool restoreSucceeds = true;

  // Only records the call and the listener. The test picks the answer later, through Ready or a
  // direct OnInitializeFailed.
  void Initialize(const std::vector<std::string>& ids, Store::IStoreListener& l) override {
    initializedWith = ids;
    listener = &l;
  }
  const Store::Product* FindProduct(const std::string& id) const override {
    auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
  }
  void InitiatePurchase(const std::string& id) override { started.push_back(id); }
  void ConfirmPendingPurchase(const Store::PurchasedProduct& p) override { confirmed.push_back(p.Receipt); }
  void RestoreTransactions(std::function<void(bool, const std::string&)> done) override { done(restoreSucceeds, "reason"); }

  void Ready() { listener->OnInitialized(*this, *this); }
  // Calls the listener directly, whether or not a purchase was started, so a test can play a
  // left-over purchase or an unknown product.
  Store::ProcessingResult Sell(const std::string& id, const std::string& receipt) {
    return listener->ProcessPurchase({Store::Product{id, true, "$1.00"}, receipt});
  }
};

// Callbacks and both events write to one log, so comparing it checks the order of reports as well
// as their content.
struct Wrapper : ::testing::Test {
  // The process id in the folder name keeps test processes running at the same time apart.
  Platform::Engine engine{Platform::EngineOptions{
      std::filesystem::temp_directory_path() / ("torvane-purchase-api-" + std::to_string(::getpid())), 0.5f}};
  Core::TaskApi tasks;
  ScriptedStore store;
  PurchaseApi api;
  std::vector<std::string> log;

  Wrapper() {
    store.products = {{"gems", {"gems", true, "$0.99"}}, {"closed", {"closed", false, "$5.00"}}};
    // Set here so that Tasks() doesn't go to the app's registry.
    api.taskApi = &tasks;
    api.PurchaseResultEvent.AddListener([this](const bool& ok) { log.push_back(ok ? "result true" : "result false"); });
    api.PurchaseEvent.AddListener(
        [this](const PurchaseEvent& e, const std::any&) { log.push_back("event " + std::to_string(static_cast<int>(e))); });
  }
  // An entry is the name, the flag and the result's number: a refused purchase named "buy" gives
  // "buy false 1".
  PurchaseApi::PurchaseCallback Callback(const std::string& name) {
    return [this, name](bool ok, Result r) {
      log.push_back(name + (ok ? " true " : " false ") + std::to_string(static_cast<int>(r)));
    };
  }
  void Seconds(float s) {
    // Seconds(1.5f) makes three rounds, at t = 0, 0.5 and 1. Steps of 0.5 are exact in binary, so
    // the count doesn't drift.
    for (float t = 0; t < s; t += 0.5f) {
      engine.Frame();
      tasks.Update();
    }
  }
  // Ids go in first, so connecting the store is what initialises it. Clearing the log drops the
  // "event 1" that Ready causes.
  void Initialized() {
    api.InitializePurchasing({"gems", "closed"});
    api.ConnectStore(&store);
    store.Ready();
    log.clear();
  }
};

TEST_F(Wrapper, BeforeTheStoreIsReadyPricesAreADashAndNothingIsSoldOrRestored) {
  api.InitializePurchasing({"gems", "gems"});
  EXPECT_TRUE(store.initializedWith.empty()) << "no store connected yet";
  EXPECT_EQ(api.GetPrice("gems"), "-");
  bool restored = false;
  api.RestorePurchases([&](bool) { restored = true; });
  EXPECT_FALSE(restored);
  api.BuyProductByID("gems", Callback("buy"));
  EXPECT_EQ(log, (std::vector<std::string>{"buy false 1", "result false"}));
  // Ids handed in before the store came are its products, duplicates kept; the store starts once.
  api.ConnectStore(&store);
  // The store has been started but hasn't answered, so "more" must not cause a second Initialize,
  // which would overwrite the recorded list.
  api.InitializePurchasing({"more"});
  EXPECT_EQ(store.initializedWith, (std::vector<std::string>{"gems", "gems"}));
  // Played by hand because the scripted store never answers by itself; "event 2" below is
  // PurchasesInitFail.
  store.listener->OnInitializeFailed(Store::InitializationFailureReason::PurchasingUnavailable, "down");
  EXPECT_FALSE(api.IsInitialized());
  EXPECT_EQ(log.back(), "event 2");
}

TEST_F(Wrapper, APurchaseReportsSuccessTwoSecondsAfterTheStoreAndStaysPendingUntilFinished) {
  Initialized();
  EXPECT_EQ(api.GetPrice("gems"), "$0.99");
  EXPECT_EQ(api.GetPrice("unknown"), "-");
  api.BuyProductByID("gems", Callback("first"));
  // Replaces the first callback while the store is still busy with it. This store has no guard
  // against a second purchase, so both starts are recorded.
  api.BuyProductByID("gems", Callback("second"));
  EXPECT_EQ(store.started, (std::vector<std::string>{"gems", "gems"}));
  EXPECT_EQ(store.Sell("gems", "r1"), Store::ProcessingResult::Pending);
  // PurchaseComplete arrives inside Sell, while the callback's report is still waiting in the
  // scheduler.
  EXPECT_EQ(log, (std::vector<std::string>{"event 3"}));
  Seconds(1.5f);
  EXPECT_EQ(log.size(), 1u) << "reported before two seconds";
  // Brings the total to 2.5 seconds, past the two-second mark with a step to spare.
  Seconds(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"event 3", "second true 0", "result true"})) << "only the later callback";
  // Reporting success to the player must not confirm the purchase; only FinishPurchase does.
  EXPECT_TRUE(store.confirmed.empty());
  api.FinishPurchase({Store::Product{"gems", true, ""}, "r1"});
  EXPECT_EQ(store.confirmed, (std::vector<std::string>{"r1"}));
}

TEST_F(Wrapper, FailuresReachThePendingCallbackAtOnce) {
  struct Case {
    const char* what;
    std::function<void(Wrapper&)> act;
  };
  for (const Case& c : std::vector<Case>{
           {"no such product", [](Wrapper& w) { w.api.BuyProductByID("none", w.Callback("buy")); }},
           {"not for sale", [](Wrapper& w) { w.api.BuyProductByID("closed", w.Callback("buy")); }},
           {"store failure",
            [](Wrapper& w) {
              w.api.BuyProductByID("gems", w.Callback("buy"));
              // The reason given is a cancel, yet the callback still gets the general failure code
              // 1.
              w.store.listener->OnPurchaseFailed(*w.store.FindProduct("gems"), Store::PurchaseFailureReason::UserCancelled);
            }},
           {"a product never handed in",
            [](Wrapper& w) {
              w.api.BuyProductByID("gems", w.Callback("buy"));
              // "other" isn't among the ids, so the log must lack "event 3" even though the store
              // sold it.
              w.store.Sell("other", "r9");
            }},
       }) {
    SCOPED_TRACE(c.what);
    log.clear();
    // Runs once per case on the same fixture. From the second pass on, the store isn't initialised
    // again; Ready just hands over the same pointers and the log starts empty.
    Initialized();
    c.act(*this);
    EXPECT_EQ(log, (std::vector<std::string>{"buy false 1", "result false"}));
    // Waits beyond the two-second delay to show that no late success follows the failure.
    Seconds(3.0f);
    EXPECT_EQ(log.size(), 2u);
  }
}

TEST_F(Wrapper, APurchaseNobodyWaitsForIsReportedAtOnceAndLeavesALaterCallbackAlone) {
  Initialized();
  // No callback is pending, so the success report comes at once instead of going to the scheduler.
  store.Sell("gems", "left-over");
  EXPECT_EQ(log, (std::vector<std::string>{"event 3", "result true"}));
  api.BuyProductByID("gems", Callback("new"));
  // A report wrongly scheduled by the left-over purchase would fall due in this time and use up
  // "new", giving four entries instead of two.
  Seconds(3.0f);
  EXPECT_EQ(log.size(), 2u) << "the new purchase has no answer yet";
}

TEST_F(Wrapper, RestoreAnswersTheStoresFlag) {
  Initialized();
  for (bool flag : {true, false}) {
    store.restoreSucceeds = flag;
    // Starts empty on each pass, so a callback that is never called can't pass for an answer of
    // false.
    std::optional<bool> answer;
    api.RestorePurchases([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, flag);
  }
}

}  // namespace
}  // namespace Torvane::Api
