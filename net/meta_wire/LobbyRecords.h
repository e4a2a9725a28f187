/*
 * Declares plain data records whose static Reflect hands a visitor the field names and member
 * pointers, and passes each record to TORVANE_RECORD with its base class and two name strings. The
 * code holds no lobby logic beyond default values, three small factories plus one for removed
 * rooms, and an equality by room id. Opening, quick-starting or joining a room leads to a reply
 * with a ConnectOstrelData; the two status calls wrap a parameters record in a request and get a
 * LobbyStatus or one RoomInLobbyInfo back. Nested records are held by shared pointer, so copying
 * an outer record shares them instead of duplicating them.
 */
#pragma once
// The records of the PvP lobby and of opening a room, shared by both wires: the room-search
// properties (map, rules, the player's tribe and champion) and JoinToRoomRequest travel on the
// meta wire's lobby calls and on the room wire alike; the lobby records (a room's connect data,
// the lobby's room list, a room's entry and its players, the room states) and the requests and
// replies of the five lobby calls are the meta wire's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"
#include "meta_wire/WireBase.h"
#include "model/enums/FractalMapUiType.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/MapSizeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/state/PlayerId.h"

// Ends with a dot so that a class name literal can stand right after it: the compiler joins
// adjacent literals, and TORVANE_ROOM_NS "JoinToRoomRequest" becomes one full type name. Dropping
// the dot would run the namespace and the class name together.
#define TORVANE_ROOM_NS "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.Room."

