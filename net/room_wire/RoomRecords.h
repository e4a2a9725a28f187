/*
 * Declares plain data classes, each paired with a static Reflect that lists the fields that travel
 * and a TORVANE_RECORD line that ties the class to its base and its wire name. Requests build on
 * BaseRequest, replies and events on a response base, and a derived Reflect runs its base's first,
 * so inherited fields lead. WriteRecord and ReadRecord in RoomPayload.h carry such records to and
 * from packed JSON. A match state does not travel as nested JSON but as a text inside
 * NetworkGameState. The classes share no state, and apart from that carrier and two filling
 * constructors they contain no logic.
 */
#pragma once
// The records of the room wire: rooms and players in a room, the room-search properties, the
// carriers of match data, the parts of a long text, the error reply, and the requests, replies
// and events of a match in progress. JSON with type names ("$type" first); a member without a
// value is left out. The C++ namespace is the wire's own (RoomEntities); the wire names are the
// records' full class names.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "meta_wire/LobbyRecords.h"
#include "meta_wire/WireBase.h"
#include "model/enums/FractalMapUiType.h"
#include "model/enums/MapSizeEnum.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/enums/ReasonServerClosedRoomEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/IntentEnum.h"
#include "model/meta_types/AppliedMetaReward.h"
#include "model/phase_events/PhaseEventContainer.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/state/PlayerId.h"
#include "model/state/game/PhaseDataEntity.h"

namespace Torvane::CommonsEntity::CoreGame {
// A forward declaration is enough here, because this header only passes shared pointers to the
// state; the code that encodes and decodes it includes the full class.
class GameState;
}
namespace Torvane::CommonsEntity::NetworkCommunication {
class ResultPhaseData;
}

namespace Torvane::CommonsEntity::NetworkCommunication::RoomEntities {

// Nested records are held by shared pointer, so one can be absent (null) and can be of a class
// derived from the declared one. Copying a record copies the pointers, and both copies then share
// the same nested objects.
template <class T>
using Ptr = std::shared_ptr<T>;
using CoreGame::PlayerId;
using CoreGame::TribesEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using ServerClientDataEntities::BaseCoreResponse;
using ServerClientDataEntities::BaseMetaResponse;
using ServerClientDataEntities::BaseRequest;


// ---- rooms -------------------------------------------------------------------------------

class RoomData {
 public:
  // The virtual destructor makes the record polymorphic, which lets a pointer to it identify and
  // destroy an object of a derived class.
  virtual ~RoomData() = default;
  Common::Guid Id;
  Common::DateTime TimeStartRoom;
  bool IsTest = false;
  bool IsOpen = false;
  // A flag only: no field of this record carries a password text.
  bool IsPassword = false;
  // V is a visitor that receives each wire key with a pointer to the member it stands for. The
  // method is static and needs no object, so one list can serve every visitor. The quoted key is
  // what travels, so renaming the C++ member leaves the wire alone, while changing the string
  // changes it. A member without a Field line does not travel at all.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &RoomData::Id);
    v.Field("TimeStartRoom", &RoomData::TimeStartRoom);
    v.Field("IsTest", &RoomData::IsTest);
    v.Field("IsOpen", &RoomData::IsOpen);
    v.Field("IsPassword", &RoomData::IsPassword);
  }
};
// The second argument names the base record, void where there is none. The third is the wire name,
// which need not follow the C++ namespace: this class lives in RoomEntities, yet travels under
// Torvane.Room.
TORVANE_RECORD(RoomData, void, "Torvane.Room.RoomData", "Torvane.CommonsEntity");

class PlayerStatus {
 public:
  virtual ~PlayerStatus() = default;
  // The type is written with its namespace because the member takes the same name; inside the
  // class the bare name would change its meaning. The other records that name a member after its
  // type do the same.
  CoreGame::PlayerId PlayerId;
  std::int32_t PlayerIndex = 0;
  bool IsOnline = false;
  bool IsEndRound = false;
  bool IsBot = false;
  // Optional, so a player without a name stays distinct from one whose name is an empty text.
  std::optional<std::string> PlayerName;
  bool IsDefeat = false;
  template <class V>
  static void Reflect(V& v) {
    v.Field("PlayerId", &PlayerStatus::PlayerId);
    v.Field("PlayerIndex", &PlayerStatus::PlayerIndex);
    v.Field("IsOnline", &PlayerStatus::IsOnline);
    v.Field("IsEndRound", &PlayerStatus::IsEndRound);
    v.Field("IsBot", &PlayerStatus::IsBot);
    v.Field("PlayerName", &PlayerStatus::PlayerName);
    v.Field("IsDefeat", &PlayerStatus::IsDefeat);
  }
};
TORVANE_RECORD(PlayerStatus, void, "Torvane.Room.PlayerStatus", "Torvane.CommonsEntity");

