/*
 * Defines the request and response pairs that ask for a change to a profile value or collection
 * and report how it went. A request carries an amount, a unit type with a count, or the items or
 * ids concerned; its response carries a Result code and, for the plain values and the raid units,
 * the matching state object. The records hold data and no logic: Reflect passes the base's fields
 * and then the class's own to the object it is given, and TORVANE_RECORD names the class, its base
 * and a dotted name. A record's members, its Reflect and its registration line have to be changed
 * together.
 */
#pragma once
// Developer adjustments of the profile's currencies and collections.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// The numbers are written out, so a new member placed between two others does not renumber the
// rest. None is 0, which is also what Result{} gives in AddCustomRewardResponse: a response that
// was created but never filled in reads as None and cannot pass for Ok. DuplicateKey is kept apart
// from Error, so a caller can tell a key clash from other failures.
enum class AddCustomRewardResultEnum : std::int32_t { None = 0, Ok = 1, DuplicateKey = 2, Error = 3 };

// The pattern for the plain value requests that follow: one signed amount on top of what
// BaseRequest holds. Which value changes, and in which direction, is told by the record type
// alone, since no field names it.
class AddGoldRequest : public BaseRequest {
 public:
  // The amount of the change, not the total wanted: to go from 100 gold to 150, Value is 50. It
  // starts at 0, so a request on which it was never set carries 0 instead of an indeterminate
  // number.
  std::int32_t Value = 0;
  // Static and built on member pointers, so it describes the class without needing an object of
  // it. As a template it accepts any v whose Field takes a name and a member pointer, provided the
  // base's Reflect accepts it too.
  template <class V>
  static void Reflect(V& v) {
    // This Reflect hides the base's function of the same name, so without the explicit call the
    // fields of BaseRequest would drop out of the description. Making the call first puts them
    // ahead of Value.
    BaseRequest::Reflect(v);
    // The text and the member are independent: renaming the C++ member leaves the name given to v
    // as it was, while editing the text changes that name without touching any code that uses the
    // member.
    v.Field("Value", &AddGoldRequest::Value);
  }
};
// Nothing in this line derives the dotted name from the class name; both are typed by hand. A
// record copied from this one needs the first argument, the end of the dotted name and the member
// pointers in Reflect changed together.
TORVANE_RECORD(AddGoldRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddGoldRequest", "Torvane.CommonsEntity");

// The shape shared by the thirteen plain value responses in this header: a result code and a
// PlayerMeta. The amount is not echoed, so a caller that needs it afterwards has to keep its
// request.
class AddGoldResponse : public BaseMetaResponse {
 public:
  // The braces set the enum to its zero value, so a response that was created but not yet filled
  // never holds an indeterminate code.
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  // The type is written with its namespace because the member has the same name. Inside the class,
  // plain PlayerMeta means the member once it is declared, and using the short form for both would
  // make the declaration ill-formed.
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    // Responses chain to BaseMetaResponse, not BaseRequest. The base named here has to agree with
    // the one in the class head and in the registration line below.
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddGoldResponse::Result);
    // Members are listed in the order they are declared, Result before PlayerMeta. A member added
    // to the class but not listed here stays unknown to v, with no compile error to point it out.
    v.Field("PlayerMeta", &AddGoldResponse::PlayerMeta);
  }
};
TORVANE_RECORD(AddGoldResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddGoldResponse", "Torvane.CommonsEntity");

// Has the same layout as AddGoldRequest; the class and its registered name are what set a
// subtraction apart from an addition.
class SubGoldRequest : public BaseRequest {
 public:
  // Holds the size of the decrease as a plain number: taking away 50 gold is Value 50 in this
  // record, because the minus is already expressed by the record type.
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    // The member pointer has to name this class. AddGoldRequest::Value has the same name and type
    // but belongs to an unrelated class, so a pointer to it could not be applied to a
    // SubGoldRequest.
    v.Field("Value", &SubGoldRequest::Value);
  }
};
TORVANE_RECORD(SubGoldRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubGoldRequest", "Torvane.CommonsEntity");

// A separate type from AddGoldResponse although the members are identical, so the two replies are
// registered under different dotted names and can gain fields independently.
class SubGoldResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubGoldResponse::Result);
    v.Field("PlayerMeta", &SubGoldResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SubGoldResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubGoldResponse", "Torvane.CommonsEntity");

// Gems get a record pair of their own instead of a currency selector on a common request. A
// further currency in this style means new classes, not a new enum value.
class AddGemsRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddGemsRequest::Value);
  }
};
TORVANE_RECORD(AddGemsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddGemsRequest", "Torvane.CommonsEntity");

// Reports through the same ResultChangeMetaValueEnum as gold does, so a change to that enum
// reaches the gem replies as well.
class AddGemsResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddGemsResponse::Result);
    v.Field("PlayerMeta", &AddGemsResponse::PlayerMeta);
  }
};
TORVANE_RECORD(AddGemsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddGemsResponse", "Torvane.CommonsEntity");

// Asks for gems to be taken away; as with gold, the amount alone does not show the direction, so
// code that logs or forwards Value has to keep the record type with it.
class SubGemsRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &SubGemsRequest::Value);
  }
};
TORVANE_RECORD(SubGemsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubGemsRequest", "Torvane.CommonsEntity");

// Carries a PlayerMeta beside the code, as the adding reply does, so a caller can handle both
// directions with the same steps once it has the concrete type.
class SubGemsResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubGemsResponse::Result);
    v.Field("PlayerMeta", &SubGemsResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SubGemsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubGemsResponse", "Torvane.CommonsEntity");

// Hammers follow the gold layout field for field, which lets code written as a template over the
// request type set Value without special cases.
class AddHammersRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddHammersRequest::Value);
  }
};
TORVANE_RECORD(AddHammersRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddHammersRequest", "Torvane.CommonsEntity");

// Result and PlayerMeta are separate fields and nothing in this class links them, so a reader
// should look at Result before relying on the object.
class AddHammersResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddHammersResponse::Result);
    v.Field("PlayerMeta", &AddHammersResponse::PlayerMeta);
  }
};
TORVANE_RECORD(AddHammersResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddHammersResponse", "Torvane.CommonsEntity");

// The counterpart of AddHammersRequest, registered under its own dotted name; the two classes are
// not related by inheritance and cannot stand in for one another.
class SubHammersRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &SubHammersRequest::Value);
  }
};
TORVANE_RECORD(SubHammersRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubHammersRequest", "Torvane.CommonsEntity");

// Both fields have to be reflected for the reply to be complete; the base call alone would
// describe neither the code nor the PlayerMeta.
class SubHammersResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubHammersResponse::Result);
    v.Field("PlayerMeta", &SubHammersResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SubHammersResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubHammersResponse", "Torvane.CommonsEntity");

// TribalCoins are adjusted by amount like the other plain values. The 32-bit Value bounds a single
// request at 2,147,483,647.
class AddTribalCoinsRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddTribalCoinsRequest::Value);
  }
};
TORVANE_RECORD(AddTribalCoinsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddTribalCoinsRequest", "Torvane.CommonsEntity");

// Returns a PlayerMeta, not a bare coin count, so the caller reads the coins out of that object.
class AddTribalCoinsResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddTribalCoinsResponse::Result);
    v.Field("PlayerMeta", &AddTribalCoinsResponse::PlayerMeta);
  }
};
TORVANE_RECORD(AddTribalCoinsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddTribalCoinsResponse", "Torvane.CommonsEntity");

// An unset request carries Value 0 here too, which as an amount to take away stands for no change.
class SubTribalCoinsRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &SubTribalCoinsRequest::Value);
  }
};
TORVANE_RECORD(SubTribalCoinsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubTribalCoinsRequest", "Torvane.CommonsEntity");

// Keeps the member names Result and PlayerMeta used by the other value replies; generic code that
// reads them by name depends on that.
class SubTribalCoinsResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubTribalCoinsResponse::Result);
    v.Field("PlayerMeta", &SubTribalCoinsResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SubTribalCoinsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubTribalCoinsResponse", "Torvane.CommonsEntity");

// Value is experience to add on top of what the profile has, not a level and not a new total.
class AddExperienceRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddExperienceRequest::Value);
  }
};
TORVANE_RECORD(AddExperienceRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddExperienceRequest", "Torvane.CommonsEntity");

// No field speaks of a level or of rewards; apart from what the base holds, PlayerMeta is the one
// place where the effect of the change can be read.
class AddExperienceResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddExperienceResponse::Result);
    v.Field("PlayerMeta", &AddExperienceResponse::PlayerMeta);
  }
};
TORVANE_RECORD(AddExperienceResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddExperienceResponse", "Torvane.CommonsEntity");

// Takes the amount of experience to remove, given as a positive number in the same way as the
// other Sub records.
class SubExperienceRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &SubExperienceRequest::Value);
  }
};
TORVANE_RECORD(SubExperienceRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubExperienceRequest", "Torvane.CommonsEntity");

// Uses the common value result enum, so no code here is particular to experience.
class SubExperienceResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubExperienceResponse::Result);
    v.Field("PlayerMeta", &SubExperienceResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SubExperienceResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubExperienceResponse", "Torvane.CommonsEntity");

// Battle points and Elo rating are separate values with separate records; adding to one says
// nothing about the other.
class AddBattlePointsRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddBattlePointsRequest::Value);
  }
};
TORVANE_RECORD(AddBattlePointsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddBattlePointsRequest", "Torvane.CommonsEntity");

// Laid out like AddGoldResponse, including the qualified type name that the PlayerMeta member
// makes necessary.
class AddBattlePointsResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddBattlePointsResponse::Result);
    v.Field("PlayerMeta", &AddBattlePointsResponse::PlayerMeta);
  }
};
TORVANE_RECORD(AddBattlePointsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddBattlePointsResponse", "Torvane.CommonsEntity");

// Differs from AddBattlePointsRequest in type and registered name, not in fields.
class SubBattlePointsRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &SubBattlePointsRequest::Value);
  }
};
TORVANE_RECORD(SubBattlePointsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubBattlePointsRequest", "Torvane.CommonsEntity");

// The last of the subtracting replies that return a PlayerMeta; the shard replies further down
// return a code alone.
class SubBattlePointsResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubBattlePointsResponse::Result);
    v.Field("PlayerMeta", &SubBattlePointsResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SubBattlePointsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubBattlePointsResponse", "Torvane.CommonsEntity");

// Adjusts the rating by a difference: moving a rating of 1200 to 1230 takes Value 30, not 1230.
class AddEloRatingRequest : public BaseRequest {
 public:
  std::int32_t Value = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddEloRatingRequest::Value);
  }
};
TORVANE_RECORD(AddEloRatingRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddEloRatingRequest", "Torvane.CommonsEntity");

// Closes the group of plain value replies. From here on the records deal with collections and
// report through ResultChangeCollectionEnum instead.
class AddEloRatingResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeMetaValueEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddEloRatingResponse::Result);
    v.Field("PlayerMeta", &AddEloRatingResponse::PlayerMeta);
  }
};
TORVANE_RECORD(AddEloRatingResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddEloRatingResponse", "Torvane.CommonsEntity");

// A shard change needs two facts, which unit and how many, so the single Value of the earlier
// requests gives way to a type and a count.
class AddToChampionShardsCollectionRequest : public BaseRequest {
 public:
  // Starts from the named None instead of empty braces, so the default stays right whatever number
  // None has. A request with the type left unset therefore names no champion.
  ServerClientDataEntities::UnitTypeEnum TypeChampion = ServerClientDataEntities::UnitTypeEnum::None;
  std::int32_t Count = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeChampion", &AddToChampionShardsCollectionRequest::TypeChampion);
    v.Field("Count", &AddToChampionShardsCollectionRequest::Count);
  }
};
TORVANE_RECORD(AddToChampionShardsCollectionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToChampionShardsCollectionRequest", "Torvane.CommonsEntity");

// Returns just the code, without the collection, so a caller that wants to show the new shard
// count has to get it by other means.
class AddToChampionShardsCollectionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddToChampionShardsCollectionResponse::Result);
  }
};
TORVANE_RECORD(AddToChampionShardsCollectionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToChampionShardsCollectionResponse", "Torvane.CommonsEntity");

// Count is the number of shards to take away for the one champion named; several champions need
// several requests.
class SubFromChampionShardsCollectionRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeChampion = ServerClientDataEntities::UnitTypeEnum::None;
  std::int32_t Count = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeChampion", &SubFromChampionShardsCollectionRequest::TypeChampion);
    v.Field("Count", &SubFromChampionShardsCollectionRequest::Count);
  }
};
TORVANE_RECORD(SubFromChampionShardsCollectionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubFromChampionShardsCollectionRequest", "Torvane.CommonsEntity");

// A separate class from the adding reply, though both hold one ResultChangeCollectionEnum.
class SubFromChampionShardsCollectionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubFromChampionShardsCollectionResponse::Result);
  }
};
TORVANE_RECORD(SubFromChampionShardsCollectionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubFromChampionShardsCollectionResponse", "Torvane.CommonsEntity");

// Uses the same UnitTypeEnum as the champion requests, so the compiler does not tell the two kinds
// apart; the caller picks the record that fits the type it sends.
class AddToUnitShardsCollectionRequest : public BaseRequest {
 public:
  // The field is TypeUnit here and TypeChampion in the champion records, so code that reads it by
  // name cannot treat the two requests alike.
  ServerClientDataEntities::UnitTypeEnum TypeUnit = ServerClientDataEntities::UnitTypeEnum::None;
  std::int32_t Count = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeUnit", &AddToUnitShardsCollectionRequest::TypeUnit);
    v.Field("Count", &AddToUnitShardsCollectionRequest::Count);
  }
};
TORVANE_RECORD(AddToUnitShardsCollectionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToUnitShardsCollectionRequest", "Torvane.CommonsEntity");

// Like the champion shard reply, this has no collection to read back, and a Result left unset is
// the enum's zero value.
class AddToUnitShardsCollectionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddToUnitShardsCollectionResponse::Result);
  }
};
TORVANE_RECORD(AddToUnitShardsCollectionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToUnitShardsCollectionResponse", "Torvane.CommonsEntity");

// Mirrors AddToUnitShardsCollectionRequest; the default Count of 0 stands for no shards.
class SubFromUnitShardsCollectionRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeUnit = ServerClientDataEntities::UnitTypeEnum::None;
  std::int32_t Count = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeUnit", &SubFromUnitShardsCollectionRequest::TypeUnit);
    v.Field("Count", &SubFromUnitShardsCollectionRequest::Count);
  }
};
TORVANE_RECORD(SubFromUnitShardsCollectionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubFromUnitShardsCollectionRequest", "Torvane.CommonsEntity");

// The last of the four shard replies, which are alike in fields and differ in type and registered
// name.
class SubFromUnitShardsCollectionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubFromUnitShardsCollectionResponse::Result);
  }
};
TORVANE_RECORD(SubFromUnitShardsCollectionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubFromUnitShardsCollectionResponse", "Torvane.CommonsEntity");

// Adds whole units, not counts, and can take several in one request.
class AddToRaidUnitsCollectionRequest : public BaseRequest {
 public:
  // The optional separates a list that was not given from one that is given but empty. It starts
  // out not given, so test it before reaching for the vector.
  std::optional<std::vector<Ptr<ServerClientDataEntities::UnitInstance>>> Value;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddToRaidUnitsCollectionRequest::Value);
  }
};
TORVANE_RECORD(AddToRaidUnitsCollectionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToRaidUnitsCollectionRequest", "Torvane.CommonsEntity");

// Unlike the shard replies, this one returns the pool along with the code.
class AddToRaidUnitsCollectionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  // Qualified for the same reason as PlayerMeta above: the member takes the name of its own type.
  Ptr<ServerClientDataEntities::RaidUnitsPool> RaidUnitsPool;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddToRaidUnitsCollectionResponse::Result);
    v.Field("RaidUnitsPool", &AddToRaidUnitsCollectionResponse::RaidUnitsPool);
  }
};
TORVANE_RECORD(AddToRaidUnitsCollectionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToRaidUnitsCollectionResponse", "Torvane.CommonsEntity");

// Removal needs no more than the ids, while adding needs complete UnitInstance objects; the two
// Value fields share a name but not a type.
class SubFromRaidUnitsCollectionRequest : public BaseRequest {
 public:
  // Here too an absent list and an empty one are different states, and the field starts out
  // absent.
  std::optional<std::vector<Common::Guid>> Value;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &SubFromRaidUnitsCollectionRequest::Value);
  }
};
TORVANE_RECORD(SubFromRaidUnitsCollectionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubFromRaidUnitsCollectionRequest", "Torvane.CommonsEntity");

// Returns the same two fields as the adding reply, so one handler body can serve both.
class SubFromRaidUnitsCollectionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  Ptr<ServerClientDataEntities::RaidUnitsPool> RaidUnitsPool;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SubFromRaidUnitsCollectionResponse::Result);
    v.Field("RaidUnitsPool", &SubFromRaidUnitsCollectionResponse::RaidUnitsPool);
  }
};
TORVANE_RECORD(SubFromRaidUnitsCollectionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SubFromRaidUnitsCollectionResponse", "Torvane.CommonsEntity");

// Carries one crate per request as an object, in contrast to the list used for raid units.
class AddToCrateCollectionRequest : public BaseRequest {
 public:
  Ptr<ServerClientDataEntities::Crate> Value;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Value", &AddToCrateCollectionRequest::Value);
  }
};
TORVANE_RECORD(AddToCrateCollectionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToCrateCollectionRequest", "Torvane.CommonsEntity");

// Gives the code alone; the crate is not sent back.
class AddToCrateCollectionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultChangeCollectionEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddToCrateCollectionResponse::Result);
  }
};
TORVANE_RECORD(AddToCrateCollectionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddToCrateCollectionResponse", "Torvane.CommonsEntity");

// Pairs a reward with a key chosen by the sender, which DuplicateKey in the reply's enum refers
// to.
class AddCustomRewardRequest : public BaseRequest {
 public:
  // Starts as an empty string, so the sender has to set it for the reward to have a key of its
  // own.
  std::string KeyReward;
  Ptr<ServerClientDataEntities::MetaReward> DataReward;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("KeyReward", &AddCustomRewardRequest::KeyReward);
    v.Field("DataReward", &AddCustomRewardRequest::DataReward);
  }
};
TORVANE_RECORD(AddCustomRewardRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddCustomRewardRequest", "Torvane.CommonsEntity");

// Has its own result enum instead of the collection one, because a key clash needs a code of its
// own.
class AddCustomRewardResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::AddCustomRewardResultEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddCustomRewardResponse::Result);
  }
};
TORVANE_RECORD(AddCustomRewardResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddCustomRewardResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
