/*
 * Defines the record types that requests and replies build on, together with a few complete
 * records and the short type names the record headers use. Each record lists its members in a
 * static Reflect, and a derived record calls its base's Reflect first, so the shared fields are
 * described in one place. TORVANE_RECORD then registers the type with its base and its full type
 * name. Room replies rest on this too: the room client reads them as BaseCoreResponse, uses Id to
 * find the waiting call and then casts to the exact reply type.
 */
#pragma once
// What every record of the meta server's wire shares: the bases of requests and replies, the
// player messages that ride on any reply, the error reply, the client description and the
// server's configuration sent at login, and the result codes several families use.
//
// On the meta wire records are JSON without type names; members are matched by name (exact,
// then ignoring case); a member without a value is left out; `ReturnCode` is never written or
// read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/CheatTypeEnum.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/AppliedMetaReward.h"
#include "model/meta_types/AttackRaidArmyData.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/CrateTypeEnum.h"
#include "model/meta_types/DailyDeals.h"
#include "model/meta_types/FtueTaskEnum.h"
#include "model/meta_types/GameQuests.h"
#include "model/meta_types/MetaBuilding.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerLand.h"
#include "model/meta_types/PlayerMessages.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "model/meta_types/ResearchTechnology.h"
#include "model/meta_types/RewardPools.h"
#include "model/meta_types/TutorialType.h"
#include "model/meta_types/UnitTypeWithLevel.h"
#include "model/meta_types/UnlockContentTypeEnum.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::NetworkCommunication {

// The status of every failed meta call: 0, 3, 10 and 11 are raised by the client, the others
// come from the server's error reply.
enum class ErrorApiCodeEnum : std::int32_t {
  // Zero is also where MetaApiErrorResponse::Code starts, so an error object nobody filled in
  // reads as Unknown. The values run from 0 without gaps because ErrorApiCodeName uses them as
  // table positions; a new status needs its name added at the same position there.
  Unknown = 0,
  Exception = 1,
  NotImplemented = 2,
  NotLogin = 3,
  NoRoom = 4,
  ErrorParams = 5,
  ResponseParseError = 6,
  WrongRequest = 7,
  MisbehaveError = 8,
  ServiceDontInited = 9,
  ServerTechnicalError = 10,
  ConnectionFailed = 11,
};
// The name of a status ("Unknown" ... "ConnectionFailed"); the number for any other value.
std::string ErrorApiCodeName(ErrorApiCodeEnum code);

// None is zero and the starting value of ClientData::Platform, so a description whose platform was
// not set can be told from a real one.
enum class ClientPlatformEnum : std::int32_t { None = 0, Android = 1, IOS = 2, Windows = 3, StressTest = 4 };