class PlayerStatusList {
 public:
  virtual ~PlayerStatusList() = default;
  // Empty by default. The entries are pointers, so code that walks the list has to allow for a
  // null one unless it filled the list itself.
  std::vector<Ptr<PlayerStatus>> Items;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Items", &PlayerStatusList::Items);
  }
};
// This wire name sits under EventParameters, unlike that of the PlayerStatus records it holds, so
// neither can be derived from the other.
TORVANE_RECORD(PlayerStatusList, void, "Torvane.CommonsEntity.NetworkCommunication.EventParameters.PlayerStatusList",
               "Torvane.CommonsEntity");

// ---- match data carriers and parts ---------------------------------------------------------

// A match state as packed object-graph text.
class NetworkGameState {
 public:
  // Leaves StrGS without a value, and Get throws until Set is called or a reader fills the text
  // in.
  NetworkGameState() = default;
  // Encodes the state at once. The carrier keeps the text and not the pointer, so later changes to
  // the state do not show in it until Set is called again.
  explicit NetworkGameState(const std::shared_ptr<CoreGame::GameState>& state) { Set(state); }
  virtual ~NetworkGameState() = default;
  // Get treats an absent text and an empty one alike: both count as no match state.
  std::optional<std::string> StrGS;
  void Set(const std::shared_ptr<CoreGame::GameState>& state);
  // A new state decoded from StrGS; std::invalid_argument when there is none.
  std::shared_ptr<CoreGame::GameState> Get() const;
  template <class V>
  static void Reflect(V& v) {
    v.Field("StrGS", &NetworkGameState::StrGS);
  }
};
TORVANE_RECORD(NetworkGameState, void, "Torvane.CommonsEntity.NetworkCommunication.NetworkGameState",
               "Torvane.CommonsEntity");

// A phase result as packed object-graph text (the engine's packing, kept as it is).
class NetworkResultPhaseData {
 public:
  virtual ~NetworkResultPhaseData() = default;
  // Unlike NetworkGameState, this carrier neither encodes nor decodes: whoever uses it puts the
  // finished text in and takes it out as it is.
  std::optional<std::string> StrGS;
  template <class V>
  static void Reflect(V& v) {
    v.Field("StrGS", &NetworkResultPhaseData::StrGS);
  }
};
TORVANE_RECORD(NetworkResultPhaseData, void, "Torvane.CommonsEntity.NetworkCommunication.NetworkResultPhaseData",
               "Torvane.CommonsEntity");

// One slice of a long text, as SplitStrData cuts it and PartsCollector gathers it. A text of
// 200000 characters at 65536 a part becomes four records with one IdRequest, Count 4 and Id 0 to
// 3, the last holding 3392 characters.
class NetworkDataPart {
 public:
  virtual ~NetworkDataPart() = default;
  // The only thing that tells the parts of interleaved texts apart, so it must be new for each
  // text and the same in all its parts.
  Common::Guid IdRequest;
  // Counts from zero, so the last part has Id equal to Count - 1.
  std::int32_t Id = 0;
  // The total of parts, repeated in each of them, so that whichever arrives first tells the
  // collector how many to wait for. The default of 0 is out of range there: a part has to be given
  // its count before it is sent.
  std::int32_t Count = 0;
  // A part without Data is taken as an empty slice; it still fills its index and counts towards
  // completion.
  std::optional<std::string> Data;
  template <class V>
  static void Reflect(V& v) {
    v.Field("IdRequest", &NetworkDataPart::IdRequest);
    v.Field("Id", &NetworkDataPart::Id);
    v.Field("Count", &NetworkDataPart::Count);
    v.Field("Data", &NetworkDataPart::Data);
  }
};
TORVANE_RECORD(NetworkDataPart, void, "Torvane.CommonsEntity.NetworkCommunication.NetworkDataPart",
               "Torvane.CommonsEntity");

