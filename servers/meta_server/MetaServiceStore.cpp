// The stand-in store, the meta server's stand-in for a phone's store: it sells the store
// products of the shop settings (the in-app items' and the offers' IAPAndroid ids) at the prices
// of its price list, and answers a sale with a receipt it signs with the store key. The client
// asks for the sale only after the player confirmed it in the store's dialog; what a receipt
// grants is decided by the purchase calls, which check its signature, product and player and
// take each receipt once.
#include "meta_server/MetaServiceDetail.h"

namespace Torvane::MetaServer {

using namespace Detail;

namespace {

// The store products of the shop settings in their order: in-app items, then offers; each once.
std::vector<std::string> StoreProducts(const CommonsEntity::GameSettings::Shop::ShopSettings& shop) {
  std::vector<std::string> ids;
  auto add = [&](const std::optional<std::string>& id) {
    if (id && !id->empty() && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
  };
  if (shop.Iap)
    for (const auto& [key, item] : shop.Iap->Items)
      if (item) add(item->IAPAndroid);
  if (shop.Offers)
    for (const auto& offer : shop.Offers->Items)
      if (offer) add(offer->IAPAndroid);
  return ids;
}

}  // namespace

std::string MetaService::LocalizedPrice(std::int64_t cents, const std::string& locale) {
  const std::string whole = std::to_string(cents / 100);
  // Two digits of cents, written digit by digit.
  const std::int64_t rest = cents % 100 < 0 ? -(cents % 100) : cents % 100;
  const std::string fraction{static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
  // English writes the sign first and a decimal point; the other languages of the game a
  // decimal comma and the sign after the amount.
  if (locale.empty() || locale.starts_with("en")) return "$" + whole + "." + fraction;
  return whole + "," + fraction + " $";
}

void MetaService::RegisterStore() {
  using S = const Session&;
  auto requireStore = [this] {
    Require(options_.StoreKey.has_value() && options_.ShopSettings, Code::ServiceDontInited, "the store is not served");
  };

  Serve<Calls::StoreProducts>([this, requireStore](S, auto& request) {
    requireStore();
    Require(request.Locale.size() <= 16, Code::ErrorParams, "locale too long");
    auto reply = std::make_shared<Wire::StoreProductsResponse>();
    for (const auto& id : StoreProducts(*options_.ShopSettings)) {
      auto product = std::make_shared<Wire::StoreProductInfo>();
      product->ProductId = id;
      auto price = options_.StorePrices.find(id);
      product->AvailableToPurchase = price != options_.StorePrices.end() && price->second > 0;
      if (product->AvailableToPurchase) product->LocalizedPrice = LocalizedPrice(price->second, request.Locale);
      reply->Products.push_back(product);
    }
    return reply;
  });

  Serve<Calls::StorePurchase>([this, requireStore](S session, auto& request) {
    requireStore();
    const auto products = StoreProducts(*options_.ShopSettings);
    Require(std::find(products.begin(), products.end(), request.ProductId) != products.end(), Code::ErrorParams,
            "no such product");
    auto price = options_.StorePrices.find(request.ProductId);
    Require(price != options_.StorePrices.end() && price->second > 0, Code::ErrorParams, "the product is not for sale");
    auto reply = std::make_shared<Wire::StorePurchaseResponse>();
    reply->Receipt = SignReceipt(*options_.StoreKey, Secrets::RandomHex(16), request.ProductId, session.PlayerId);
    return reply;
  });
}

}  // namespace Torvane::MetaServer
