#pragma once
// The store of this machine, in place of a phone's: the meta server's stand-in store. Its
// products and localized prices come from the server (StoreProducts); a purchase is confirmed by
// the player in the store's own dialog (the info popup, through IViews) and then sold by the
// server (StorePurchase), which answers a receipt signed with a key only the server holds. A
// sold purchase is written to the pending file before anyone hears of it and stays there until
// it is confirmed (ConfirmPendingPurchase), so a purchase interrupted by a crash or a kill is
// handed to the listener again at the next initialisation. Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meta_client/MetaServerApi.h"
#include "store_service/StoreService.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Api::Store {

class MetaStore final : public IStoreService, public IStoreController, public IExtensionProvider {
 public:
  // `views` null: the game's navigation facade. `locale`: the player's language, for prices.
  MetaStore(MetaServerApi& api, Core::View::IViews* views, std::filesystem::path pendingFile, std::string locale);
  ~MetaStore() override;

  void Initialize(const std::vector<std::string>& consumableIds, IStoreListener& listener) override;
  const Product* FindProduct(const std::string& id) const override;
  // Asks the player in the confirm dialog; Buy sells, Cancel (or closing it) declines.
  void InitiatePurchase(const std::string& id) override;
  void ConfirmPendingPurchase(const PurchasedProduct& purchase) override;
  // Hands every pending purchase to the listener again.
  void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;

  // The purchases sold and not yet confirmed, as the pending file holds them.
  std::vector<PurchasedProduct> PendingPurchases() const;
  // The texts of the confirm dialog.
  static constexpr const char* ConfirmTitle = "Confirm purchase";
  static constexpr const char* BuyButton = "Buy";
  static constexpr const char* CancelButton = "Cancel";

 private:
  void Sell(const std::string& id);
  void Deliver(const PurchasedProduct& purchase);
  void WritePending(const std::vector<PurchasedProduct>& purchases) const;
  Core::View::IViews* Views();

  MetaServerApi& api_;
  Core::View::IViews* views_;
  std::filesystem::path pendingFile_;
  std::string locale_;
  IStoreListener* listener_ = nullptr;
  std::map<std::string, Product> products_;
  // A purchase between the dialog and the server's answer; another waits for it.
  bool busy_ = false;
  // Lets answers that arrive after this store went do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Api::Store