// An error a client would report to a server; no flow of the client sends one.
class ApiErrorRequest : public BaseRequest {
 public:
  // A text here, whereas the Error that ApiErrorResponse inherits is a flag.
  std::optional<std::string> Error;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Error", &ApiErrorRequest::Error);
  }
};
TORVANE_RECORD(ApiErrorRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ApiErrorRequest", "Torvane.CommonsEntity");

// The body of every failed room reply.
class ApiErrorResponse : public BaseCoreResponse {
 public:
  // Leaves the inherited Error and ReturnCode at the defaults of the base; the other constructor
  // is the one that marks the reply as failed.
  ApiErrorResponse() = default;
  // Takes the text by value and moves it in, so a caller that passes a temporary pays for no copy.
  // Data always holds a value afterwards, even if an empty one.
  ApiErrorResponse(ErrorApiCodeEnum code, std::string data) : Code(code), Data(std::move(data)) {
    // Error and ReturnCode belong to the base, so they cannot stand in the initializer list and
    // are assigned here. ReturnCode is the same for every code passed in; only Code tells one
    // failure from another.
    Error = true;
    ReturnCode = 2;
  }
  // Neither constructor sets this, so it is left out of the reply unless the sender fills it in
  // afterwards.
  std::optional<std::string> AdditionalData;
  ErrorApiCodeEnum Code = ErrorApiCodeEnum::Unknown;
  std::optional<std::string> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("AdditionalData", &ApiErrorResponse::AdditionalData);
    v.Field("Code", &ApiErrorResponse::Code);
    v.Field("Data", &ApiErrorResponse::Data);
  }
};
TORVANE_RECORD(ApiErrorResponse, BaseCoreResponse, "Torvane.CommonsEntity.NetworkCommunication.ApiErrorResponse",
               "Torvane.CommonsEntity");

// ---- operations that open or re-enter a room ------------------------------------------------

class CreateRoomRequest : public BaseRequest {
 public:
  Common::Guid RoomId;
  // These pointers start out null, and nothing in the record enforces that they are filled: code
  // that receives the request has to test each before using it.
  Ptr<RoomEntities::MapProperty> MapProperty;
  Ptr<RoomEntities::RoomProperty> RoomProperty;
  Ptr<RoomEntities::PlayerProperty> PlayerProperty;
  Ptr<MetaGame::PlayerMeta> PlayerMeta;
  std::int32_t OwnerElo = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("RoomId", &CreateRoomRequest::RoomId);
    v.Field("MapProperty", &CreateRoomRequest::MapProperty);
    v.Field("RoomProperty", &CreateRoomRequest::RoomProperty);
    v.Field("PlayerProperty", &CreateRoomRequest::PlayerProperty);
    v.Field("PlayerMeta", &CreateRoomRequest::PlayerMeta);
    v.Field("OwnerElo", &CreateRoomRequest::OwnerElo);
  }
};
// TORVANE_ROOM_NS is a string literal that the compiler joins with the one after it, so the two
// together form a single wire name.
TORVANE_RECORD(CreateRoomRequest, BaseRequest, TORVANE_ROOM_NS "CreateRoomRequest", "Torvane.CommonsEntity");

class CreateRoomResponse : public BaseCoreResponse {
 public:
  Ptr<RoomEntities::RoomData> RoomData;
  // The state can be missing in two ways: the pointer is null, or the carrier is there without a
  // text, in which case Get throws. A reader has to be ready for both.
  Ptr<NetworkGameState> State;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("RoomData", &CreateRoomResponse::RoomData);
    v.Field("State", &CreateRoomResponse::State);
  }
};
TORVANE_RECORD(CreateRoomResponse, BaseCoreResponse, TORVANE_ROOM_NS "CreateRoomResponse", "Torvane.CommonsEntity");

