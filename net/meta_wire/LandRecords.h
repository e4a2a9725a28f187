/*
 * Defines the request and reply records for keeping a player's lands, searching for lands to raid
 * and starting and finishing a raid battle. Each record lists its fields a second time in a static
 * Reflect, which passes a visitor the base class's fields first and then a name and member pointer
 * for each of its own. One such list can thus serve writing and reading alike, and a member left
 * out of it is not seen by the visitor. TORVANE_RECORD follows each class and ties it to its base
 * and its full name. The records hold data only; the rules of the raids lie with the code that
 * fills them.
 */
#pragma once
// The player's lands, raid searches and raid battles.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// Shared by the unlock, restore, remove and collect replies, so a given reply need not be able to
// produce each value. Zero is None and not Ok: a reply whose Result was never set does not read as
// a success.
enum class RaidLandActionResultEnum : std::int32_t { None = 0, Ok = 1, UnLockLand = 2, EmptyLand = 3, LockLand = 4, AttackedLand = 5, DestroyedLand = 6, NoScrolls = 7, LowShipLevel = 8 };
// The numbers are separate from those of the other result enums, though None is 0 and Ok is 1 in
// all four. EmptyLand is 2 here but 3 in RaidLandActionResultEnum, so a raw number means something
// only together with its enum.
enum class StartAttackRaidLandResultEnum : std::int32_t { None = 0, Ok = 1, EmptyLand = 2, ServerError = 3, NotFoundRaidUnits = 4 };
// A battle that is already over has two values, 5 for destroyed and 6 for retreat, so a repeated
// finish can be told from a plain Error and still says how the battle ended.
enum class ResultAttackRaidLandResultEnum : std::int32_t { None = 0, Ok = 1, Error = 2, NoLand = 3, NoAttackLand = 4, AlreadyCompletedBattleDestroy = 5, AlreadyCompletedBattleRetreat = 6 };
// Error is 3 here but 2 in ResultAttackRaidLandResultEnum. The numbers are written out, so a new
// value belongs at the end: renumbering would change the meaning for a peer built with the old
// list.
enum class SaveRaidLandDataResultEnum : std::int32_t { None = 0, Ok = 1, BlockTile = 2, Error = 3, EmptyData = 4, NonePosition = 5, EmptyRaidsSpotTiles = 6 };

