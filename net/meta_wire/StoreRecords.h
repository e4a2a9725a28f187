#pragma once
// The stand-in store's calls, served by the meta server: the products it sells with their
// prices in the player's language, and the sale of one product, answered with a receipt the
// store signs and the purchase calls (PurchaseIAP, PurchaseSpecialOffer) carry as SignStr.
#include <cstdint>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// One product of the store, by its store id (the shop settings' IAPAndroid).
class StoreProductInfo {
 public:
  std::string ProductId;
  // False for a product the store lists but does not sell (it has no price).
  bool AvailableToPurchase = false;
  std::string LocalizedPrice;
  template <class V>
  static void Reflect(V& v) {
    v.Field("ProductId", &StoreProductInfo::ProductId);
    v.Field("AvailableToPurchase", &StoreProductInfo::AvailableToPurchase);
    v.Field("LocalizedPrice", &StoreProductInfo::LocalizedPrice);
  }
};
TORVANE_RECORD(StoreProductInfo, void, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StoreProductInfo", "Torvane.CommonsEntity");

class StoreProductsRequest : public BaseRequest {
 public:
  // The player's language ("en", "de", ...): how prices are written.
  std::string Locale;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Locale", &StoreProductsRequest::Locale);
  }
};
TORVANE_RECORD(StoreProductsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StoreProductsRequest", "Torvane.CommonsEntity");

class StoreProductsResponse : public BaseMetaResponse {
 public:
  std::vector<Ptr<StoreProductInfo>> Products;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Products", &StoreProductsResponse::Products);
  }
};
TORVANE_RECORD(StoreProductsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StoreProductsResponse", "Torvane.CommonsEntity");

// Sent once the player confirmed the sale in the store's dialog.
class StorePurchaseRequest : public BaseRequest {
 public:
  std::string ProductId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ProductId", &StorePurchaseRequest::ProductId);
  }
};
TORVANE_RECORD(StorePurchaseRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StorePurchaseRequest", "Torvane.CommonsEntity");

class StorePurchaseResponse : public BaseMetaResponse {
 public:
  // "<receipt id>:<product>:<player>:<signature>", good for one grant to this player.
  std::string Receipt;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Receipt", &StorePurchaseResponse::Receipt);
  }
};
TORVANE_RECORD(StorePurchaseResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StorePurchaseResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