class JoinToRoomResponse : public BaseCoreResponse {
 public:
  Ptr<RoomEntities::RoomData> RoomData;
  Ptr<NetworkGameState> State;
  Common::Guid guid;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("RoomData", &JoinToRoomResponse::RoomData);
    v.Field("State", &JoinToRoomResponse::State);
    // The key is in lower case, unlike its neighbours. JSON keys are case-sensitive, so the string
    // has to stay as it is.
    v.Field("guid", &JoinToRoomResponse::guid);
  }
};
TORVANE_RECORD(JoinToRoomResponse, BaseCoreResponse, TORVANE_ROOM_NS "JoinToRoomResponse", "Torvane.CommonsEntity");

class ReturnToRoomRequest : public BaseRequest {
 public:
  Common::Guid RoomId;
  Ptr<MetaGame::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("RoomId", &ReturnToRoomRequest::RoomId);
    v.Field("PlayerMeta", &ReturnToRoomRequest::PlayerMeta);
  }
};
TORVANE_RECORD(ReturnToRoomRequest, BaseRequest, TORVANE_ROOM_NS "ReturnToRoomRequest", "Torvane.CommonsEntity");

// Holds more than the replies that create or join a room: besides the state and the room it
// carries the phase, the round number and the seat's pending orders, which a returning client
// cannot take from the state alone.
class ReturnToRoomResponse : public BaseCoreResponse {
 public:
  Ptr<NetworkGameState> State;
  Ptr<RoomEntities::RoomData> RoomData;
  Ptr<CoreGame::PhaseDataEntity> Phase;
  std::int32_t NumberRound = 0;
  // The orders of the seat that the room holds for the running phase: the state does not show
  // them. A client that kept its own copy of the match has them already; one that starts
  // afresh withdraws them (CancelIntent), so that what it shows and what the room will perform
  // agree. Last, so that a reader without it skips it.
  std::vector<Ptr<Intents::IntentContainer>> QueuedIntents;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("State", &ReturnToRoomResponse::State);
    v.Field("RoomData", &ReturnToRoomResponse::RoomData);
    v.Field("Phase", &ReturnToRoomResponse::Phase);
    v.Field("NumberRound", &ReturnToRoomResponse::NumberRound);
    // New fields of this record belong after the existing ones, so that the order of the earlier
    // ones stays as it is.
    v.Field("QueuedIntents", &ReturnToRoomResponse::QueuedIntents);
  }
};
TORVANE_RECORD(ReturnToRoomResponse, BaseCoreResponse, TORVANE_ROOM_NS "ReturnToRoomResponse", "Torvane.CommonsEntity");

// ---- operations of the turn ----------------------------------------------------------------

class EndStepRequest : public BaseRequest {
 public:
  std::int32_t NumberRound = 0;
  // The empty braces give the enum the value zero, whether or not zero is one of its named phases,
  // so a sender has to set this explicitly.
  CoreGame::PhaseBattleEnum Phase{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("NumberRound", &EndStepRequest::NumberRound);
    v.Field("Phase", &EndStepRequest::Phase);
  }
};
TORVANE_RECORD(EndStepRequest, BaseRequest, TORVANE_ROOM_NS "EndStepRequest", "Torvane.CommonsEntity");

// Has the same fields as EndStepRequest but is a separate record: its type name differs, so one
// cannot be read in place of the other.
class FinishedViewActionPhaseRequest : public BaseRequest {
 public:
  std::int32_t NumberRound = 0;
  CoreGame::PhaseBattleEnum Phase{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("NumberRound", &FinishedViewActionPhaseRequest::NumberRound);
    v.Field("Phase", &FinishedViewActionPhaseRequest::Phase);
  }
};
TORVANE_RECORD(FinishedViewActionPhaseRequest, BaseRequest, TORVANE_ROOM_NS "FinishedViewActionPhaseRequest",
               "Torvane.CommonsEntity");

// The replies whose only member is an integer result the client does not read.
class IntResultResponse : public BaseCoreResponse {
 public:
  std::int32_t Result = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("Result", &IntResultResponse::Result);
  }
};
// The shared base is registered as a record too, because the replies built on it name it as their
// base in their own TORVANE_RECORD.
TORVANE_RECORD(IntResultResponse, BaseCoreResponse, TORVANE_ROOM_NS "IntResultResponse", "Torvane.CommonsEntity");

