#pragma once
// Real-money purchases of the shop: the store products of the shop settings (the in-app items'
// and the offers' IAPAndroid ids), their prices and purchases through the store wrapper, and the
// grant of a sold purchase by the meta server. The grant sends the store's receipt (SignStr),
// which the server checks before it grants anything, and finishes the purchase in the store only
// once the server has taken the receipt; a purchase the store hands again after a crash or a
// restart (nobody waiting for it) is granted here without the popup. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameAdapter.h"
#include "meta_client/MetaServerApi.h"
#include "model/settings/ShopSettings.h"
#include "store_service/PurchaseApi.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

class PresetsHolder;
class Profile;

// What the shop's event channel hears of a granted store purchase (the shop adapter fires its
// IAPPurchased and SpecialOfferPurchased).
class IShopPurchaseEvents {
 public:
  virtual ~IShopPurchaseEvents() = default;
  virtual void IAPPurchased() = 0;
  virtual void SpecialOfferPurchased() = 0;
};

class PurchaseAdapter final : public GameAdapter {
 public:
  using IAPItem = CommonsEntity::GameSettings::Shop::IAPShopSettingsItem;
  using Offer = CommonsEntity::GameSettings::Shop::OfferShopSettings;
  using StoreResult = View::InfoPurchaseData::StoreResult;
  using ServerResult = View::InfoPurchaseData::ServerResult;

  std::vector<std::string> productIds;
  // The toast queue; null: the one that lives.
  View::Toasts* toasts = nullptr;
  // Injected.
  PresetsHolder* presets = nullptr;
  Api::PurchaseApi* purchaseApi = nullptr;
  Adapters::Profile* profile = nullptr;
  // Set by whoever connects the client to the meta server (null offline).
  Api::MetaServerApi* metaServerApi = nullptr;
  // Set by the shop; null: no shop event.
  IShopPurchaseEvents* shopEvents = nullptr;
  // The navigation facade; null: the registry's.
  View::IViews* views = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&PurchaseAdapter::presets);
    v.Field(&PurchaseAdapter::purchaseApi);
    v.Field(&PurchaseAdapter::profile);
  }

  // The in-app items' store ids (in the settings' order), then the offers' (duplicates kept);
  // initialises the store with them.
  void Start() override;
  void PurchaseIAP(StoreResult callback, const IAPItem& item);
  void PurchaseOffer(StoreResult callback, const Offer& offer);
  // The store's localized price, or "-".
  std::string GetPrice(const std::string& storeProductId) const;
  // "Restored successful" or "Restored failed" as a toast; nothing before the store initialised.
  void RestorePurchase();

  // The payment-processing popup's model for the item or the offer: the store step above and the
  // grant step below.
  std::shared_ptr<View::InfoPurchaseData> MakePurchaseData(const std::shared_ptr<const IAPItem>& item);
  std::shared_ptr<View::InfoPurchaseData> MakePurchaseData(const std::shared_ptr<const Offer>& offer);
  // Shows the popup (Popup_PaymentProcessingPopup on the popup layer, not in the history).
  void ShowPaymentProcessing(const std::shared_ptr<const IAPItem>& item);
  void ShowPaymentProcessing(const std::shared_ptr<const Offer>& offer);
  // The grant step: the sold purchase's receipt to the meta server behind the blocking overlay.
  // On the answer the profile takes the server's profile, the store finishes the purchase, the
  // shop hears of it, then `done` gets true. When the server refuses the receipt the overlay
  // goes, the store finishes the purchase (a refusal is final), nothing else changes and `done`
  // gets false; a lost connection stays on the overlay with its retry. Without a sold purchase
  // of the product, or offline: the "TXT_FAILED" toast and `done` is not called.
  void GrantIAP(const IAPItem& item, ServerResult done);
  void GrantOffer(const Offer& offer, ServerResult done);

  // The sold purchases waiting for their grant, by store id.
  const std::map<std::string, Api::Store::PurchasedProduct>& SoldPurchases() const { return sold_; }

 private:
  void OnPurchaseEvent(Api::PurchaseEvent type, const std::any& payload);
  // A sold purchase nobody waits for: granted without the overlay. A refusal of the receipt is
  // final (the purchase is finished); a lost connection keeps it for the next start.
  void GrantUnclaimed(const Api::Store::PurchasedProduct& purchase);
  // Called with the server's answer to a grant.
  void Granted(const Api::Store::PurchasedProduct& purchase, const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& meta,
               bool offer);
  static bool IsRefusal(const Api::ServerError& error);
  // Forgets a refused purchase and finishes it in the store.
  void Refused(const Api::Store::PurchasedProduct& purchase, const Api::ServerError& error);
  template <class Request, class Reply>
  void SendGrant(void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>,
                                                      Api::MetaServerApi::OnFail),
                 std::shared_ptr<Request> request, const Api::Store::PurchasedProduct& purchase,
                 std::function<void(const Reply&)> granted, ServerResult done);
  void ShowFailed() const;
  // The sold purchase of the store product, when the meta server is there and the shop item has
  // its id; else the warning and the "TXT_FAILED" toast.
  std::optional<Api::Store::PurchasedProduct> SoldPurchase(const std::optional<std::string>& storeId,
                                                           const std::optional<std::string>& id) const;
  void ShowPopup(std::shared_ptr<View::InfoPurchaseData> data);
  const CommonsEntity::GameSettings::Shop::ShopSettings* Shop() const;

  std::map<std::string, Api::Store::PurchasedProduct> sold_;
  bool listening_ = false;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(PurchaseAdapter, 22);
}  // namespace Torvane::Core::Adapters
