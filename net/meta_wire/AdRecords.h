#pragma once
// The ad provider's calls: a rewarded view handed out for a placement, and its end reported.
// The provider signs a view whose countdown has run on its own clock; the meta server pays an
// ad reward only for such a signed view (ClaimAdsRewardRequest.SignedView).
#include <cstdint>
#include <string>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

class StartAdViewRequest : public BaseRequest {
 public:
  std::string PlacementId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlacementId", &StartAdViewRequest::PlacementId);
  }
};
TORVANE_RECORD(StartAdViewRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StartAdViewRequest", "Torvane.CommonsEntity");

// Filled false: the provider has no ad for the player now (no fill); the other fields are empty.
class StartAdViewResponse : public BaseMetaResponse {
 public:
  bool Filled = false;
  std::string ViewId;
  Common::DateTime StartTime;
  // How long the ad runs before it counts as watched.
  std::int32_t CountdownSeconds = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Filled", &StartAdViewResponse::Filled);
    v.Field("ViewId", &StartAdViewResponse::ViewId);
    v.Field("StartTime", &StartAdViewResponse::StartTime);
    v.Field("CountdownSeconds", &StartAdViewResponse::CountdownSeconds);
  }
};
TORVANE_RECORD(StartAdViewResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StartAdViewResponse", "Torvane.CommonsEntity");

class FinishAdViewRequest : public BaseRequest {
 public:
  std::string ViewId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ViewId", &FinishAdViewRequest::ViewId);
  }
};
TORVANE_RECORD(FinishAdViewRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.FinishAdViewRequest", "Torvane.CommonsEntity");

// Watched false: the countdown had not run yet, and SignedView is empty.
class FinishAdViewResponse : public BaseMetaResponse {
 public:
  bool Watched = false;
  std::string SignedView;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Watched", &FinishAdViewResponse::Watched);
    v.Field("SignedView", &FinishAdViewResponse::SignedView);
  }
};
TORVANE_RECORD(FinishAdViewResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.FinishAdViewResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