// Defines a reply class that adds no field of its own and registers it. #NAME turns the class name
// into a string, so TORVANE_ROOM_INT_REPLY(LeaveRoomResponse) yields the class LeaveRoomResponse
// with a wire name that ends in "LeaveRoomResponse". The definition ends without a semicolon,
// which the line using it supplies.
#define TORVANE_ROOM_INT_REPLY(NAME)                                                      \
  class NAME : public IntResultResponse {                                                 \
   public:                                                                                \
    template <class V>                                                                    \
    static void Reflect(V& v) {                                                           \
      IntResultResponse::Reflect(v);                                                      \
    }                                                                                     \
  };                                                                                      \
  TORVANE_RECORD(NAME, IntResultResponse, TORVANE_ROOM_NS #NAME, "Torvane.CommonsEntity")

// The spelling of each name below becomes part of its wire name, so renaming one of these classes
// also changes what the other side has to recognise.
TORVANE_ROOM_INT_REPLY(EndStepResponse);
TORVANE_ROOM_INT_REPLY(CancelStepResponse);
TORVANE_ROOM_INT_REPLY(FinishedPrerareGameResponse);
TORVANE_ROOM_INT_REPLY(FinishedViewActionPhaseResponse);
TORVANE_ROOM_INT_REPLY(LeaveRoomResponse);

class SendIntentRequest : public BaseRequest {
 public:
  // One container per request; a null pointer means that the request brings no intent.
  Ptr<Intents::IntentContainer> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Data", &SendIntentRequest::Data);
  }
};
TORVANE_RECORD(SendIntentRequest, BaseRequest, TORVANE_ROOM_NS "SendIntentRequest", "Torvane.CommonsEntity");

class SendIntentResponse : public BaseCoreResponse {
 public:
  SendIntentResponse() = default;
  // Sets SeenAction and its flag together. With (true, no value) the text stays absent and the
  // flag false; with (true, "") the text is empty and the flag true, so a reader can tell an empty
  // action from none.
  SendIntentResponse(bool result, std::optional<std::string> seenAction) : Result(result) {
    if (seenAction) {
      SeenAction = std::move(seenAction);
      IsSetSeenAction = true;
    }
  }
  bool Result = false;
  std::optional<std::string> SeenAction;
  // Has to agree with SeenAction. Both members are public, so code that assigns the text directly
  // must set this flag as well.
  bool IsSetSeenAction = false;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("Result", &SendIntentResponse::Result);
    v.Field("SeenAction", &SendIntentResponse::SeenAction);
    v.Field("IsSetSeenAction", &SendIntentResponse::IsSetSeenAction);
  }
};
TORVANE_RECORD(SendIntentResponse, BaseCoreResponse, TORVANE_ROOM_NS "SendIntentResponse", "Torvane.CommonsEntity");

class CancelIntentRequest : public BaseRequest {
 public:
  // Names a single intent, so withdrawing several, such as the QueuedIntents of a
  // ReturnToRoomResponse, takes one request for each.
  Common::Guid IdIntent;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdIntent", &CancelIntentRequest::IdIntent);
  }
};
TORVANE_RECORD(CancelIntentRequest, BaseRequest, TORVANE_ROOM_NS "CancelIntentRequest", "Torvane.CommonsEntity");

// The requests of the operations without a payload: they are sent with no parameter at all, so
// these records never travel; they name what each operation asks.
#define TORVANE_ROOM_EMPTY_REQUEST(NAME) \
  class NAME : public BaseRequest {      \
   public:                               \
    template <class V>                   \
    static void Reflect(V& v) {          \
      BaseRequest::Reflect(v);           \
    }                                    \
  };                                     \
  TORVANE_RECORD(NAME, BaseRequest, TORVANE_ROOM_NS #NAME, "Torvane.CommonsEntity")

// Each line yields a class with the fields of BaseRequest alone. The macro is undefined right
// after the last use, so it does not reach files that include this header.
TORVANE_ROOM_EMPTY_REQUEST(CancelStepRequest);
TORVANE_ROOM_EMPTY_REQUEST(FinishedPrerareGameRequest);
TORVANE_ROOM_EMPTY_REQUEST(ContinueGameAfterWinRequest);
TORVANE_ROOM_EMPTY_REQUEST(LeaveRoomRequest);
#undef TORVANE_ROOM_EMPTY_REQUEST

// The replies whose only member is a boolean result.
class BoolResultResponse : public BaseCoreResponse {
 public:
  // A reply that is built and sent without setting this reports false.
  bool Result = false;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("Result", &BoolResultResponse::Result);
  }
};
TORVANE_RECORD(BoolResultResponse, BaseCoreResponse, TORVANE_ROOM_NS "BoolResultResponse", "Torvane.CommonsEntity");

