/*
 * Defines the request and response pairs for opening, speeding up and claiming chests in slots,
 * for adding, buying or declining a chest, and for crates, ad rewards, first tasks and scrolls.
 * Chests in slots are addressed by number and crates by Guid, while several requests carry nothing
 * beyond the base because they act on whatever is current for the player. Replies mostly pair a
 * Result code with a ChestPool or PlayerMeta, but the field names and the enums differ from reply
 * to reply. As plain data, the records meet their users through Reflect and the TORVANE_RECORD
 * line.
 */
#pragma once
// Chest slots, the pending chest, crates and rewarded advertisements.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// Has no member for a failure, so here an outcome other than Ok can be expressed just as None,
// which is also the value of an unfilled reply.
enum class ClaimChestInSlotResultEnum : std::int32_t { None = 0, Ok = 1 };
// The same number means different things in the enums of this header: 3 is NotEnoughGems here but
// PlayfabError in GetFtueTaskRewardResultEnum. A raw code makes sense only together with its reply
// type.
enum class SpeedUpChestOpeningResultEnum : std::int32_t { None = 0, Ok = 1, NotImplemented = 2, NotEnoughGems = 3 };
// Serves both AddChestResponse and AddNextChestResponse, so a new member has to make sense for
// each of them.
enum class AddNextChestResultEnum : std::int32_t { None = 0, Ok = 1, ValidationError = 2 };
enum class BuyPendingChestResultEnum : std::int32_t { None = 0, Ok = 1 };
enum class DeniedPendingChestResultEnum : std::int32_t { None = 0, Ok = 1 };
// AlreadyReceived is apart from the error codes, so a caller can treat a repeated request
// differently from a failed one.
enum class GetFtueTaskRewardResultEnum : std::int32_t { None = 0, Ok = 1, AlreadyReceived = 2, PlayfabError = 3, NoSettingsForQuest = 4 };

