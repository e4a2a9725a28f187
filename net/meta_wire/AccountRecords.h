/*
 * Declares plain data records exchanged with the meta server, with no behaviour beyond describing
 * their own fields. Each record lists its members in a static Reflect, base class first, and is
 * then passed to TORVANE_RECORD with its base and a full type name. Reflect accepts any visitor
 * type, so different operations can share one description. Requests build on BaseRequest; replies
 * build on BaseMetaResponse, apart from two that take BaseResponse directly. Adding a member takes
 * a declaration, an initial value where the type has none of its own, and a Field line.
 */
#pragma once
// Account records: registration and login, the profile and clock downloads, messages, name,
// tutorial, the match log upload, developer cheats, friends and administration.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// The numbers are written out, so inserting a name does not shift the others. Ok is 1 and not 0,
// so a test for non-zero does not tell success: NameIsTaken is 2 and would pass it as well.
enum class SetDisplayNameResultEnum : std::int32_t { None = 0, Ok = 1, NameIsTaken = 2, UnknownError = 3, ErrorSessionKey = 4, NameIsTooLong = 5, NameContainsForbiddenSymbols = 6, NameContainsBadWord = 7 };
// The kind of entry carried in SendBattleLogDataRequest::TypeLog. None is 0, which is what that
// record holds until the sender sets a kind.
enum class TypeClientLogEnum : std::int32_t { None = 0, State = 1, PhaseEvents = 2, Intent = 3, ErrorSendIntent = 4, OkSendIntent = 5 };
// There is no None value here: zero already means Offline, so a status that was not filled in
// cannot be told from a friend who is offline.
enum class StatusFriendEnum : std::int32_t { Offline = 0, InRoom = 1, InLobby = 2 };