// Adds no field to its base; it exists for its own type name, by which a reader tells it from the
// other boolean replies.
class CancelIntentResponse : public BoolResultResponse {
 public:
  template <class V>
  static void Reflect(V& v) {
    BoolResultResponse::Reflect(v);
  }
};
TORVANE_RECORD(CancelIntentResponse, BoolResultResponse, TORVANE_ROOM_NS "CancelIntentResponse", "Torvane.CommonsEntity");

class ContinueGameAfterWinResponse : public BoolResultResponse {
 public:
  template <class V>
  static void Reflect(V& v) {
    BoolResultResponse::Reflect(v);
  }
};
TORVANE_RECORD(ContinueGameAfterWinResponse, BoolResultResponse, TORVANE_ROOM_NS "ContinueGameAfterWinResponse",
               "Torvane.CommonsEntity");

// ---- developer operations ------------------------------------------------------------------

class ForceFinishRequest : public BaseRequest {
 public:
  bool Win = false;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Win", &ForceFinishRequest::Win);
  }
};
TORVANE_RECORD(ForceFinishRequest, BaseRequest, TORVANE_ROOM_NS "ForceFinishRequest", "Torvane.CommonsEntity");

// Has no result of its own, so the fields of the base are all it can report with.
class ForceFinishResponse : public BaseCoreResponse {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
  }
};
TORVANE_RECORD(ForceFinishResponse, BaseCoreResponse, TORVANE_ROOM_NS "ForceFinishResponse", "Torvane.CommonsEntity");

class SendAdminNotifyRequest : public BaseRequest {
 public:
  std::optional<std::string> Message;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Message", &SendAdminNotifyRequest::Message);
  }
};
TORVANE_RECORD(SendAdminNotifyRequest, BaseRequest, TORVANE_ROOM_NS "SendAdminNotifyRequest", "Torvane.CommonsEntity");

// The one reply in this header built on BaseMetaResponse instead of BaseCoreResponse. The class
// head, the Reflect call and the TORVANE_RECORD line each name the base and have to be changed
// together.
class SendAdminNotifyResponse : public BaseMetaResponse {
 public:
  bool Result = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SendAdminNotifyResponse::Result);
  }
};
TORVANE_RECORD(SendAdminNotifyResponse, BaseMetaResponse, TORVANE_ROOM_NS "SendAdminNotifyResponse",
               "Torvane.CommonsEntity");

// ---- events --------------------------------------------------------------------------------

class OnServerNotifycationResponse : public BaseCoreResponse {
 public:
  // Declared as a pointer to the base class, so the event can hold any derived notification; a
  // receiver has to find out which one it got before using its fields.
  Ptr<ServerNotificarionData::BaseServerNotifycationData> ServerNotifycationData;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("ServerNotifycationData", &OnServerNotifycationResponse::ServerNotifycationData);
  }
};
TORVANE_RECORD(OnServerNotifycationResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnServerNotifycationResponse",
               "Torvane.CommonsEntity");

class OnPrePhaseEventResponse : public BaseCoreResponse {
 public:
  Ptr<PhaseEvents::PhaseEventContainer> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("Data", &OnPrePhaseEventResponse::Data);
  }
};
TORVANE_RECORD(OnPrePhaseEventResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnPrePhaseEventResponse", "Torvane.CommonsEntity");

// The meta reward the servers applied for a finished match, with the player's profile after it.
class OnApplyMetaRewardPerBattleResponse : public BaseCoreResponse {
 public:
  Ptr<MetaGame::Rewards::AppliedMetaReward> Reward;
  // Ties the reward to one match, so a receiver need not assume that it belongs to the latest.
  Common::Guid IdBattle;
  Ptr<MetaGame::PlayerMeta> PlayerData;
  // A pointer like the two above it, so a result without a rank part can leave it null.
  Ptr<MetaGame::RankResult> RankResult;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("Reward", &OnApplyMetaRewardPerBattleResponse::Reward);
    v.Field("IdBattle", &OnApplyMetaRewardPerBattleResponse::IdBattle);
    v.Field("PlayerData", &OnApplyMetaRewardPerBattleResponse::PlayerData);
    v.Field("RankResult", &OnApplyMetaRewardPerBattleResponse::RankResult);
  }
};
TORVANE_RECORD(OnApplyMetaRewardPerBattleResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnApplyMetaRewardPerBattleResponse",
               "Torvane.CommonsEntity");