namespace Torvane::CommonsEntity::NetworkCommunication::RoomEntities {

// Shared ownership, null until assigned. A copied request points at the same nested records as the
// original, so changing a property through one copy shows in the other.
template <class T>
using Ptr = std::shared_ptr<T>;
using CoreGame::TribesEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using ServerClientDataEntities::BaseRequest;

// ---- room-search properties ----------------------------------------------------------------

class MapProperty {
 public:
  virtual ~MapProperty() = default;
  // Braces make this the enumerator with value 0; without them a fresh record would hold an
  // indeterminate value.
  GameSettings::Map::MapSizeEnum Size{};
  std::optional<std::string> Preset;
  Map::FractalMapUiType Balanced{};
  // Each call makes a new object, so the caller may change the result freely. Only Preset differs
  // from a plainly constructed MapProperty, where it is absent; Size and Balanced stay at their
  // zero values.
  static Ptr<MapProperty> Default() {
    auto p = std::make_shared<MapProperty>();
    p->Preset = "Varied";
    return p;
  }
  // Static and given pointers to members, not an object, so one description of the fields serves
  // whatever visitor is passed in. A member without a line here is never shown to the visitor.
  template <class V>
  static void Reflect(V& v) {
    // The string and the member pointer are independent: renaming the C++ member leaves the
    // field's name as it was, and changing the string changes the name that a visitor sees.
    v.Field("Size", &MapProperty::Size);
    v.Field("Preset", &MapProperty::Preset);
    v.Field("Balanced", &MapProperty::Balanced);
  }
};
// The name string does not follow the C++ namespace: the class lives in RoomEntities but is named
// under RoomFindProperties. Moving or renaming the class in C++ therefore need not touch the
// string. The void argument stands where a derived record names its base.
TORVANE_RECORD(MapProperty, void, "Torvane.CommonsEntity.RoomFindProperties.MapProperty", "Torvane.CommonsEntity");

class PlayerProperty {
 public:
  virtual ~PlayerProperty() = default;
  TribesEnum PlayerTribe{};
  UnitTypeEnum PlayerLeader{};
  // The deck the player set on its device, asked for with a lobby call: the lobby puts into
  // the room ticket only what the stored profile allows. The room server never reads it.
  Common::DataKeepers::OrderedDictionary<MetaGame::Enums::DeckCellType, UnitTypeEnum> DeckUnits;
  template <class V>
  static void Reflect(V& v) {
    v.Field("PlayerTribe", &PlayerProperty::PlayerTribe);
    v.Field("PlayerLeader", &PlayerProperty::PlayerLeader);
    v.Field("DeckUnits", &PlayerProperty::DeckUnits);
  }
};
TORVANE_RECORD(PlayerProperty, void, "Torvane.CommonsEntity.RoomFindProperties.PlayerProperty", "Torvane.CommonsEntity");

class RoomProperty {
 public:
  virtual ~RoomProperty() = default;
  std::optional<std::string> SettingsKey;
  bool IsTest = false;
  // A plainly constructed RoomProperty holds 0 here, while Default() gives 4, so code that builds
  // one by hand has to set the count itself.
  std::int32_t CountPlayer = 0;
  // The joining side carries its counterpart under another name, JoinToRoomRequest::Pass. Neither
  // RoomInLobbyInfo nor the room-opened notification has a password field.
  std::optional<std::string> Password;
  bool FriendOnly = false;
  bool WaitConnectAllPlayers = false;
  // The one switch of this record that starts as true; a bare RoomProperty has it on and the other
  // three flags off.
  bool IsCloseRoomIfThereAreNotEnoughPlayers = true;
  // Starts from the member initialisers and changes two things: CountPlayer goes from 0 to 4, and
  // Password goes from absent to present. SettingsKey stays absent and the flags keep their
  // initial values. Every call returns a separate object.
  static Ptr<RoomProperty> Default() {
    auto p = std::make_shared<RoomProperty>();
    p->CountPlayer = 4;
    p->Password = "";
    return p;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("SettingsKey", &RoomProperty::SettingsKey);
    v.Field("IsTest", &RoomProperty::IsTest);
    v.Field("CountPlayer", &RoomProperty::CountPlayer);
    v.Field("Password", &RoomProperty::Password);
    v.Field("FriendOnly", &RoomProperty::FriendOnly);
    v.Field("WaitConnectAllPlayers", &RoomProperty::WaitConnectAllPlayers);
    v.Field("IsCloseRoomIfThereAreNotEnoughPlayers", &RoomProperty::IsCloseRoomIfThereAreNotEnoughPlayers);
  }
};
TORVANE_RECORD(RoomProperty, void, "Torvane.CommonsEntity.RoomFindProperties.RoomProperty", "Torvane.CommonsEntity");

class JoinToRoomRequest : public BaseRequest {
 public:
  Common::Guid RoomId;
  // The type is written with its namespace because the member has the same name. Inside the class
  // the bare name PlayerProperty means this member, so an unqualified type here would clash with
  // it.
  Ptr<RoomEntities::PlayerProperty> PlayerProperty;
  std::optional<std::string> Pass;
  // Null unless the sender fills it in; a reader has to allow for a join request without a
  // profile.
  Ptr<MetaGame::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    // The base fields have to be visited explicitly, because this Reflect hides the inherited one.
    // Without this call a visitor would see only the four fields below.
    BaseRequest::Reflect(v);
    v.Field("RoomId", &JoinToRoomRequest::RoomId);
    v.Field("PlayerProperty", &JoinToRoomRequest::PlayerProperty);
    v.Field("Pass", &JoinToRoomRequest::Pass);
    v.Field("PlayerMeta", &JoinToRoomRequest::PlayerMeta);
  }
};
TORVANE_RECORD(JoinToRoomRequest, BaseRequest, TORVANE_ROOM_NS "JoinToRoomRequest", "Torvane.CommonsEntity");


}  // namespace Torvane::CommonsEntity::NetworkCommunication::RoomEntities

namespace Torvane::CommonsEntity::Lobby {

// The same alias as in RoomEntities, declared again because that one is not visible from this
// namespace. Both name std::shared_ptr, so pointers pass between the two namespaces without
// conversion.
template <class T>
using Ptr = std::shared_ptr<T>;
using CoreGame::PlayerId;
using CoreGame::TribesEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;

// Where a room is served: its id (also the battle id), the room server's address, and the
// ticket the player enters that server with (signed by the meta server, checked by the room
// server; a few minutes to hours of life, see the meta server's options).
class ConnectOstrelData {
 public:
  virtual ~ConnectOstrelData() = default;
  Common::Guid Id;
  // The address and the ticket are separate optionals, both absent in a fresh object, so the
  // presence of one says nothing about the other.
  std::optional<std::string> Url;
  std::optional<std::string> CallbackUrl;
  std::optional<std::string> Ticket;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &ConnectOstrelData::Id);
    v.Field("Url", &ConnectOstrelData::Url);
    v.Field("CallbackUrl", &ConnectOstrelData::CallbackUrl);
    v.Field("Ticket", &ConnectOstrelData::Ticket);
  }
};
TORVANE_RECORD(ConnectOstrelData, void, "Torvane.CommonsEntity.Lobby.ConnectOstrelData", "Torvane.CommonsEntity");

