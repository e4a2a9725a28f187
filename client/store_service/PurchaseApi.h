#pragma once
// The game's side of the store: it registers the store products as consumables, initialises the
// store once, starts one purchase at a time and reports its outcome to a single pending callback,
// answers each product's localized price and asks the store to restore earlier transactions. It
// is the store's listener too.
//
// A purchase the store sold stays unfinished until the meta server has granted it: its receipt
// waits in the store (which keeps it across a crash or a restart and hands it again at the next
// initialisation), the purchase announces itself with PurchaseComplete (payload: the
// Store::PurchasedProduct with its receipt), and whoever sends the receipt to the meta server
// calls FinishPurchase once the server has taken it. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Api.h"
#include "app/ServiceCatalog.h"
#include "data_keepers/Events.h"
#include "store_service/StoreService.h"
#include "ui_toolkit/view/PurchaseApiResult.h"

namespace Torvane::Core {
class TaskApi;
}  // namespace Torvane::Core

namespace Torvane::Api {

enum class PurchaseEvent : std::int32_t { None = 0, PurchasesInitComplete = 1, PurchasesInitFail = 2, PurchaseComplete = 3 };

class PurchaseApi final : public Core::AppListener, public Store::IStoreListener {
 public:
  using Result = Core::Adapters::PurchaseApiResult;
  using PurchaseCallback = std::function<void(bool, Result)>;

  // The success flag after every purchase report.
  Common::DataKeepers::Events<bool> PurchaseResultEvent;
  Common::DataKeepers::Events<Api::PurchaseEvent, std::any> PurchaseEvent;
  // Set once the store has initialised.
  Store::IStoreController* storeController = nullptr;
  Store::IExtensionProvider* storeExtensionProvider = nullptr;
  PurchaseCallback callbackPurchase;
  std::vector<std::string> productIds;
  // The scheduler of the success report; null: the registry's.
  Core::TaskApi* taskApi = nullptr;

  bool IsInitialized() const { return storeController != nullptr && storeExtensionProvider != nullptr; }
  // The store to initialise; the game connects it (none offline) and lets it go (null) before
  // it goes. Ids handed in before wait for it.
  void ConnectStore(Store::IStoreService* store);
  // Appends the ids; initialises the store with every id handed in, unless it is initialised
  // or initialising.
  void InitializePurchasing(const std::vector<std::string>& ids);
  // The callback becomes the pending one (replacing any other); the store sells the product if
  // it lists it for sale, else the callback gets false and FailedGooglePlay at once.
  void BuyProductByID(const std::string& productId, PurchaseCallback callback);
  // The store's localized price text, or "-" (store not initialised, or no such product).
  std::string GetPrice(const std::string& productId) const;
  // Nothing before the store is initialised; else the store's success flag.
  void RestorePurchases(std::function<void(bool)> callback);
  void CallCallbackPurchase(bool success, Result result);
  // The meta server has taken the receipt (granted it, or refused it for good): the store
  // finishes the purchase and forgets it.
  void FinishPurchase(const Store::PurchasedProduct& purchase);

  void OnInitialized(Store::IStoreController& controller, Store::IExtensionProvider& extensions) override;
  void OnInitializeFailed(Store::InitializationFailureReason reason, const std::string& message) override;
  // A sold product of the handed-in ids: PurchaseComplete now, the pending callback's success
  // 2 seconds later; any other product: failure at once. The purchase stays pending either way.
  Store::ProcessingResult ProcessPurchase(const Store::PurchasedProduct& purchase) override;
  void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) override;

 private:
  Core::TaskApi* Tasks();
  Store::IStoreService* store_ = nullptr;
  bool initializing_ = false;
};

}  // namespace Torvane::Api

namespace Torvane::Api {
TORVANE_SERVICE(PurchaseApi, 1);
}  // namespace Torvane::Api