class OnServerClosedRoomResponse : public BaseCoreResponse {
 public:
  // Starts at the enum's zero value, so a sender that forgets the reason still sends one.
  CoreGame::Enums::ReasonServerClosedRoomEnum ReasonServerClosedRoom{};
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("ReasonServerClosedRoom", &OnServerClosedRoomResponse::ReasonServerClosedRoom);
  }
};
TORVANE_RECORD(OnServerClosedRoomResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnServerClosedRoomResponse",
               "Torvane.CommonsEntity");

class OnRoomPlayerStateChangedResponse : public BaseCoreResponse {
 public:
  // A list record rather than a single player, so one event can report several players. The
  // players are two steps away: the list pointer may be null, and so may an entry in its Items.
  Ptr<RoomEntities::PlayerStatusList> ListPlayer;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("ListPlayer", &OnRoomPlayerStateChangedResponse::ListPlayer);
  }
};
TORVANE_RECORD(OnRoomPlayerStateChangedResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnRoomPlayerStateChangedResponse",
               "Torvane.CommonsEntity");

class OnGamePreparedResponse : public BaseCoreResponse {
 public:
  // Holds the encoded text, not the state itself. Each call of Get decodes a separate GameState,
  // so a receiver should decode once and keep the result.
  Ptr<NetworkGameState> State;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("State", &OnGamePreparedResponse::State);
  }
};
TORVANE_RECORD(OnGamePreparedResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnGamePreparedResponse",
               "Torvane.CommonsEntity");

class OnRoomChangePhaseResponse : public BaseCoreResponse {
 public:
  Ptr<CoreGame::PhaseDataEntity> PhaseData;
  std::int32_t StepNumber = 0;
  // At a planning, the receiving player's own reward seed for the turn (the seed its ruin and
  // inspiration rewards are drawn with; the engine issues it, the client only previews with it).
  // Absent at the other phases.
  std::optional<std::int32_t> SeedReward;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("PhaseData", &OnRoomChangePhaseResponse::PhaseData);
    v.Field("StepNumber", &OnRoomChangePhaseResponse::StepNumber);
    // SeedReward is optional so that a seed of 0, which is a usable value, is not mistaken for no
    // seed.
    v.Field("SeedReward", &OnRoomChangePhaseResponse::SeedReward);
  }
};
TORVANE_RECORD(OnRoomChangePhaseResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnRoomChangePhaseResponse",
               "Torvane.CommonsEntity");

class OnResultPhaseResponse : public BaseCoreResponse {
 public:
  // The result stays packed inside its carrier, which offers no decoding, so the receiver has to
  // unpack the text itself.
  Ptr<NetworkResultPhaseData> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("Data", &OnResultPhaseResponse::Data);
  }
};
TORVANE_RECORD(OnResultPhaseResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnResultPhaseResponse", "Torvane.CommonsEntity");

class OnNotValidIntentResponse : public BaseCoreResponse {
 public:
  Common::Guid IdIntent;
  // The intent is named by both its id and its type, so a receiver that no longer holds the id can
  // still tell what kind was refused.
  Intents::IntentEnum TypeIntent{};
  std::optional<std::string> Data;
  // An optional text here, while PlayerStatus uses the CoreGame::PlayerId type for its member of
  // this name; the two cannot be assigned to each other without a conversion.
  std::optional<std::string> PlayerId;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("IdIntent", &OnNotValidIntentResponse::IdIntent);
    v.Field("TypeIntent", &OnNotValidIntentResponse::TypeIntent);
    v.Field("Data", &OnNotValidIntentResponse::Data);
    v.Field("PlayerId", &OnNotValidIntentResponse::PlayerId);
  }
};
TORVANE_RECORD(OnNotValidIntentResponse, BaseCoreResponse, TORVANE_ROOM_NS "OnNotValidIntentResponse",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::RoomEntities