class PlayerInRoomInfo {
 public:
  virtual ~PlayerInRoomInfo() = default;
  PlayerId IdPlayer;
  std::optional<std::string> NamePlayer;
  // A plain number, so 0 cannot be told from a rating that was never set; the same holds for a
  // bot's entry, since IsBot does not change which fields are visited.
  std::int32_t EloRating = 0;
  UnitTypeEnum LeaderUnitPlayer{};
  TribesEnum TribePlayer{};
  bool IsBot = false;
  template <class V>
  static void Reflect(V& v) {
    v.Field("IdPlayer", &PlayerInRoomInfo::IdPlayer);
    v.Field("NamePlayer", &PlayerInRoomInfo::NamePlayer);
    v.Field("EloRating", &PlayerInRoomInfo::EloRating);
    v.Field("LeaderUnitPlayer", &PlayerInRoomInfo::LeaderUnitPlayer);
    v.Field("TribePlayer", &PlayerInRoomInfo::TribePlayer);
    v.Field("IsBot", &PlayerInRoomInfo::IsBot);
  }
};
TORVANE_RECORD(PlayerInRoomInfo, void, "Torvane.CommonsEntity.Lobby.PlayerInRoomInfo", "Torvane.CommonsEntity");

// One type serves as a row of LobbyStatus::RoomsList, as the answer to a single-room query and as
// a marker that a room is gone. Check IsRemovedRoom before reading the rest, because a marker
// carries only the room's id.
class RoomInLobbyInfo {
 public:
  // Being virtual, it makes the class polymorphic, and that is what lets typeid in operator== look
  // at the object's run-time class. Without a virtual member typeid would report the static type,
  // and the class half of the comparison would always hold.
  virtual ~RoomInLobbyInfo() = default;
  Common::Guid RoomId;
  bool IsOpen = false;
  std::optional<std::string> MapType;
  GameSettings::Map::MapSizeEnum MapSize{};
  CoreGame::Enums::GameTypeEnum GameType{};
  Common::DateTime TimeStartRoom;
  float DurationWaitingPlayersPhase = 0;
  std::int32_t MaxPlayers = 0;
  // Stored apart from Players and never compared with its size here. An entry may say 3 while
  // Players is absent, so read the count from this field and not from the list.
  std::int32_t CountPlayers = 0;
  std::int32_t StepNumber = 0;
  // Absent and empty are different values: absent means that the entry carries no list, empty
  // means a list without players. Test the optional before walking it.
  std::optional<std::vector<Ptr<PlayerInRoomInfo>>> Players;
  bool IsRemovedRoom = false;