// The client's description, sent with registration and login.
class ClientData {
 public:
  virtual ~ClientData() = default;
  ClientPlatformEnum Platform = ClientPlatformEnum::None;
  std::string Version;
  std::int32_t ApiVersion = 0;
  // Works on the type and not on an object: the visitor gets a wire name and a pointer to the
  // member. The quoted name is what counts on the wire, so the C++ member can be renamed freely,
  // while a changed string changes the format for both sides.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Platform", &ClientData::Platform);
    v.Field("Version", &ClientData::Version);
    v.Field("ApiVersion", &ClientData::ApiVersion);
  }
};
// The second argument is the base record, void where there is none; in this header it matches the
// class's C++ base, and the two should be changed together.
TORVANE_RECORD(ClientData, void, "Torvane.CommonsEntity.NetworkCommunication.ClientData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication

namespace Torvane::CommonsEntity::Server {

// The server's configuration delivered at login: versions it accepts, game settings keys and map
// presets it offers.
class ServerConfigsData {
 public:
  virtual ~ServerConfigsData() = default;
  // The texts here are optional so that a version the server did not give stays distinct from one
  // given as empty text.
  std::optional<std::string> OstrelLibBuildVersion;
  std::optional<std::string> CoreLibBuildVersion;
  std::optional<std::string> MinimalSupportAndroidVersion;
  std::optional<std::string> MinimalSupportIosVersion;
  std::optional<std::string> MinimalSupportWindowsVersion;
  // Unlike the version texts this has no absent state: 0 stands both for a value never set and for
  // a sent zero.
  std::int32_t VersionApi = 0;
  // An absent list and an empty list are different states, so test that there is a value before
  // going through the elements.
  std::optional<std::vector<std::string>> GameSettingsList;
  std::optional<std::vector<std::string>> MapPresetsList;
  // The versions of the server's map and meta settings parts; a client whose own files differ
  // can tell (none from a server that does not send them).
  std::shared_ptr<GameSettings::VersionSettingsData> MapConfigVersion;
  // Null when there is no value; both version pointers have to be checked before they are
  // followed.
  std::shared_ptr<GameSettings::VersionSettingsData> MetaConfigVersion;
  template <class V>
  static void Reflect(V& v) {
    using S = ServerConfigsData;
    v.Field("OstrelLibBuildVersion", &S::OstrelLibBuildVersion);
    v.Field("CoreLibBuildVersion", &S::CoreLibBuildVersion);
    v.Field("MinimalSupportAndroidVersion", &S::MinimalSupportAndroidVersion);
    v.Field("MinimalSupportIosVersion", &S::MinimalSupportIosVersion);
    v.Field("MinimalSupportWindowsVersion", &S::MinimalSupportWindowsVersion);
    v.Field("VersionApi", &S::VersionApi);
    v.Field("GameSettingsList", &S::GameSettingsList);
    v.Field("MapPresetsList", &S::MapPresetsList);
    v.Field("MapConfigVersion", &S::MapConfigVersion);
    v.Field("MetaConfigVersion", &S::MetaConfigVersion);
  }
};
TORVANE_RECORD(ServerConfigsData, void, "Torvane.CommonsEntity.Server.ServerConfigsData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Server

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// Record headers that include this one write Ptr and the names below unqualified; the store and
// telemetry records already do so with Ptr. Removing or redirecting an alias therefore reaches
// beyond this header.
template <class T>
using Ptr = std::shared_ptr<T>;
using CommonsEntity::CoreGame::PlayerId;
using CommonsEntity::CoreGame::PhaseBattleEnum;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::CoreGame::Enums::CheatTypeEnum;
using CommonsEntity::FtueTaskEntities::FtueTaskEnum;
using CommonsEntity::GameQuests::GameQuestParameters;
using CommonsEntity::GameQuests::GameQuestPlayerStatus;
using CommonsEntity::GameSettings::TorvaneGameSettings;
using CommonsEntity::GameSettings::Meta::MetaGameSettings;
using CommonsEntity::Lands::FindRaidLandsForAttackResult;
using CommonsEntity::Lands::RaidLandCoreData;
using CommonsEntity::Lands::ResultAttackRaidLandData;
using CommonsEntity::Lands::ResultAttackRaidRewards;
using CommonsEntity::Lands::Army::AttackRaidArmyData;
using CommonsEntity::UnitInstance;
using CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
using CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;
using CommonsEntity::MetaGame::ChestPool;
using CommonsEntity::MetaGame::MetaReward;
using CommonsEntity::MetaGame::PlayerLands;
using CommonsEntity::MetaGame::PlayerMessages::PlayerMessage;
using CommonsEntity::MetaGame::PlayerMeta;
using CommonsEntity::MetaGame::RaidUnitsPool;
using CommonsEntity::MetaGame::ResearchTechnology;
using CommonsEntity::MetaGame::PlayerMessages::TypePlayerMessage;
using CommonsEntity::MetaGame::DailyDeals::DailyDealsEntity;
using CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum;
using CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;
using CommonsEntity::MetaGame::Rewards::AppliedMetaReward;
using CommonsEntity::MetaGame::Tutorial::TutorialType;
using CommonsEntity::RankSystem::RankIdEnum;
using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::Crate;
using CommonsEntity::RewardContainers::CrateTypeEnum;
using NetworkCommunication::ClientData;
using NetworkCommunication::ErrorApiCodeEnum;
using Server::ServerConfigsData;

// Ok is 1 and not 0, so a result must be compared with Ok; a test for zero would only find None.
enum class ResultChangeMetaValueEnum : std::int32_t { None = 0, Ok = 1, NotImplemented = 2 };
// Values 0 to 2 agree with ResultChangeMetaValueEnum; the collection's own failures start at 3.
enum class ResultChangeCollectionEnum : std::int32_t {
  None = 0,
  Ok = 1,
  NotImplemented = 2,
  ElementNotFound = 3,
  UnsuccessfulCheck = 4,
  ValidationError = 5,
  NoItem = 6
};
// Has no None: zero already means Failed, so a zero-initialised result counts as a failure.
enum class ResultCommonEnum : std::int32_t { Failed = 0, Ok = 1 };

class BaseRequest {
 public:
  // Lets a derived request be destroyed properly through a pointer to this base.
  virtual ~BaseRequest() = default;
  // Zero means the request has no number. The room client's Send overwrites it with a positive
  // number in its own copy, so a value set by the caller does not reach the room service.
  std::int32_t Id = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &BaseRequest::Id);
  }
};
TORVANE_RECORD(BaseRequest, void, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BaseRequest",
               "Torvane.CommonsEntity");

class BaseResponse {
 public:
  // Besides proper destruction through a base pointer, this makes the replies polymorphic, which
  // the room client's dynamic cast from BaseCoreResponse to the exact reply type needs.
  virtual ~BaseResponse() = default;
  // On room replies this is the number of the request being answered; with 0 the room client falls
  // back on the order in which calls were queued.
  std::int32_t Id = 0;
  bool Error = false;
  // The room service's status of a reply; never on the JSON wire.
  std::int16_t ReturnCode = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &BaseResponse::Id);
    v.Field("Error", &BaseResponse::Error);
    // The member is listed like the others, and the JsonIgnore flag is what keeps it out of the
    // JSON. Without the flag it would appear there as an ordinary field.
    v.Field("ReturnCode", &BaseResponse::ReturnCode, Common::IO::Serialize::Member::JsonIgnore);
  }
};
TORVANE_RECORD(BaseResponse, void, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BaseResponse",
               "Torvane.CommonsEntity");

