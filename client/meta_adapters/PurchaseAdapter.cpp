/*
 * Buys shop products through the store wrapper and has the meta server grant them. Start collects
 * the store ids and begins listening; OnPurchaseEvent then either parks a completed purchase in
 * sold_ for the popup's grant step or, when nobody waits for it, grants it at once. Both ways send
 * the receipt to the server and end in Granted or Refused, the only two places that finish a
 * purchase in the store. Any other server error settles nothing, so the purchase stays open and
 * can be granted later.
 */
#include "meta_adapters/PurchaseAdapter.h"

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

// The header only forward-declares PresetsHolder and Profile, so the injection stands here, where
// both are complete.
TORVANE_INJECT(PurchaseAdapter, void);

namespace {
using Purchase = Api::Store::PurchasedProduct;
using Code = CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;

// The grant asks for the shop item by its own id and proves the sale with the store's receipt.
std::shared_ptr<Api::Wire::PurchaseIAPRequest> IAPRequest(const std::string& id, const std::string& receipt) {
  auto request = std::make_shared<Api::Wire::PurchaseIAPRequest>();
  request->IdIAP = id;
  request->TypeStore = Api::Wire::TypeIAPShopEnum::GooglePlay;
  request->SignStr = receipt;
  return request;
}

// The same proof of sale as for an in-app item, but this request is given no store type.
std::shared_ptr<Api::Wire::BuySpecialOfferRequest> OfferRequest(const std::string& id, const std::string& receipt) {
  auto request = std::make_shared<Api::Wire::BuySpecialOfferRequest>();
  request->IdSpecialOffer = id;
  request->SignStr = receipt;
  return request;
}
}  // namespace

// A borrowed pointer into the presets' current settings, null while there are no presets or no
// settings. Callers use it at once and do not keep it.
const CommonsEntity::GameSettings::Shop::ShopSettings* PurchaseAdapter::Shop() const {
  return presets != nullptr ? presets->ShopSettings.Get().get() : nullptr;
}

void PurchaseAdapter::Start() {
  if (const auto* shop = Shop()) {
    // The section, the item and its store id may each be missing; such an entry adds no id.
    if (shop->Iap)
      for (const auto& [id, item] : shop->Iap->Items)
        if (item && item->IAPAndroid) productIds.push_back(*item->IAPAndroid);
    if (shop->Offers)
      for (const auto& offer : shop->Offers->Items)
        if (offer && offer->IAPAndroid) productIds.push_back(*offer->IAPAndroid);
  }
  // Without a store wrapper the ids are still collected, but nothing listens and nothing is
  // initialised.
  if (purchaseApi == nullptr) return;
  // A repeated Start must not add a second listener, or each purchase would be handled twice. The
  // listener goes in before InitializePurchasing, so a purchase handed over during initialisation
  // already finds it.
  if (!listening_) {
    listening_ = true;
    purchaseApi->PurchaseEvent.AddListener(
        [this](const Api::PurchaseEvent& type, const std::any& payload) { OnPurchaseEvent(type, payload); });
  }
  purchaseApi->InitializePurchasing(productIds);
}

void PurchaseAdapter::OnPurchaseEvent(Api::PurchaseEvent type, const std::any& payload) {
  if (type != Api::PurchaseEvent::PurchaseComplete) return;
  // The pointer form of any_cast answers null for a payload of another type instead of throwing,
  // and such an event is ignored.
  const auto* purchase = std::any_cast<Purchase>(&payload);
  if (purchase == nullptr) return;
  // The wrapper still holds the callback of the purchase it reports: the popup waits for it.
  if (purchaseApi->callbackPurchase) {
    // Keyed by store id: a later sale of the same product replaces the entry, which is why Granted
    // and Refused compare receipts before they erase.
    sold_[purchase->Definition.DefinitionId] = *purchase;
    return;
  }
  GrantUnclaimed(*purchase);
}

// A missing wrapper is reported through the callback, so the caller still gets an answer;
// PurchaseOffer does the same.
void PurchaseAdapter::PurchaseIAP(StoreResult callback, const IAPItem& item) {
  if (purchaseApi == nullptr) {
    if (callback) callback(false, PurchaseApiResult::FailedGooglePlay);
    return;
  }
  purchaseApi->BuyProductByID(item.IAPAndroid.value_or(""), std::move(callback));
}

void PurchaseAdapter::PurchaseOffer(StoreResult callback, const Offer& offer) {
  if (purchaseApi == nullptr) {
    if (callback) callback(false, PurchaseApiResult::FailedGooglePlay);
    return;
  }
  purchaseApi->BuyProductByID(offer.IAPAndroid.value_or(""), std::move(callback));
}

std::string PurchaseAdapter::GetPrice(const std::string& storeProductId) const {
  return purchaseApi != nullptr ? purchaseApi->GetPrice(storeProductId) : "-";
}