  // Builds the full entry of an existing room and leaves IsRemovedRoom false. Values are stored as
  // given, without checks: a countPlayers of 3 with two entries in players stays that way. The
  // last three counts, maxPlayers, countPlayers and stepNumber, share one type, so swapped
  // arguments would still compile.
  static Ptr<RoomInLobbyInfo> GetDataForRoom(Common::Guid roomId, bool isOpen, std::optional<std::string> mapType,
                                             GameSettings::Map::MapSizeEnum mapSize, CoreGame::Enums::GameTypeEnum gameType,
                                             Common::DateTime timeStartRoom, float durationWaitingPlayersPhase,
                                             std::int32_t maxPlayers, std::int32_t countPlayers, std::int32_t stepNumber,
                                             std::optional<std::vector<Ptr<PlayerInRoomInfo>>> players) {
    auto r = std::make_shared<RoomInLobbyInfo>();
    r->RoomId = roomId;
    r->IsOpen = isOpen;
    // The parameter was taken by value, so it can be moved from; a caller that passes a temporary
    // pays for no copy of the text. The player list below is handled the same way.
    r->MapType = std::move(mapType);
    r->MapSize = mapSize;
    r->GameType = gameType;
    r->TimeStartRoom = timeStartRoom;
    r->DurationWaitingPlayersPhase = durationWaitingPlayersPhase;
    r->MaxPlayers = maxPlayers;
    r->CountPlayers = countPlayers;
    r->StepNumber = stepNumber;
    r->Players = std::move(players);
    return r;
  }
  // Makes a marker, not a description: MaxPlayers is 0, IsOpen is false and Players is absent
  // because nothing set them. Since equality looks at class and room id, the marker for a room
  // equals the full entry held for that room, so a list can be searched with it.
  static Ptr<RoomInLobbyInfo> GetDataForRemovedRoom(Common::Guid roomId) {
    auto r = std::make_shared<RoomInLobbyInfo>();
    r->RoomId = roomId;
    r->IsRemovedRoom = true;
    return r;
  }
  // The lobby's identity of an entry: the same class and the same room; the other members do
  // not take part.
  friend bool operator==(const RoomInLobbyInfo& a, const RoomInLobbyInfo& b) {
    // Works on the objects themselves. Comparing two Ptr values with == compares addresses, so
    // list elements must be dereferenced first. For example, two entries of one room with
    // CountPlayers 2 and 3 are equal here: equality does not mean that nothing changed.
    return typeid(a) == typeid(b) && a.RoomId == b.RoomId;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("RoomId", &RoomInLobbyInfo::RoomId);
    v.Field("IsOpen", &RoomInLobbyInfo::IsOpen);
    v.Field("MapType", &RoomInLobbyInfo::MapType);
    v.Field("MapSize", &RoomInLobbyInfo::MapSize);
    v.Field("GameType", &RoomInLobbyInfo::GameType);
    v.Field("TimeStartRoom", &RoomInLobbyInfo::TimeStartRoom);
    v.Field("DurationWaitingPlayersPhase", &RoomInLobbyInfo::DurationWaitingPlayersPhase);
    v.Field("MaxPlayers", &RoomInLobbyInfo::MaxPlayers);
    v.Field("CountPlayers", &RoomInLobbyInfo::CountPlayers);
    v.Field("StepNumber", &RoomInLobbyInfo::StepNumber);
    v.Field("Players", &RoomInLobbyInfo::Players);
    v.Field("IsRemovedRoom", &RoomInLobbyInfo::IsRemovedRoom);
  }
};
TORVANE_RECORD(RoomInLobbyInfo, void, "Torvane.CommonsEntity.Lobby.RoomInLobbyInfo", "Torvane.CommonsEntity");

class LobbyStatus {
 public:
  virtual ~LobbyStatus() = default;
  std::int32_t CountPlayersInLobby = 0;
  // Not an optional, unlike RoomInLobbyInfo::Players: with no rooms this is an empty list, never
  // an absent one. The elements are shared pointers, so handing the status on does not copy the
  // entries.
  std::vector<Ptr<RoomInLobbyInfo>> RoomsList;
  template <class V>
  static void Reflect(V& v) {
    v.Field("CountPlayersInLobby", &LobbyStatus::CountPlayersInLobby);
    v.Field("RoomsList", &LobbyStatus::RoomsList);
  }
};
TORVANE_RECORD(LobbyStatus, void, "Torvane.CommonsEntity.Lobby.LobbyStatus", "Torvane.CommonsEntity");

// The numbers are fixed by hand and follow a room's course up to EndGame; Error stands outside
// that course although it has the highest value. A test such as state >= EndGame is true for Error
// (4) as well as EndGame (3), so compare for the exact state where the two differ.
enum class RoomStateEnum : std::int32_t { WaitingPlayers = 0, WaitingGenerateWorld = 1, Playing = 2, EndGame = 3, Error = 4 };
// Lists every enumerator with its text. A new state has to be added both to the enum and to this
// list, because neither is derived from the other.
TORVANE_ENUM(RoomStateEnum, "Torvane.CommonsEntity.Lobby.RoomStateEnum", "Torvane.CommonsEntity",
             {RoomStateEnum::WaitingPlayers, "WaitingPlayers"}, {RoomStateEnum::WaitingGenerateWorld, "WaitingGenerateWorld"},
             {RoomStateEnum::Playing, "Playing"}, {RoomStateEnum::EndGame, "EndGame"}, {RoomStateEnum::Error, "Error"});