using PlayerMessageDictionary = Common::DataKeepers::OrderedDictionary<Common::Guid, Ptr<PlayerMessage>>;

class BaseMetaResponse : public BaseResponse {
 public:
  // Starts empty, so a reply without messages needs no special handling. The values are shared
  // pointers and can be null.
  PlayerMessageDictionary PlayerMessages;
  template <class V>
  static void Reflect(V& v) {
    // The base goes first so that its fields precede this record's own. Leaving the call out would
    // drop Id and Error from the description of this record and of those derived from it.
    BaseResponse::Reflect(v);
    v.Field("PlayerMessages", &BaseMetaResponse::PlayerMessages);
  }
};
TORVANE_RECORD(BaseMetaResponse, BaseResponse,
               "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BaseMetaResponse",
               "Torvane.CommonsEntity");

// Adds no field to BaseResponse, but the separate type matters: it is the common type under which
// the room client reads and hands on replies. ForceFinish uses it directly as its reply type.
class BaseCoreResponse : public BaseResponse {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
  }
};
TORVANE_RECORD(BaseCoreResponse, BaseResponse,
               "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BaseCoreResponse",
               "Torvane.CommonsEntity");

// For calls that have nothing to say beyond the request number inherited from BaseRequest.
class EmptyRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(EmptyRequest, BaseRequest,
               "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.EmptyRequest",
               "Torvane.CommonsEntity");

class TestErrorRequest : public BaseRequest {
 public:
  std::int32_t TypeRequest = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeRequest", &TestErrorRequest::TypeRequest);
  }
};
TORVANE_RECORD(TestErrorRequest, BaseRequest,
               "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.TestErrorRequest",
               "Torvane.CommonsEntity");

// Derives from BaseResponse directly, so unlike the meta replies it carries no player messages.
class TestErrorResponse : public BaseResponse {
 public:
  std::optional<std::string> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
    v.Field("Data", &TestErrorResponse::Data);
  }
};
TORVANE_RECORD(TestErrorResponse, BaseResponse,
               "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.TestErrorResponse",
               "Torvane.CommonsEntity");

// The body of an error reply: `Error` true, the status, the error text and (as text) whatever
// the server adds.
class MetaApiErrorResponse : public BaseMetaResponse {
 public:
  // Leaves Error false and Code at Unknown, so an object made this way does not count as an error
  // until its members are filled.
  MetaApiErrorResponse() = default;
  // For building an error reply: a call with ErrorParams and "bad id" gives Code 5, Data "bad id",
  // no AdditionalData and Error true. The initialisers follow the order in which the members are
  // declared, which differs from the order of the parameters.
  MetaApiErrorResponse(ErrorApiCodeEnum code, std::string data, std::optional<std::string> additionalData = {})
      : AdditionalData(std::move(additionalData)), Code(code), Data(std::move(data)) {
    // Set in the body because a constructor cannot initialise a member of its base in its own
    // initialiser list.
    Error = true;
    // Visible only on the object built here: the JSON leaves ReturnCode out, so the receiving side
    // has to go by Error and Code.
    ReturnCode = 2;
  }
  std::optional<std::string> AdditionalData;
  ErrorApiCodeEnum Code = ErrorApiCodeEnum::Unknown;
  // The three-argument constructor fills this even with empty text; it is absent only when the
  // object was made or read without it, so readers should provide a fallback.
  std::optional<std::string> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("AdditionalData", &MetaApiErrorResponse::AdditionalData);
    v.Field("Code", &MetaApiErrorResponse::Code);
    v.Field("Data", &MetaApiErrorResponse::Data);
  }
};
// The registered name has no ServerClientDataEntities part although the C++ class sits in that
// namespace. It must not be derived from the namespace.
TORVANE_RECORD(MetaApiErrorResponse, BaseMetaResponse,
               "Torvane.CommonsEntity.NetworkCommunication.MetaApiErrorResponse", "Torvane.CommonsEntity");

// One row of a journey level's leaderboard (no base).
class JourneyLeaderboardRow {
 public:
  virtual ~JourneyLeaderboardRow() = default;
  std::optional<std::string> UserId;
  std::optional<std::string> Name;
  // Place and Score are 64-bit, so copying them into a 32-bit integer can lose the upper part.
  std::int64_t Place = 0;
  std::int64_t Score = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("UserId", &JourneyLeaderboardRow::UserId);
    v.Field("Name", &JourneyLeaderboardRow::Name);
    v.Field("Place", &JourneyLeaderboardRow::Place);
    v.Field("Score", &JourneyLeaderboardRow::Score);
  }
};
// Here the registered name has two more parts, NetworkEntities and JourneyLeaderboard, than the
// C++ namespace.
TORVANE_RECORD(JourneyLeaderboardRow, void,
               "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities."
               "JourneyLeaderboard.JourneyLeaderboardRow",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