// Opening and claiming are separate calls, each naming the slot; SpeedUpChestOpeningRequest covers
// the time between them.
class OpenChestInSlotRequest : public BaseRequest {
 public:
  // An unset Slot is 0, which cannot be told from a slot deliberately given as 0, so set it on
  // each request.
  std::int32_t Slot = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Slot", &OpenChestInSlotRequest::Slot);
  }
};
TORVANE_RECORD(OpenChestInSlotRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OpenChestInSlotRequest", "Torvane.CommonsEntity");

// Reports through the general ResultChangeCollectionEnum, unlike the speed-up and claim replies,
// which have enums of their own.
class OpenChestInSlotResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  Ptr<ServerClientDataEntities::ChestPool> ResultValue;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &OpenChestInSlotResponse::Result);
    v.Field("ResultValue", &OpenChestInSlotResponse::ResultValue);
  }
};
TORVANE_RECORD(OpenChestInSlotResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OpenChestInSlotResponse", "Torvane.CommonsEntity");

// Names the slot and nothing else; no price is sent, so the cost in gems is not something this
// request states.
class SpeedUpChestOpeningRequest : public BaseRequest {
 public:
  std::int32_t Slot = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Slot", &SpeedUpChestOpeningRequest::Slot);
  }
};
TORVANE_RECORD(SpeedUpChestOpeningRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SpeedUpChestOpeningRequest", "Torvane.CommonsEntity");

// Returns a PlayerMeta, not a ChestPool as opening does, and calls it Data instead of ResultValue.
// Code that moves from one reply to the other has to follow both differences.
class SpeedUpChestOpeningResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::SpeedUpChestOpeningResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SpeedUpChestOpeningResponse::Result);
    v.Field("Data", &SpeedUpChestOpeningResponse::Data);
  }
};
TORVANE_RECORD(SpeedUpChestOpeningResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SpeedUpChestOpeningResponse", "Torvane.CommonsEntity");

// Has the same single field as the open and speed-up requests; the record type decides which step
// is asked for.
class ClaimChestInSlotRequest : public BaseRequest {
 public:
  std::int32_t Slot = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Slot", &ClaimChestInSlotRequest::Slot);
  }
};
TORVANE_RECORD(ClaimChestInSlotRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClaimChestInSlotRequest", "Torvane.CommonsEntity");

class ClaimChestInSlotResponse : public BaseMetaResponse {
 public:
  // Here the payload stands before Result, both in the class and in Reflect, the reverse of most
  // replies in this header. Keep the two lists in the same order when editing.
  Ptr<ServerClientDataEntities::PlayerMeta> ResultValue;
  ServerClientDataEntities::ClaimChestInSlotResultEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("ResultValue", &ClaimChestInSlotResponse::ResultValue);
    v.Field("Result", &ClaimChestInSlotResponse::Result);
  }
};
TORVANE_RECORD(ClaimChestInSlotResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClaimChestInSlotResponse", "Torvane.CommonsEntity");

// Names the chest type wanted, whereas AddNextChestRequest leaves the choice open.
class AddChestRequest : public BaseRequest {
 public:
  // Empty braces give the zero value of ChestType, so an unset request still carries a type value;
  // set it explicitly.
  ServerClientDataEntities::ChestType Type{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Type", &AddChestRequest::Type);
  }
};
TORVANE_RECORD(AddChestRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddChestRequest", "Torvane.CommonsEntity");

// Shares its result enum with AddNextChestResponse but names the pool ResultValue, where that
// reply names it Data.
class AddChestResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::AddNextChestResultEnum Result{};
  Ptr<ServerClientDataEntities::ChestPool> ResultValue;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddChestResponse::Result);
    v.Field("ResultValue", &AddChestResponse::ResultValue);
  }
};
TORVANE_RECORD(AddChestResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddChestResponse", "Torvane.CommonsEntity");

// Has no fields of its own, so all it describes is what BaseRequest lists. The type itself is the
// message.
class AddNextChestRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(AddNextChestRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddNextChestRequest", "Torvane.CommonsEntity");

// The ValidationError code can arrive here as well as in AddChestResponse, since both use the same
// enum.
class AddNextChestResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::AddNextChestResultEnum Result{};
  Ptr<ServerClientDataEntities::ChestPool> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddNextChestResponse::Result);
    v.Field("Data", &AddNextChestResponse::Data);
  }
};
TORVANE_RECORD(AddNextChestResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddNextChestResponse", "Torvane.CommonsEntity");

// Carries no chest id or slot, so the chest bought is the pending one, not one the sender picks.
class BuyPendingChestRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(BuyPendingChestRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyPendingChestRequest", "Torvane.CommonsEntity");

class BuyPendingChestResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::BuyPendingChestResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> Data;
  // The optional keeps a missing list apart from an empty one, so a reader has to check that it is
  // present before going through the chests.
  std::optional<std::vector<Ptr<ServerClientDataEntities::Chest>>> RewardList;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &BuyPendingChestResponse::Result);
    v.Field("Data", &BuyPendingChestResponse::Data);
    v.Field("RewardList", &BuyPendingChestResponse::RewardList);
  }
};
TORVANE_RECORD(BuyPendingChestResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyPendingChestResponse", "Torvane.CommonsEntity");

// The other answer to a pending chest beside BuyPendingChestRequest; it too has no fields to
// identify the chest.
class DeniedPendingChestRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(DeniedPendingChestRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.DeniedPendingChestRequest", "Torvane.CommonsEntity");

// Returns a ChestPool, while the buying reply returns a PlayerMeta and a list, although both
// payload fields are called Data.
class DeniedPendingChestResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::DeniedPendingChestResultEnum Result{};
  Ptr<ServerClientDataEntities::ChestPool> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &DeniedPendingChestResponse::Result);
    v.Field("Data", &DeniedPendingChestResponse::Data);
  }
};
TORVANE_RECORD(DeniedPendingChestResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.DeniedPendingChestResponse", "Torvane.CommonsEntity");

class OpenCrateRequest : public BaseRequest {
 public:
  // Crates are found by id, not by position, so the order in which a client shows them does not
  // matter to this request.
  Common::Guid IdCrate;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdCrate", &OpenCrateRequest::IdCrate);
  }
};
TORVANE_RECORD(OpenCrateRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OpenCrateRequest", "Torvane.CommonsEntity");

// Returns both the crate and the PlayerMeta, so the caller can show what was opened and refresh
// the profile from one reply.
class OpenCrateResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  Ptr<ServerClientDataEntities::Crate> ResultValue;
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &OpenCrateResponse::Result);
    v.Field("ResultValue", &OpenCrateResponse::ResultValue);
    v.Field("PlayerMeta", &OpenCrateResponse::PlayerMeta);
  }
};
TORVANE_RECORD(OpenCrateResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OpenCrateResponse", "Torvane.CommonsEntity");

// The last step of the ad sequence: StartAdViewResponse gives a ViewId, FinishAdViewRequest sends
// it back, and the SignedView from that reply is copied here. If Watched was false, SignedView is
// empty and there is no finished view to claim.
class ClaimAdsRewardRequest : public BaseRequest {
 public:
  std::string PlacementId;
  // The ad provider's signature of the finished view (FinishAdViewResponse.SignedView).
  std::string SignedView;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlacementId", &ClaimAdsRewardRequest::PlacementId);
    v.Field("SignedView", &ClaimAdsRewardRequest::SignedView);
  }
};
TORVANE_RECORD(ClaimAdsRewardRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClaimAdsRewardRequest", "Torvane.CommonsEntity");

// Has no Result field, unlike the chest replies, so apart from its two objects a caller has just
// what BaseMetaResponse provides to judge the outcome.
class ClaimAdsRewardResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> ResultValue;
  Ptr<ServerClientDataEntities::AppliedMetaReward> AppliedReward;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("ResultValue", &ClaimAdsRewardResponse::ResultValue);
    v.Field("AppliedReward", &ClaimAdsRewardResponse::AppliedReward);
  }
};
TORVANE_RECORD(ClaimAdsRewardResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClaimAdsRewardResponse", "Torvane.CommonsEntity");

// Asks for the reward of one task; the reward itself is not part of the request but comes back in
// the reply.
class GetFtueTaskRewardRequest : public BaseRequest {
 public:
  ServerClientDataEntities::FtueTaskEnum FtueTask{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("FtueTask", &GetFtueTaskRewardRequest::FtueTask);
  }
};
TORVANE_RECORD(GetFtueTaskRewardRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetFtueTaskRewardRequest", "Torvane.CommonsEntity");

class GetFtueTaskRewardResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::GetFtueTaskRewardResultEnum Result{};
  // Repeats the task in the reply, so the reply can be matched to its task without the request at
  // hand.
  ServerClientDataEntities::FtueTaskEnum FtueTask{};
  Ptr<ServerClientDataEntities::MetaReward> Reward;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &GetFtueTaskRewardResponse::Result);
    v.Field("FtueTask", &GetFtueTaskRewardResponse::FtueTask);
    v.Field("Reward", &GetFtueTaskRewardResponse::Reward);
  }
};
TORVANE_RECORD(GetFtueTaskRewardResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetFtueTaskRewardResponse", "Torvane.CommonsEntity");

// Sends no count or time; both come back in the reply.
class CollectScrollsRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(CollectScrollsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CollectScrollsRequest", "Torvane.CommonsEntity");

class CollectScrollsResponse : public BaseMetaResponse {
 public:
  std::int32_t CountScrolls = 0;
  // A bare 64-bit number and not the DateTime that StartAdViewResponse uses, so its unit is not
  // visible from the type. The 0 it starts with means no more than that the field was not filled.
  std::int64_t TimeLastCollectScrolls = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("CountScrolls", &CollectScrollsResponse::CountScrolls);
    v.Field("TimeLastCollectScrolls", &CollectScrollsResponse::TimeLastCollectScrolls);
  }
};
TORVANE_RECORD(CollectScrollsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CollectScrollsResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