// Two independent switches, both off in a fresh object. They are kept apart from the request
// class, which holds them by pointer, so a request can also arrive with no parameters at all.
class GetLobbyStatusParameters {
 public:
  virtual ~GetLobbyStatusParameters() = default;
  bool IsOpenRoomOnly = false;
  bool IsDetailsPlayerList = false;
  template <class V>
  static void Reflect(V& v) {
    v.Field("IsOpenRoomOnly", &GetLobbyStatusParameters::IsOpenRoomOnly);
    v.Field("IsDetailsPlayerList", &GetLobbyStatusParameters::IsDetailsPlayerList);
  }
};
TORVANE_RECORD(GetLobbyStatusParameters, void, "Torvane.CommonsEntity.NetworkCommunication.Lobby.GetLobbyStatusParameters",
               "Torvane.CommonsEntity");

class GetRoomStatusParameters {
 public:
  virtual ~GetRoomStatusParameters() = default;
  // Visited under the name "IdRoom", whereas the room entries and the join request say "RoomId".
  // The two names are not interchangeable for a visitor that looks fields up by name.
  Common::Guid IdRoom;
  bool IsDetailsPlayerList = false;
  template <class V>
  static void Reflect(V& v) {
    v.Field("IdRoom", &GetRoomStatusParameters::IdRoom);
    v.Field("IsDetailsPlayerList", &GetRoomStatusParameters::IsDetailsPlayerList);
  }
};
TORVANE_RECORD(GetRoomStatusParameters, void, "Torvane.CommonsEntity.NetworkCommunication.Room.GetRoomStatusParameters",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lobby

namespace Torvane::CommonsEntity::MetaGame {

// How a finished match changed the player's rating.
class RankResult {
 public:
  virtual ~RankResult() = default;
  std::int32_t StartELO = 0;
  std::int32_t ResultELO = 0;
  // Kept as a number of its own; nothing here derives it from the other two. After setting
  // StartELO to 1000 and ResultELO to 1015, IncELO is still 0 until the writer sets it to 15.
  std::int32_t IncELO = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("StartELO", &RankResult::StartELO);
    v.Field("ResultELO", &RankResult::ResultELO);
    v.Field("IncELO", &RankResult::IncELO);
  }
};
TORVANE_RECORD(RankResult, void, "Torvane.CommonsEntity.MetaGame.RankResult", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame

namespace Torvane::CommonsEntity::ServerNotificarionData {

enum class ServerNotifycationTypeEnum : std::int32_t { None = 0, CreateRoom = 1 };
TORVANE_ENUM(ServerNotifycationTypeEnum, "Torvane.CommonsEntity.ServerNotificarionData.ServerNotifycationTypeEnum",
             "Torvane.CommonsEntity", {ServerNotifycationTypeEnum::None, "None"},
             {ServerNotifycationTypeEnum::CreateRoom, "CreateRoom"});

// A notification the servers push to players; its kind is its class.
class BaseServerNotifycationData {
 public:
  // Virtual so that a derived notification can be deleted through a base pointer and recognised by
  // its run-time class.
  virtual ~BaseServerNotifycationData() = default;
  // A method and not a field: Reflect does not visit it, so the kind is not among the reflected
  // values. A new kind needs an enumerator, a class that overrides this and its own record line;
  // without the override it would answer None.
  virtual ServerNotifycationTypeEnum NotifycationType() const { return ServerNotifycationTypeEnum::None; }
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(BaseServerNotifycationData, void, "Torvane.CommonsEntity.ServerNotificarionData.BaseServerNotifycationData",
               "Torvane.CommonsEntity");

// A room that was opened and takes players: who opened it and on what terms.
class CreateRoomServerNotificationData : public BaseServerNotifycationData {
 public:
  CoreGame::PlayerId MasterPlayerId;
  std::optional<std::string> MasterPlayerName;
  CoreGame::TribesEnum MasterTribe{};
  CoreGame::CoreGameEnums::UnitTypeEnum MasterUnitLeader{};
  std::int32_t MasterEloRating = 0;
  GameSettings::Map::MapSizeEnum MapSize{};
  std::optional<std::string> MapPreset;
  Common::Guid RoomId;
  // This field and the two after it have counterparts in RoomProperty under other names:
  // SettingsKey, IsTest and CountPlayer. Code that fills one from the other has to map them by
  // hand.
  std::optional<std::string> RoomSetting;
  bool RoomIsTest = false;
  std::int32_t RoomMaxCountPlayers = 0;
  ServerNotifycationTypeEnum NotifycationType() const override { return ServerNotifycationTypeEnum::CreateRoom; }
  // Does not call the base's Reflect, which visits nothing, so no field is lost. Once the base
  // gets a field, a call has to be added here, as the request and response classes do with their
  // bases.
  template <class V>
  static void Reflect(V& v) {
    v.Field("MasterPlayerId", &CreateRoomServerNotificationData::MasterPlayerId);
    v.Field("MasterPlayerName", &CreateRoomServerNotificationData::MasterPlayerName);
    v.Field("MasterTribe", &CreateRoomServerNotificationData::MasterTribe);
    v.Field("MasterUnitLeader", &CreateRoomServerNotificationData::MasterUnitLeader);
    v.Field("MasterEloRating", &CreateRoomServerNotificationData::MasterEloRating);
    v.Field("MapSize", &CreateRoomServerNotificationData::MapSize);
    v.Field("MapPreset", &CreateRoomServerNotificationData::MapPreset);
    v.Field("RoomId", &CreateRoomServerNotificationData::RoomId);
    v.Field("RoomSetting", &CreateRoomServerNotificationData::RoomSetting);
    v.Field("RoomIsTest", &CreateRoomServerNotificationData::RoomIsTest);
    v.Field("RoomMaxCountPlayers", &CreateRoomServerNotificationData::RoomMaxCountPlayers);
  }
};
TORVANE_RECORD(CreateRoomServerNotificationData, BaseServerNotifycationData,
               "Torvane.CommonsEntity.ServerNotificarionData.CreateRoomServerNotificationData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::ServerNotificarionData

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

using Lobby::ConnectOstrelData;
using Lobby::GetLobbyStatusParameters;
using Lobby::GetRoomStatusParameters;
using Lobby::LobbyStatus;
using Lobby::RoomInLobbyInfo;
using RoomEntities::JoinToRoomRequest;
using RoomEntities::MapProperty;
using RoomEntities::PlayerProperty;
using RoomEntities::RoomProperty;

// Works as the room prefix does, with the trailing dot, but for the lobby calls' namespace.
// JoinToRoomRequest keeps the room prefix even when a lobby call carries it.
#define TORVANE_LOBBY_NS "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.Lobby."

// Asks for a match without naming a map: it has no MapProperty, and the map's preset and size come
// back in the reply. SettingsKey and IsTest stand directly in the request instead of in a
// RoomProperty.
class StartQuickGameRequest : public BaseRequest {
 public:
  std::int32_t MaxPlayers = 0;
  Ptr<RoomEntities::PlayerProperty> PlayerProperty;
  std::optional<std::string> SettingsKey;
  bool IsTest = false;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("MaxPlayers", &StartQuickGameRequest::MaxPlayers);
    v.Field("PlayerProperty", &StartQuickGameRequest::PlayerProperty);
    v.Field("SettingsKey", &StartQuickGameRequest::SettingsKey);
    v.Field("IsTest", &StartQuickGameRequest::IsTest);
  }
};
TORVANE_RECORD(StartQuickGameRequest, BaseRequest, TORVANE_LOBBY_NS "StartQuickGameRequest", "Torvane.CommonsEntity");

class StartQuickGameResponse : public BaseMetaResponse {
 public:
  // Null until filled in, so test the pointer before reading the address or the ticket. The name
  // starts in lower case, unlike its neighbours, and the string given to the visitor does too; the
  // two other replies that carry connect data use the same spelling.
  Ptr<Lobby::ConnectOstrelData> connectOstrelData;
  bool ConnectToExist = false;
  // With MapSize this tells the caller which map it got, since the request could not choose one.
  // MapProperty's third value, Balanced, is not reported back.
  std::optional<std::string> Preset;
  GameSettings::Map::MapSizeEnum MapSize{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("connectOstrelData", &StartQuickGameResponse::connectOstrelData);
    v.Field("ConnectToExist", &StartQuickGameResponse::ConnectToExist);
    v.Field("Preset", &StartQuickGameResponse::Preset);
    v.Field("MapSize", &StartQuickGameResponse::MapSize);
  }
};
TORVANE_RECORD(StartQuickGameResponse, BaseMetaResponse, TORVANE_LOBBY_NS "StartQuickGameResponse", "Torvane.CommonsEntity");

class CreatePvpRoomRequest : public BaseRequest {
 public:
  // The three parts are separate pointers, and each may be null. The Default() factories give a
  // starting value for the map and the room; PlayerProperty has no such factory, so the player's
  // choice has to be built by the caller.
  Ptr<RoomEntities::MapProperty> MapProperty;
  Ptr<RoomEntities::RoomProperty> RoomProperty;
  Ptr<RoomEntities::PlayerProperty> PlayerProperty;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("MapProperty", &CreatePvpRoomRequest::MapProperty);
    v.Field("RoomProperty", &CreatePvpRoomRequest::RoomProperty);
    v.Field("PlayerProperty", &CreatePvpRoomRequest::PlayerProperty);
  }
};
TORVANE_RECORD(CreatePvpRoomRequest, BaseRequest, TORVANE_LOBBY_NS "CreatePvpRoomRequest", "Torvane.CommonsEntity");

class CreatePvpRoomResponse : public BaseMetaResponse {
 public:
  Ptr<Lobby::ConnectOstrelData> connectOstrelData;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("connectOstrelData", &CreatePvpRoomResponse::connectOstrelData);
  }
};
TORVANE_RECORD(CreatePvpRoomResponse, BaseMetaResponse, TORVANE_LOBBY_NS "CreatePvpRoomResponse", "Torvane.CommonsEntity");

// The answer to a join that was asked for with JoinToRoomRequest, so the names of request and
// reply do not match as they do in the other lobby calls. It differs from CreatePvpRoomResponse
// only in its class, which keeps the two replies distinct.
class JoinToRoomPvpResponse : public BaseMetaResponse {
 public:
  Ptr<Lobby::ConnectOstrelData> connectOstrelData;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("connectOstrelData", &JoinToRoomPvpResponse::connectOstrelData);
  }
};
TORVANE_RECORD(JoinToRoomPvpResponse, BaseMetaResponse, TORVANE_LOBBY_NS "JoinToRoomPvpResponse", "Torvane.CommonsEntity");

// No call sends it: JoinToPvpRoom carries JoinToRoomRequest.
class JoinToRoomPvpRequest : public BaseRequest {
 public:
  Common::Guid RoomId;
  Ptr<RoomEntities::PlayerProperty> PlayerProperty;
  std::optional<std::string> Pass;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("RoomId", &JoinToRoomPvpRequest::RoomId);
    v.Field("PlayerProperty", &JoinToRoomPvpRequest::PlayerProperty);
    v.Field("Pass", &JoinToRoomPvpRequest::Pass);
  }
};
TORVANE_RECORD(JoinToRoomPvpRequest, BaseRequest, TORVANE_LOBBY_NS "JoinToRoomPvpRequest", "Torvane.CommonsEntity");

