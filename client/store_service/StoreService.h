#pragma once
// What the game needs of a store library: consumable products by id, one initialisation with a
// listener, the products' availability and localized price, the start of a purchase, the
// completion of a purchase the game has finished with, and restoring earlier transactions. A
// phone's store library is one such; MetaStore, the meta server's stand-in store, is this
// machine's.
#include <functional>
#include <string>
#include <vector>

namespace Torvane::Api::Store {

struct Product {
  std::string DefinitionId;
  bool AvailableToPurchase = false;
  // The store's price text in the player's language.
  std::string LocalizedPriceString;
};

// A purchase the store has sold: its product and the store's receipt, which proves the sale to
// the meta server.
struct PurchasedProduct {
  Product Definition;
  std::string Receipt;
};

// Complete: the store finishes the transaction now. Pending: the store keeps it (and hands it
// again at the next initialisation) until ConfirmPendingPurchase.
enum class ProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  // The product with that id, or null.
  virtual const Product* FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;
  virtual void ConfirmPendingPurchase(const PurchasedProduct& purchase) = 0;
};

class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;
  // Asks the store for the transactions it has not finished; `done` gets a success flag and a
  // reason text.
  virtual void RestoreTransactions(std::function<void(bool, const std::string&)> done) = 0;
};

// Called by the store on the main thread.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual ProcessingResult ProcessPurchase(const PurchasedProduct& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IStoreService {
 public:
  virtual ~IStoreService() = default;
  // Once: the consumable products by id; the outcome goes to the listener.
  virtual void Initialize(const std::vector<std::string>& consumableIds, IStoreListener& listener) = 0;
};

}  // namespace Torvane::Api::Store