void PurchaseAdapter::RestorePurchase() {
  if (purchaseApi == nullptr) return;
  purchaseApi->RestorePurchases([this](bool success) {
    // Looked up when the store answers, not when the restore is asked for, so the toast goes to
    // the queue living then. With no queue the result is not shown.
    View::Toasts* queue = toasts != nullptr ? toasts : View::Toasts::Current();
    if (queue != nullptr) queue->ShowToast(std::string(success ? "Restored successful" : "Restored failed"));
  });
}

std::shared_ptr<View::InfoPurchaseData> PurchaseAdapter::MakePurchaseData(const std::shared_ptr<const IAPItem>& item) {
  auto data = std::make_shared<View::InfoPurchaseData>();
  // Both steps share ownership of the item, so it outlives a change of the shop settings while the
  // popup is open. They hold the adapter by plain pointer, so it must outlive the popup's data.
  data->InitPurcahseGooglePlayAction = [this, item](StoreResult callback) { PurchaseIAP(std::move(callback), *item); };
  data->FinishPusrchaseGooglePlayAction = [this, item](ServerResult done) { GrantIAP(*item, std::move(done)); };
  return data;
}

std::shared_ptr<View::InfoPurchaseData> PurchaseAdapter::MakePurchaseData(const std::shared_ptr<const Offer>& offer) {
  auto data = std::make_shared<View::InfoPurchaseData>();
  data->InitPurcahseGooglePlayAction = [this, offer](StoreResult callback) { PurchaseOffer(std::move(callback), *offer); };
  data->FinishPusrchaseGooglePlayAction = [this, offer](ServerResult done) { GrantOffer(*offer, std::move(done)); };
  return data;
}

void PurchaseAdapter::ShowPopup(std::shared_ptr<View::InfoPurchaseData> data) {
  // Resolved on first use and kept; SendGrant later passes the same pointer to the overlay.
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  if (views != nullptr)
    views->Show(View::ViewType::Popup_PaymentProcessingPopup, View::ViewModel(std::move(data)), View::ViewLayer::Popups, false);
}

void PurchaseAdapter::ShowPaymentProcessing(const std::shared_ptr<const IAPItem>& item) { ShowPopup(MakePurchaseData(item)); }

void PurchaseAdapter::ShowPaymentProcessing(const std::shared_ptr<const Offer>& offer) { ShowPopup(MakePurchaseData(offer)); }

void PurchaseAdapter::ShowFailed() const {
  View::Toasts* queue = toasts != nullptr ? toasts : View::Toasts::Current();
  if (queue != nullptr) queue->ShowToast(LangIds::TXT_FAILED);
}

std::optional<Api::Store::PurchasedProduct> PurchaseAdapter::SoldPurchase(const std::optional<std::string>& storeId,
                                                                          const std::optional<std::string>& id) const {
  auto sold = sold_.find(storeId.value_or(""));
  // Answers a copy and leaves the entry in sold_: it goes only when the server has granted or
  // refused the receipt, so a grant that got no final answer can be tried again.
  if (metaServerApi != nullptr && sold != sold_.end() && id) return sold->second;
  // The second text covers both a product with no entry in sold_ and a shop item without its own
  // id.
  Log::Warn(metaServerApi == nullptr ? "A store purchase's grant needs the meta server: offline" : "No sold purchase to grant");
  ShowFailed();
  return std::nullopt;
}

// A refusal of the receipt (forged, another account's, granted before, or of a product the
// server does not sell) is final: asking again gets the same answer.
bool PurchaseAdapter::IsRefusal(const Api::ServerError& error) {
  return error.Status == Code::MisbehaveError || error.Status == Code::ErrorParams;
}

void PurchaseAdapter::Refused(const Purchase& purchase, const Api::ServerError& error) {
  auto sold = sold_.find(purchase.Definition.DefinitionId);
  // Only the entry with this receipt goes. If receipt A is refused while sold_ already holds
  // receipt B for the same product, B stays for its own grant.
  if (sold != sold_.end() && sold->second.Receipt == purchase.Receipt) sold_.erase(sold);
  // Left unfinished, the purchase could be handed over again at the next start, only to be refused
  // again.
  purchaseApi->FinishPurchase(purchase);
  Log::Warn("The meta server refused a store receipt: " + error.Data);
}