class RegisterUserRequest : public BaseRequest {
 public:
  // The member has the same name as its type, so the type is written with its namespace; the bare
  // name would change its meaning inside the class, which compilers may reject. The same holds for
  // PlayerId, PlayerMeta and similar members below.
  Ptr<ServerClientDataEntities::ClientData> ClientData;
  template <class V>
  static void Reflect(V& v) {
    // The inherited fields go first, as in each Reflect below. Without this call a visitor would
    // not meet the fields of BaseRequest.
    BaseRequest::Reflect(v);
    // The text is the field name given to the visitor, and the pointer says where the value lives.
    // They are independent, so renaming the C++ member must leave the text alone. A pointer to
    // member needs no object, which is why Reflect can be static.
    v.Field("ClientData", &RegisterUserRequest::ClientData);
  }
};
// The base named here repeats the one in the class head and in the Reflect call; change all three
// together. The full type name is mere text, so the compiler does not compare it with the C++
// namespace.
TORVANE_RECORD(RegisterUserRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RegisterUserRequest", "Torvane.CommonsEntity");

// Holds the same types of data as LoginResponse plus a Password, but partly under other names:
// Login for PlayerId, PlayerMeta for MetaData, MetaGameSettings for MetaSettings. Code that
// handles both replies has to map one set of names to the other.
class RegisterUserResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerId Login;
  std::string Password;
  std::string Token;
  // Given a value because a plain integer has none of its own in a new object; the strings beside
  // it start empty by themselves.
  std::int64_t ServerTime = 0;
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  Ptr<ServerClientDataEntities::ServerConfigsData> ServerConfigs;
  Ptr<ServerClientDataEntities::MetaGameSettings> MetaGameSettings;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Login", &RegisterUserResponse::Login);
    v.Field("Password", &RegisterUserResponse::Password);
    v.Field("Token", &RegisterUserResponse::Token);
    v.Field("ServerTime", &RegisterUserResponse::ServerTime);
    v.Field("PlayerMeta", &RegisterUserResponse::PlayerMeta);
    v.Field("ServerConfigs", &RegisterUserResponse::ServerConfigs);
    v.Field("MetaGameSettings", &RegisterUserResponse::MetaGameSettings);
  }
};
TORVANE_RECORD(RegisterUserResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RegisterUserResponse", "Torvane.CommonsEntity");

class LoginRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerId PlayerId;
  // SessionKey and Password are plain strings, not optional ones, so the record can mark one as
  // missing only by leaving it empty.
  std::string SessionKey;
  // Called Client here but ClientData in RegisterUserRequest, though the type is the same.
  Ptr<ServerClientDataEntities::ClientData> Client;
  std::string Password;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlayerId", &LoginRequest::PlayerId);
    v.Field("SessionKey", &LoginRequest::SessionKey);
    v.Field("Client", &LoginRequest::Client);
    v.Field("Password", &LoginRequest::Password);
  }
};
TORVANE_RECORD(LoginRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.LoginRequest", "Torvane.CommonsEntity");

class LoginResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerId PlayerId;
  std::string Token;
  // GetPlayerMetaDataResponse uses this name for the same type, while the registration and
  // tutorial replies call it PlayerMeta.
  Ptr<ServerClientDataEntities::PlayerMeta> MetaData;
  std::int64_t ServerTime = 0;
  Ptr<ServerClientDataEntities::ServerConfigsData> ServerConfigs;
  Ptr<ServerClientDataEntities::MetaGameSettings> MetaSettings;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerId", &LoginResponse::PlayerId);
    v.Field("Token", &LoginResponse::Token);
    v.Field("MetaData", &LoginResponse::MetaData);
    v.Field("ServerTime", &LoginResponse::ServerTime);
    v.Field("ServerConfigs", &LoginResponse::ServerConfigs);
    v.Field("MetaSettings", &LoginResponse::MetaSettings);
  }
};
TORVANE_RECORD(LoginResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.LoginResponse", "Torvane.CommonsEntity");

// Adds no fields: the question lies in the record's type and in what BaseRequest carries. Reflect
// is still written out, so a field added later has its place.
class GetPlayerMetaDataRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(GetPlayerMetaDataRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetPlayerMetaDataRequest", "Torvane.CommonsEntity");

class GetPlayerMetaDataResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> MetaData;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("MetaData", &GetPlayerMetaDataResponse::MetaData);
  }
};
TORVANE_RECORD(GetPlayerMetaDataResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetPlayerMetaDataResponse", "Torvane.CommonsEntity");

class GetServerTimerRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(GetServerTimerRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetServerTimerRequest", "Torvane.CommonsEntity");

class GetServerTimerResponse : public BaseMetaResponse {
 public:
  // SynchronizedTime::Synchronize takes a device UTC tick reading away from this value, so it must
  // count the same ticks from the same origin. If it stayed at 0, the offset would become the
  // device time negated, and synchronized time would fall near zero.
  std::int64_t ServerTime = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("ServerTime", &GetServerTimerResponse::ServerTime);
  }
};
TORVANE_RECORD(GetServerTimerResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.GetServerTimerResponse", "Torvane.CommonsEntity");

class SynchronizedPlayerMessageRequest : public BaseRequest {
 public:
  // An optional list keeps three cases apart: no list, an empty list, and a list with ids. A
  // vector alone would merge the first two.
  std::optional<std::vector<Common::Guid>> Messages;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Messages", &SynchronizedPlayerMessageRequest::Messages);
  }
};
// The name has the extra parts NetworkEntities.SynchronizedPlayerMessage, which the C++ namespace
// lacks, so it cannot be rebuilt from the namespace. The reply below carries the same parts.
TORVANE_RECORD(SynchronizedPlayerMessageRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.SynchronizedPlayerMessage.SynchronizedPlayerMessageRequest", "Torvane.CommonsEntity");

// Adds nothing to BaseMetaResponse, so a caller learns no more from it than the base fields tell.
class SynchronizedPlayerMessageResponse : public BaseMetaResponse {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
  }
};
TORVANE_RECORD(SynchronizedPlayerMessageResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.SynchronizedPlayerMessage.SynchronizedPlayerMessageResponse", "Torvane.CommonsEntity");

class ChangePlayerNameRequest : public BaseRequest {
 public:
  std::string NewPlayerName;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("NewPlayerName", &ChangePlayerNameRequest::NewPlayerName);
  }
};
TORVANE_RECORD(ChangePlayerNameRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ChangePlayerNameRequest", "Torvane.CommonsEntity");

class ChangePlayerNameResponse : public BaseMetaResponse {
 public:
  // The braces give None in a new reply. Compare with Ok explicitly, since the values from 2 up
  // are all refusals or errors.
  ServerClientDataEntities::SetDisplayNameResultEnum Result{};
  // Having no name differs from having an empty one. The type does not tie this to Result, so test
  // it before reading it, even after Ok.
  std::optional<std::string> ResultName;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &ChangePlayerNameResponse::Result);
    v.Field("ResultName", &ChangePlayerNameResponse::ResultName);
  }
};
TORVANE_RECORD(ChangePlayerNameResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ChangePlayerNameResponse", "Torvane.CommonsEntity");

class TutorialCompletedRequest : public BaseRequest {
 public:
  // The braces zero the enum; without them a default-initialized request would hold an
  // indeterminate value.
  ServerClientDataEntities::TutorialType TutorialType{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TutorialType", &TutorialCompletedRequest::TutorialType);
  }
};
TORVANE_RECORD(TutorialCompletedRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.TutorialCompletedRequest", "Torvane.CommonsEntity");

class TutorialCompletedResponse : public BaseMetaResponse {
 public:
  // This reply brings player data back with the answer, whereas SetEndTutorialFlagResponse adds
  // just a flag.
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerMeta", &TutorialCompletedResponse::PlayerMeta);
  }
};
TORVANE_RECORD(TutorialCompletedResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.TutorialCompletedResponse", "Torvane.CommonsEntity");

class SetEndTutorialFlagRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(SetEndTutorialFlagRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SetEndTutorialFlagRequest", "Torvane.CommonsEntity");

class SetEndTutorialFlagResponse : public BaseMetaResponse {
 public:
  // Result changes type from record to record: a bool here, an enum for name changes, a 32-bit
  // number for friends, optional text for the settings updates. Shared code cannot treat it as one
  // kind of value.
  bool Result = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SetEndTutorialFlagResponse::Result);
  }
};
TORVANE_RECORD(SetEndTutorialFlagResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SetEndTutorialFlagResponse", "Torvane.CommonsEntity");

// Turn, phase and kind label one piece of text. Data is a single string, so structured content has
// to be turned into text before it is put here.
class SendBattleLogDataRequest : public BaseRequest {
 public:
  std::int32_t NumberTurn = 0;
  ServerClientDataEntities::PhaseBattleEnum Phase{};
  ServerClientDataEntities::TypeClientLogEnum TypeLog{};
  std::string Data;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("NumberTurn", &SendBattleLogDataRequest::NumberTurn);
    v.Field("Phase", &SendBattleLogDataRequest::Phase);
    v.Field("TypeLog", &SendBattleLogDataRequest::TypeLog);
    v.Field("Data", &SendBattleLogDataRequest::Data);
  }
};
TORVANE_RECORD(SendBattleLogDataRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SendBattleLogDataRequest", "Torvane.CommonsEntity");

class SendBattleLogDataResponse : public BaseMetaResponse {
 public:
  // Starts false, so a reply that was not filled in does not read as a success.
  bool Result = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SendBattleLogDataResponse::Result);
  }
};
TORVANE_RECORD(SendBattleLogDataResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SendBattleLogDataResponse", "Torvane.CommonsEntity");

// Data is one string whatever the CheatType, and the record does not check that the two fit
// together; the sender must set them as a pair.
class CheatRequest : public BaseRequest {
 public:
  ServerClientDataEntities::CheatTypeEnum CheatType{};
  std::string Data;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("CheatType", &CheatRequest::CheatType);
    v.Field("Data", &CheatRequest::Data);
  }
};
TORVANE_RECORD(CheatRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CheatRequest", "Torvane.CommonsEntity");

class CheatResponse : public BaseMetaResponse {
 public:
  bool Result = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &CheatResponse::Result);
  }
};
TORVANE_RECORD(CheatResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CheatResponse", "Torvane.CommonsEntity");

class AddFriendRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerId PlayerId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlayerId", &AddFriendRequest::PlayerId);
  }
};
TORVANE_RECORD(AddFriendRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddFriendRequest", "Torvane.CommonsEntity");

class AddFriendResponse : public BaseMetaResponse {
 public:
  // A plain number, with no enum in this header to name its values. Since 0 is also what a new
  // reply holds, 0 alone does not show that the server answered.
  std::int32_t Result = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AddFriendResponse::Result);
  }
};
TORVANE_RECORD(AddFriendResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AddFriendResponse", "Torvane.CommonsEntity");

class RemoveFriendRequest : public BaseRequest {
 public:
  ServerClientDataEntities::PlayerId PlayerId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlayerId", &RemoveFriendRequest::PlayerId);
  }
};
TORVANE_RECORD(RemoveFriendRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RemoveFriendRequest", "Torvane.CommonsEntity");

class RemoveFriendResponse : public BaseMetaResponse {
 public:
  // Has the same shape as the result of AddFriendResponse, but nothing here promises that a number
  // means the same in both.
  std::int32_t Result = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &RemoveFriendResponse::Result);
  }
};
TORVANE_RECORD(RemoveFriendResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.RemoveFriendResponse", "Torvane.CommonsEntity");

// Built on the reply base, although no request stands beside it in this header; the same goes for
// the two records that follow. A handler has to take what it needs from the record itself, because
// there is no matching request to look back at.
class OnRequestNewFriendResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerId PlayerId;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerId", &OnRequestNewFriendResponse::PlayerId);
  }
};
TORVANE_RECORD(OnRequestNewFriendResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OnRequestNewFriendResponse", "Torvane.CommonsEntity");

// Has exactly the fields of OnRequestNewFriendResponse, so the type alone tells a confirmation
// from a new request. Merging the two would lose that difference.
class OnConfirmFriendResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerId PlayerId;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerId", &OnConfirmFriendResponse::PlayerId);
  }
};
TORVANE_RECORD(OnConfirmFriendResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OnConfirmFriendResponse", "Torvane.CommonsEntity");

// PlayerId says whose status it is and Status gives the new value. The former status is not
// included: a friend going from lobby to room arrives as InRoom (1), and a receiver that cares
// about the change must remember the earlier InLobby (2).
class OnChangeStatusFriendResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerId PlayerId;
  ServerClientDataEntities::StatusFriendEnum Status{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerId", &OnChangeStatusFriendResponse::PlayerId);
    v.Field("Status", &OnChangeStatusFriendResponse::Status);
  }
};
TORVANE_RECORD(OnChangeStatusFriendResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OnChangeStatusFriendResponse", "Torvane.CommonsEntity");

// Adds no player id, so a recipient cannot be named through the fields declared here.
class AdminPlayerMessageRequest : public BaseRequest {
 public:
  ServerClientDataEntities::TypePlayerMessage TypeMessage{};
  std::string Text;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeMessage", &AdminPlayerMessageRequest::TypeMessage);
    v.Field("Text", &AdminPlayerMessageRequest::Text);
  }
};
TORVANE_RECORD(AdminPlayerMessageRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AdminPlayerMessageRequest", "Torvane.CommonsEntity");

class AdminPlayerMessageResponse : public BaseMetaResponse {
 public:
  // Text rather than a code: absent and empty are different states, and the record defines neither
  // of them as a failure.
  std::optional<std::string> Result;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &AdminPlayerMessageResponse::Result);
  }
};
TORVANE_RECORD(AdminPlayerMessageResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.AdminPlayerMessageResponse", "Torvane.CommonsEntity");

class UpdateGameSettingsRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(UpdateGameSettingsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpdateGameSettingsRequest", "Torvane.CommonsEntity");

// Takes BaseResponse directly, unlike UpdateLocalSettingsResponse, which has the same Result field
// on BaseMetaResponse. The two are therefore not interchangeable where the base type matters.
class UpdateGameSettingsResponse : public BaseResponse {
 public:
  std::optional<std::string> Result;
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
    v.Field("Result", &UpdateGameSettingsResponse::Result);
  }
};
TORVANE_RECORD(UpdateGameSettingsResponse, BaseResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpdateGameSettingsResponse", "Torvane.CommonsEntity");

class UpdateLocalSettingsRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(UpdateLocalSettingsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpdateLocalSettingsRequest", "Torvane.CommonsEntity");

class UpdateLocalSettingsResponse : public BaseMetaResponse {
 public:
  std::optional<std::string> Result;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &UpdateLocalSettingsResponse::Result);
  }
};
TORVANE_RECORD(UpdateLocalSettingsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpdateLocalSettingsResponse", "Torvane.CommonsEntity");

class ReceiveConfigRequest : public BaseRequest {
 public:
  // The version the sender already has, as text; ExistVersionIsNewest in the reply is the flag
  // that corresponds to it.
  std::string ExistVersion;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ExistVersion", &ReceiveConfigRequest::ExistVersion);
  }
};
TORVANE_RECORD(ReceiveConfigRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.ReceiveConfigRequest", "Torvane.CommonsEntity");

class ReceiveConfigResponse : public BaseResponse {
 public:
  // The type lets the two flags vary freely, so four combinations can be expressed. Read both
  // before turning to TorvaneGameSettings, as neither flag implies the other here.
  bool Success = false;
  bool ExistVersionIsNewest = false;
  Ptr<ServerClientDataEntities::TorvaneGameSettings> TorvaneGameSettings;
  template <class V>
  static void Reflect(V& v) {
    // Must name BaseResponse, the actual base of this class; copying the BaseMetaResponse line
    // from a neighbouring reply would describe fields this class does not inherit.
    BaseResponse::Reflect(v);
    v.Field("Success", &ReceiveConfigResponse::Success);
    v.Field("ExistVersionIsNewest", &ReceiveConfigResponse::ExistVersionIsNewest);
    v.Field("TorvaneGameSettings", &ReceiveConfigResponse::TorvaneGameSettings);
  }
};
// This name contains a SetPvpRoomStatus part that the name of ReceiveConfigRequest lacks, so
// neither name of the pair can be derived from the other.
TORVANE_RECORD(ReceiveConfigResponse, BaseResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.SetPvpRoomStatus.ReceiveConfigResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