// Adds no fields to the base request. Its call, SyncLandsData, is a Player call, made with the
// session's bearer token.
class GetRaidLandsDataRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    // The base call must be qualified. This Reflect hides the one in the base, so a bare
    // Reflect(v) would call itself without end, and leaving the call out would drop the base
    // fields from the record.
    BaseRequest::Reflect(v);
  }
};
// The class name in the string is a literal that the compiler does not compare with the class, so
// renaming the class leaves the string as it was. The second argument repeats the base that the
// class derives from and that Reflect calls.
TORVANE_RECORD(GetRaidLandsDataRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetRaidLandsDataRequest", "Torvane.CommonsEntity");

class GetRaidLandsDataResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerLands> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    // Reflect is static and has no object, so it passes a pointer to the member; the visitor
    // applies it to the record it is working on. The name in quotes is separate from the C++ name,
    // and renaming the member does not change it.
    v.Field("Data", &GetRaidLandsDataResponse::Data);
  }
};
TORVANE_RECORD(GetRaidLandsDataResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetRaidLandsDataResponse", "Torvane.CommonsEntity");

// Unlock, restore, remove and collect requests have the same single field but stay separate types,
// since each is registered under a name of its own and belongs to a different call.
class UnLockRaidLandRequest : public BaseRequest {
 public:
  // Starts as the named None, so a request sent without a chosen position carries None whatever
  // number that enum gives it.
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Position", &UnLockRaidLandRequest::Position);
  }
};
TORVANE_RECORD(UnLockRaidLandRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UnLockRaidLandRequest", "Torvane.CommonsEntity");

class UnLockRaidLandResponse : public BaseMetaResponse {
 public:
  // The braces set the value to 0, which is None. Nothing in the record ties Lands to Result, so
  // the outcome has to be read from Result and not from whether Lands was filled.
  ServerClientDataEntities::RaidLandActionResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerLands> Lands;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &UnLockRaidLandResponse::Result);
    v.Field("Lands", &UnLockRaidLandResponse::Lands);
  }
};
TORVANE_RECORD(UnLockRaidLandResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UnLockRaidLandResponse", "Torvane.CommonsEntity");

class RestoreLandRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Position", &RestoreLandRequest::Position);
  }
};
TORVANE_RECORD(RestoreLandRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RestoreLandRequest", "Torvane.CommonsEntity");

class RestoreLandResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::RaidLandActionResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerLands> Lands;
  // Starts at 0, so a 0 here does not by itself tell a price of nothing from a price that was not
  // set. The outcome, including NoScrolls, is in Result.
  std::int32_t ScrollsPrice = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &RestoreLandResponse::Result);
    v.Field("Lands", &RestoreLandResponse::Lands);
    v.Field("ScrollsPrice", &RestoreLandResponse::ScrollsPrice);
  }
};
TORVANE_RECORD(RestoreLandResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RestoreLandResponse", "Torvane.CommonsEntity");

class RemoveRaidLandRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Position", &RemoveRaidLandRequest::Position);
  }
};
TORVANE_RECORD(RemoveRaidLandRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RemoveRaidLandRequest", "Torvane.CommonsEntity");

class RemoveRaidLandResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::RaidLandActionResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerLands> Lands;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &RemoveRaidLandResponse::Result);
    v.Field("Lands", &RemoveRaidLandResponse::Lands);
  }
};
TORVANE_RECORD(RemoveRaidLandResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RemoveRaidLandResponse", "Torvane.CommonsEntity");

class CollectProfitRaidLandRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Position", &CollectProfitRaidLandRequest::Position);
  }
};
TORVANE_RECORD(CollectProfitRaidLandRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CollectProfitRaidLandRequest", "Torvane.CommonsEntity");

class CollectProfitRaidLandResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::RaidLandActionResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerLands> Lands;
  // Travels beside Lands, so one reply can carry both what was collected and the lands as they
  // stand.
  Ptr<ServerClientDataEntities::MetaReward> Reward;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &CollectProfitRaidLandResponse::Result);
    v.Field("Lands", &CollectProfitRaidLandResponse::Lands);
    v.Field("Reward", &CollectProfitRaidLandResponse::Reward);
  }
};
TORVANE_RECORD(CollectProfitRaidLandResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CollectProfitRaidLandResponse", "Torvane.CommonsEntity");

// The one land request here that sends land contents up; its reply returns only a result and no
// lands. Its operation is SaveRaidLandData, but its path is "SaveLand".
class SaveRaidLandDataRequest : public BaseRequest {
 public:
  Ptr<ServerClientDataEntities::RaidLandCoreData> Data;
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Data", &SaveRaidLandDataRequest::Data);
    v.Field("Position", &SaveRaidLandDataRequest::Position);
  }
};
TORVANE_RECORD(SaveRaidLandDataRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SaveRaidLandDataRequest", "Torvane.CommonsEntity");

class SaveRaidLandDataResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::SaveRaidLandDataResultEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SaveRaidLandDataResponse::Result);
  }
};
TORVANE_RECORD(SaveRaidLandDataResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SaveRaidLandDataResponse", "Torvane.CommonsEntity");

class FindRaidLandsForAttackRequest : public BaseRequest {
 public:
  // The braces give the number 0, whether or not RankIdEnum has a name for it, so a caller should
  // set the rank before sending.
  ServerClientDataEntities::RankIdEnum TargetRank{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TargetRank", &FindRaidLandsForAttackRequest::TargetRank);
  }
};
TORVANE_RECORD(FindRaidLandsForAttackRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.FindRaidLandsForAttackRequest", "Torvane.CommonsEntity");

class FindRaidLandsForAttackResponse : public BaseMetaResponse {
 public:
  // The searches by rank and by player and the retribution call all answer with this same result
  // type, so one piece of code can handle the Data of all three replies.
  Ptr<ServerClientDataEntities::FindRaidLandsForAttackResult> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Data", &FindRaidLandsForAttackResponse::Data);
  }
};
TORVANE_RECORD(FindRaidLandsForAttackResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.FindRaidLandsForAttackResponse", "Torvane.CommonsEntity");

class FindRaidLandsCurrentPlayerForAttackRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerId TargetPlayer;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TargetPlayer", &FindRaidLandsCurrentPlayerForAttackRequest::TargetPlayer);
  }
};
TORVANE_RECORD(FindRaidLandsCurrentPlayerForAttackRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.FindRaidLandsCurrentPlayerForAttackRequest", "Torvane.CommonsEntity");

class FindRaidLandsCurrentPlayerForAttackResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::FindRaidLandsForAttackResult> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Data", &FindRaidLandsCurrentPlayerForAttackResponse::Data);
  }
};
TORVANE_RECORD(FindRaidLandsCurrentPlayerForAttackResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.FindRaidLandsCurrentPlayerForAttackResponse", "Torvane.CommonsEntity");

// Names a land position and a player in one request, whereas the two searches above send only a
// rank or only a player.
class RetributionLandAttackRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerRaidLandPositionEnum MeAttackedLand = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  ServerClientDataEntities::PlayerId TargetPlayer;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("MeAttackedLand", &RetributionLandAttackRequest::MeAttackedLand);
    v.Field("TargetPlayer", &RetributionLandAttackRequest::TargetPlayer);
  }
};
TORVANE_RECORD(RetributionLandAttackRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RetributionLandAttackRequest", "Torvane.CommonsEntity");

class RetributionLandAttackResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::FindRaidLandsForAttackResult> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Data", &RetributionLandAttackResponse::Data);
  }
};
TORVANE_RECORD(RetributionLandAttackResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RetributionLandAttackResponse", "Torvane.CommonsEntity");

// Request of StartAttackLand. A position alone does not name a land here, because it is sent
// together with the player; both must be set to point at one land.
class AttackRaidLandRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerId Player;
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  Ptr<ServerClientDataEntities::AttackRaidArmyData> LandArmy;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Player", &AttackRaidLandRequest::Player);
    v.Field("Position", &AttackRaidLandRequest::Position);
    v.Field("LandArmy", &AttackRaidLandRequest::LandArmy);
  }
};
TORVANE_RECORD(AttackRaidLandRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AttackRaidLandRequest", "Torvane.CommonsEntity");

class AttackRaidLandResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::RaidLandCoreData> Data;
  // Identifies the battle in the reply. SetTestAttackLandResponse returns a field of the same name
  // and type.
  Common::Guid IdBattle;
  // Result is declared and visited after Data and IdBattle, so code that handles fields as they
  // arrive cannot count on knowing the outcome before it meets the land data.
  ServerClientDataEntities::StartAttackRaidLandResultEnum Result{};
  Ptr<ServerClientDataEntities::RaidUnitsPool> RaidUnits;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Data", &AttackRaidLandResponse::Data);
    v.Field("IdBattle", &AttackRaidLandResponse::IdBattle);
    v.Field("Result", &AttackRaidLandResponse::Result);
    v.Field("RaidUnits", &AttackRaidLandResponse::RaidUnits);
  }
};
TORVANE_RECORD(AttackRaidLandResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AttackRaidLandResponse", "Torvane.CommonsEntity");

// Request of FinishAttackLand. It names the land by Player and Position again, as the start
// request did, and has no IdBattle field of its own; the outcome is in ResultAttack.
class ResultAttackRaidLandRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerId Player;
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  Ptr<ServerClientDataEntities::ResultAttackRaidLandData> ResultAttack;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Player", &ResultAttackRaidLandRequest::Player);
    v.Field("Position", &ResultAttackRaidLandRequest::Position);
    v.Field("ResultAttack", &ResultAttackRaidLandRequest::ResultAttack);
  }
};
TORVANE_RECORD(ResultAttackRaidLandRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ResultAttackRaidLandRequest", "Torvane.CommonsEntity");

class ResultAttackRaidLandResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultAttackRaidLandResultEnum Result{};
  Ptr<ServerClientDataEntities::ResultAttackRaidRewards> Reward;
  Ptr<ServerClientDataEntities::AppliedMetaReward> MetaReward;
  // The member has the same name as its type. The namespace in front of the type is needed:
  // without it the name would change its meaning inside the class, which compilers may reject.
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &ResultAttackRaidLandResponse::Result);
    v.Field("Reward", &ResultAttackRaidLandResponse::Reward);
    v.Field("MetaReward", &ResultAttackRaidLandResponse::MetaReward);
    v.Field("PlayerMeta", &ResultAttackRaidLandResponse::PlayerMeta);
  }
};
TORVANE_RECORD(ResultAttackRaidLandResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ResultAttackRaidLandResponse", "Torvane.CommonsEntity");

// Used by the SetTestAttackButton operation, a Developer call. PlayerLand and PlayerAttacker have
// the same type, so swapping them compiles without a warning; Position goes with PlayerLand as
// declared.
class SetTestAttackLandRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerId PlayerLand;
  ServerClientDataEntities::PlayerRaidLandPositionEnum Position = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  ServerClientDataEntities::PlayerId PlayerAttacker;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlayerLand", &SetTestAttackLandRequest::PlayerLand);
    v.Field("Position", &SetTestAttackLandRequest::Position);
    v.Field("PlayerAttacker", &SetTestAttackLandRequest::PlayerAttacker);
  }
};
TORVANE_RECORD(SetTestAttackLandRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SetTestAttackLandRequest", "Torvane.CommonsEntity");

// Has no result enum of its own, unlike the reply to a normal attack, so whatever tells success
// from failure must come from the base response.
class SetTestAttackLandResponse : public BaseMetaResponse {
 public:
  Common::Guid IdBattle;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("IdBattle", &SetTestAttackLandResponse::IdBattle);
  }
};
TORVANE_RECORD(SetTestAttackLandResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SetTestAttackLandResponse", "Torvane.CommonsEntity");

// Derives from the response base although neither endpoint table names it as a reply and no
// request here pairs with it. It describes one land's status and the attacking player.
class OnRaidLandChangeStatusResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerRaidLandPositionEnum PositionLand = ServerClientDataEntities::PlayerRaidLandPositionEnum::None;
  // Starts at the number 0 of its enum, while PositionLand above starts at the named None; the two
  // defaults are chosen in different ways and need not be the same number.
  ServerClientDataEntities::PlayerRaidLandStatusEnum Status{};
  ServerClientDataEntities::PlayerId AttackingPlayer;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PositionLand", &OnRaidLandChangeStatusResponse::PositionLand);
    v.Field("Status", &OnRaidLandChangeStatusResponse::Status);
    v.Field("AttackingPlayer", &OnRaidLandChangeStatusResponse::AttackingPlayer);
  }
};
TORVANE_RECORD(OnRaidLandChangeStatusResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OnRaidLandChangeStatusResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