// Shared by both grants, which differ in endpoint, record types and what `granted` does with the
// reply. It wraps the endpoint call so that refusals are sorted out before the overlay's own error
// handling sees them.
template <class Request, class Reply>
void PurchaseAdapter::SendGrant(void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>,
                                                                     Api::MetaServerApi::OnFail),
                                std::shared_ptr<Request> request, const Purchase& purchase,
                                std::function<void(const Reply&)> granted, ServerResult done) {
  // The overlay keeps a lost connection and a server fault on screen with its retry; a refusal
  // takes the overlay down and tells the popup, which shows the failure: nothing was granted.
  auto interaction = NetworkInteraction::Create(views);
  // The connection step may run again on a retry; it then uses the server the grant began with,
  // whatever metaServerApi holds by that time.
  auto* api = metaServerApi;
  // The refusal path and the success path both need `done`; sharing it keeps one callback object
  // behind all the copies of `answer`.
  auto shared = std::make_shared<ServerResult>(std::move(done));
  auto answer = [shared](bool success) {
    if (*shared) (*shared)(success);
  };
  // The step is handed to the interaction itself, so it holds that interaction weakly: a strong
  // pointer could keep it alive through its own callback.
  interaction->StartConnection<Request, Reply>(
      [this, api, endpoint, purchase, answer, weak = std::weak_ptr<NetworkInteraction>(interaction)](
          std::shared_ptr<Request> r, Api::MetaServerApi::OnSuccess<Reply> ok, Api::MetaServerApi::OnFail fail) {
        (api->*endpoint)(std::move(r), std::move(ok), [this, purchase, answer, weak, fail](const Api::ServerError& error) {
          if (!IsRefusal(error)) {
            // Nothing is settled here: the purchase stays in sold_ and `done` is not called.
            fail(error);
            return;
          }
          // `fail` is not called for a refusal, so the overlay has to be taken down here, before
          // the popup hears of the failure.
          if (auto self = weak.lock()) self->HideInteractionView();
          Refused(purchase, error);
          answer(false);
        });
      },
      std::move(request), [granted = std::move(granted), answer](const std::shared_ptr<Reply>& reply) {
        // The grant is carried out first, so when `done` gets true the profile is updated and the
        // purchase finished.
        granted(*reply);
        answer(true);
      });
}

void PurchaseAdapter::GrantIAP(const IAPItem& item, ServerResult done) {
  // SoldPurchase answers nothing for an item without an id, which is what allows *item.Id below.
  const auto sold = SoldPurchase(item.IAPAndroid, item.Id);
  if (!sold) return;
  const Purchase purchase = *sold;
  SendGrant<Api::Wire::PurchaseIAPRequest, Api::Wire::PurchaseIAPResponse>(
      &Api::MetaServerApi::PurchaseIAP, IAPRequest(*item.Id, purchase.Receipt), purchase,
      [this, purchase](const Api::Wire::PurchaseIAPResponse& reply) { Granted(purchase, reply.PM, false); }, std::move(done));
}

void PurchaseAdapter::GrantOffer(const Offer& offer, ServerResult done) {
  const auto sold = SoldPurchase(offer.IAPAndroid, offer.Id);
  if (!sold) return;
  const Purchase purchase = *sold;
  SendGrant<Api::Wire::BuySpecialOfferRequest, Api::Wire::BuySpecialOfferResponse>(
      &Api::MetaServerApi::PurchaseSpecialOffer, OfferRequest(*offer.Id, purchase.Receipt), purchase,
      [this, purchase](const Api::Wire::BuySpecialOfferResponse& reply) { Granted(purchase, reply.PlayerMeta, true); },
      std::move(done));
}

void PurchaseAdapter::Granted(const Purchase& purchase, const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& meta,
                              bool offer) {
  // The profile comes first, so that the shop's listeners, told last, find the new contents. A
  // reply without a profile still settles the purchase.
  if (profile != nullptr && meta) profile->Sync(meta);
  auto sold = sold_.find(purchase.Definition.DefinitionId);
  if (sold != sold_.end() && sold->second.Receipt == purchase.Receipt) sold_.erase(sold);
  purchaseApi->FinishPurchase(purchase);
  if (shopEvents != nullptr) offer ? shopEvents->SpecialOfferPurchased() : shopEvents->IAPPurchased();
}

void PurchaseAdapter::GrantUnclaimed(const Purchase& purchase) {
  const auto* shop = Shop();
  if (metaServerApi == nullptr || shop == nullptr) return;  // it waits in the store for the next start
  const std::string& id = purchase.Definition.DefinitionId;
  // Other errors change nothing: the purchase stays unfinished in the store.
  auto refused = [this, purchase](const Api::ServerError& error) {
    if (IsRefusal(error)) Refused(purchase, error);
  };
  // Items are searched before offers and the first match returns, so a store id used by both is
  // sent once, as an item.
  if (shop->Iap)
    for (const auto& [key, item] : shop->Iap->Items)
      if (item && item->Id && item->IAPAndroid == id) {
        metaServerApi->PurchaseIAP(
            IAPRequest(*item->Id, purchase.Receipt),
            [this, purchase](const std::shared_ptr<Api::Wire::PurchaseIAPResponse>& reply) {
              Granted(purchase, reply->PM, false);
            },
            refused);
        return;
      }
  if (shop->Offers)
    for (const auto& offer : shop->Offers->Items)
      if (offer && offer->Id && offer->IAPAndroid == id) {
        metaServerApi->PurchaseSpecialOffer(
            OfferRequest(*offer->Id, purchase.Receipt),
            [this, purchase](const std::shared_ptr<Api::Wire::BuySpecialOfferResponse>& reply) {
              Granted(purchase, reply->PlayerMeta, true);
            },
            refused);
        return;
      }
  // Nothing is sent, and the purchase is not finished in the store.
  Log::Warn("A store purchase of a product the shop does not sell: " + id);
}

}  // namespace Torvane::Core::Adapters
