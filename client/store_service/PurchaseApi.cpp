/*
 * Turns the store's listener calls into one pending callback and two events. Product ids collect
 * in productIds until a store is connected, and the store's answer then fills the two pointers
 * that IsInitialized checks. Each purchase outcome, good or bad, ends in CallCallbackPurchase. A
 * sold purchase is also announced through PurchaseEvent and stays with the store until
 * FinishPurchase is called.
 */
#include "store_service/PurchaseApi.h"

#include <algorithm>

#include "app/App.h"
#include "app/TaskApi.h"

namespace Torvane::Api {

Core::TaskApi* PurchaseApi::Tasks() {
  if (taskApi == nullptr) taskApi = Core::App::Get<Core::TaskApi>();
  return taskApi;
}

void PurchaseApi::ConnectStore(Store::IStoreService* store) {
  if (store == nullptr) {
    // The store goes: nothing refers to it any more.
    storeController = nullptr;
    storeExtensionProvider = nullptr;
    initializing_ = false;
  }
  store_ = store;
  // Ids handed in earlier are already in productIds, so an empty list is enough to start the store
  // with them.
  if (store_ != nullptr && !productIds.empty()) InitializePurchasing({});
}

void PurchaseApi::InitializePurchasing(const std::vector<std::string>& ids) {
  // Appended before the guard, so ids that come after the start are still recorded and
  // ProcessPurchase accepts them, though the store isn't initialised again with them.
  productIds.insert(productIds.end(), ids.begin(), ids.end());
  if (IsInitialized() || storeController != nullptr || initializing_ || store_ == nullptr) return;
  initializing_ = true;
  store_->Initialize(productIds, *this);
}

void PurchaseApi::BuyProductByID(const std::string& productId, PurchaseCallback callback) {
  // Stored before the checks, so a refusal below reaches this callback and not an older one.
  callbackPurchase = std::move(callback);
  if (IsInitialized()) {
    const Store::Product* product = storeController->FindProduct(productId);
    if (product != nullptr && product->AvailableToPurchase) {
      storeController->InitiatePurchase(productId);
      return;
    }
  }
  CallCallbackPurchase(false, Result::FailedGooglePlay);
}

std::string PurchaseApi::GetPrice(const std::string& productId) const {
  if (storeController == nullptr) return "-";
  const Store::Product* product = storeController->FindProduct(productId);
  // An empty price text is treated like an unknown product, so a label never ends up blank.
  return product != nullptr && !product->LocalizedPriceString.empty() ? product->LocalizedPriceString : "-";
}

void PurchaseApi::RestorePurchases(std::function<void(bool)> callback) {
  // Returns without calling the callback, so a caller can't count on an answer here.
  if (!IsInitialized()) return;
  storeExtensionProvider->RestoreTransactions([callback = std::move(callback)](bool success, const std::string&) {
    if (callback) callback(success);
  });
}

void PurchaseApi::CallCallbackPurchase(bool success, Result result) {
  if (callbackPurchase) {
    // The slot is emptied before the call, so a callback that starts another purchase can store
    // its own without losing it. The explicit null is needed because a moved-from std::function
    // has an unspecified state.
    auto callback = std::move(callbackPurchase);
    callbackPurchase = nullptr;
    callback(success, result);
  }
  // Fires after the callback, and also when nobody was waiting.
  PurchaseResultEvent.Fire(success);
}

void PurchaseApi::FinishPurchase(const Store::PurchasedProduct& purchase) {
  // With no controller the call does nothing, and the purchase stays unconfirmed in the store.
  if (storeController != nullptr) storeController->ConfirmPendingPurchase(purchase);
}

void PurchaseApi::OnInitialized(Store::IStoreController& controller, Store::IExtensionProvider& extensions) {
  initializing_ = false;
  storeController = &controller;
  storeExtensionProvider = &extensions;
  PurchaseEvent.Fire(Api::PurchaseEvent::PurchasesInitComplete, std::any());
}

// initializing_ stays set, so InitializePurchasing turns later calls away until
// ConnectStore(nullptr) clears it.
void PurchaseApi::OnInitializeFailed(Store::InitializationFailureReason, const std::string&) {
  // The store stays uninitialised for the rest of the process.
  PurchaseEvent.Fire(Api::PurchaseEvent::PurchasesInitFail, std::any());
}

Store::ProcessingResult PurchaseApi::ProcessPurchase(const Store::PurchasedProduct& purchase) {
  if (std::find(productIds.begin(), productIds.end(), purchase.Definition.DefinitionId) != productIds.end()) {
    // A purchase nobody waits for (one left from an earlier run, handed again by the store) is
    // reported at once: a later report could reach the callback of a purchase started meanwhile.
    const bool awaited = static_cast<bool>(callbackPurchase);
    // With no scheduler, an awaited purchase is also reported at once. Either way PurchaseComplete
    // fires before the success report.
    auto* tasks = awaited ? Tasks() : nullptr;
    if (tasks != nullptr) tasks->ScheduleAfterSec([this] { CallCallbackPurchase(true, Result::Success); }, 2.0f, 0.0f, 0);
    PurchaseEvent.Fire(Api::PurchaseEvent::PurchaseComplete, std::any(purchase));
    if (tasks == nullptr) CallCallbackPurchase(true, Result::Success);
  } else {
    // An id that was never handed in raises no PurchaseComplete, only the failure.
    CallCallbackPurchase(false, Result::FailedGooglePlay);
  }
  // Finished only once the meta server has its receipt (FinishPurchase).
  return Store::ProcessingResult::Pending;
}

void PurchaseApi::OnPurchaseFailed(const Store::Product&, Store::PurchaseFailureReason) {
  // The store's reason is dropped: a cancelled dialog and a server error look the same to the
  // caller.
  CallCallbackPurchase(false, Result::FailedGooglePlay);
}

}  // namespace Torvane::Api