class GetLobbyStatusRequest : public BaseRequest {
 public:
  // The switches are one level down, in the parameters record; null here means that no parameters
  // were given, which differs from a record with both switches off.
  Ptr<Lobby::GetLobbyStatusParameters> Param;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Param", &GetLobbyStatusRequest::Param);
  }
};
TORVANE_RECORD(GetLobbyStatusRequest, BaseRequest, TORVANE_LOBBY_NS "GetLobbyStatusRequest", "Torvane.CommonsEntity");

class GetLobbyStatusResponse : public BaseMetaResponse {
 public:
  Ptr<Lobby::LobbyStatus> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Data", &GetLobbyStatusResponse::Data);
  }
};
TORVANE_RECORD(GetLobbyStatusResponse, BaseMetaResponse, TORVANE_LOBBY_NS "GetLobbyStatusResponse", "Torvane.CommonsEntity");

class GetRoomStatusRequest : public BaseRequest {
 public:
  Ptr<Lobby::GetRoomStatusParameters> Param;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Param", &GetRoomStatusRequest::Param);
  }
};
TORVANE_RECORD(GetRoomStatusRequest, BaseRequest, TORVANE_LOBBY_NS "GetRoomStatusRequest", "Torvane.CommonsEntity");

class GetRoomStatusResponse : public BaseMetaResponse {
 public:
  // The same entry type as in the lobby's list, so one reader can handle both. It also allows two
  // ways of saying that there is no room: a null pointer, or an entry with IsRemovedRoom set.
  Ptr<Lobby::RoomInLobbyInfo> Data;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Data", &GetRoomStatusResponse::Data);
  }
};
TORVANE_RECORD(GetRoomStatusResponse, BaseMetaResponse, TORVANE_LOBBY_NS "GetRoomStatusResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
