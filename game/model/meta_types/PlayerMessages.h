/*
 * Defines an envelope, PlayerMessage, and the bodies it can carry, which all derive from one empty
 * base so that a single pointer can hold any of them. TypeMessage tells a reader which body to
 * expect. The envelope does not keep the type, the typed body and the JSON text in step, so code
 * that builds a message has to set matching values.
 */
#pragma once
// Messages the meta server leaves in a player's profile: an invitation to a new PvP game, the
// close of one, and a plain test text. The body travels twice: as a typed record in Data and as
// its JSON text in DataStr (which the client reads by the message's type).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/MapSizeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::MetaGame::PlayerMessages {

// The values pair with the body classes by name only; no code here maps one to the other, so a new
// message needs both an enumerator and a class.
enum class TypePlayerMessage : std::int32_t {
  None = 0,
  PVPNewGameNotification = 1,
  TestMessage = 2,
  ClosePVPGameNotification = 3
};

// Base of the message bodies.
class BasePlayerMessageObject {
 public:
  // Makes the hierarchy polymorphic, which is what allows dynamic_cast to recover the concrete
  // body from the base pointer in PlayerMessage.
  virtual ~BasePlayerMessageObject() = default;
  // The base has no fields to visit, so the derived bodies list their own without calling it.
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(BasePlayerMessageObject, void, "Torvane.CommonsEntity.MetaGame.PlayerMessages.BasePlayerMessageObject",
               "Torvane.CommonsEntity");

// Carries only the room id, so the receiver has to find everything else about the closed game
// through that id.
class ClosePVPGameNotificationPlayerMessage : public BasePlayerMessageObject {
 public:
  ClosePVPGameNotificationPlayerMessage() = default;
  // Explicit, so a Guid passed by mistake does not silently become a message body.
  explicit ClosePVPGameNotificationPlayerMessage(Common::Guid idRoom) : IdRoom(idRoom) {}
  Common::Guid IdRoom;
  template <class V>
  static void Reflect(V& v) {
    v.Field("IdRoom", &ClosePVPGameNotificationPlayerMessage::IdRoom);
  }
};
TORVANE_RECORD(ClosePVPGameNotificationPlayerMessage, BasePlayerMessageObject,
               "Torvane.CommonsEntity.MetaGame.PlayerMessages.ClosePVPGameNotificationPlayerMessage", "Torvane.CommonsEntity");

class TestMessagePlayerMessage : public BasePlayerMessageObject {
 public:
  // Optional, so a message without text can be told apart from one whose text is empty.
  std::optional<std::string> Message;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Message", &TestMessagePlayerMessage::Message);
  }
};
TORVANE_RECORD(TestMessagePlayerMessage, BasePlayerMessageObject,
               "Torvane.CommonsEntity.MetaGame.PlayerMessages.TestMessagePlayerMessage", "Torvane.CommonsEntity");

// An invitation: the room's game, its size and the inviting (master) player.
class PVPNewGameNotificationPlayerMessage : public BasePlayerMessageObject {
 public:
  using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;
  using MapSizeEnum = GameSettings::Map::MapSizeEnum;

  PVPNewGameNotificationPlayerMessage() = default;
  // Takes the player id and the strings by value and moves them into the members, so a caller that
  // passes temporaries avoids extra copies. The last two strings, mapPresent and roomSettings,
  // have the same type and stand side by side; swapping them would still compile.
  PVPNewGameNotificationPlayerMessage(Common::Guid idGame, std::int32_t countPlayer, CoreGame::PlayerId playerMasterId,
                                      std::optional<std::string> playerMasterName, CoreGame::TribesEnum playerMasterTribe,
                                      UnitTypeEnum playerMasterUnitLeader, std::int32_t playerMasterEloRating,
                                      MapSizeEnum mapSize, std::optional<std::string> mapPresent,
                                      std::optional<std::string> roomSettings, bool roomIsTest)
      : IdGame(idGame),
        CountPlayer(countPlayer),
        PlayerMasterId(std::move(playerMasterId)),
        PlayerMasterName(std::move(playerMasterName)),
        PlayerMasterTribe(playerMasterTribe),
        PlayerMasterUnitLeader(playerMasterUnitLeader),
        PlayerMasterEloRating(playerMasterEloRating),
        MapSize(mapSize),
        MapPresent(std::move(mapPresent)),
        RoomSettings(std::move(roomSettings)),
        RoomIsTest(roomIsTest) {}

  Common::Guid IdGame;
  std::int32_t CountPlayer = 0;
  CoreGame::PlayerId PlayerMasterId;
  std::optional<std::string> PlayerMasterName;
  CoreGame::TribesEnum PlayerMasterTribe = CoreGame::TribesEnum::Non;
  UnitTypeEnum PlayerMasterUnitLeader = UnitTypeEnum::None;
  std::int32_t PlayerMasterEloRating = 0;
  // The empty braces set the enum to its zero value, without naming an enumerator as the other
  // enum fields do.
  MapSizeEnum MapSize{};
  std::optional<std::string> MapPresent;
  // Kept as plain text that this class does not parse or check, and absent unless the sender
  // supplies it.
  std::optional<std::string> RoomSettings;
  bool RoomIsTest = false;

  template <class V>
  static void Reflect(V& v) {
    using M = PVPNewGameNotificationPlayerMessage;
    v.Field("IdGame", &M::IdGame);
    v.Field("CountPlayer", &M::CountPlayer);
    v.Field("PlayerMasterId", &M::PlayerMasterId);
    v.Field("PlayerMasterName", &M::PlayerMasterName);
    v.Field("PlayerMasterTribe", &M::PlayerMasterTribe);
    v.Field("PlayerMasterUnitLeader", &M::PlayerMasterUnitLeader);
    v.Field("PlayerMasterEloRating", &M::PlayerMasterEloRating);
    v.Field("MapSize", &M::MapSize);
    v.Field("MapPresent", &M::MapPresent);
    v.Field("RoomSettings", &M::RoomSettings);
    v.Field("RoomIsTest", &M::RoomIsTest);
  }
};
// Registered with its base named, as the other bodies are, which records that it may stand where a
// BasePlayerMessageObject is expected.
TORVANE_RECORD(PVPNewGameNotificationPlayerMessage, BasePlayerMessageObject,
               "Torvane.CommonsEntity.MetaGame.PlayerMessages.PVPNewGameNotificationPlayerMessage", "Torvane.CommonsEntity");

// A message, valid until MaxTime.
class PlayerMessage {
 public:
  virtual ~PlayerMessage() = default;
  Common::Guid Id;
  // Only stored: the message does not drop itself or report that it has expired, so the reader has
  // to compare this with the current time.
  Common::DateTime MaxTime;
  TypePlayerMessage TypeMessage = TypePlayerMessage::None;
  // Starts as null, since the body class depends on the message type; check it before use.
  std::shared_ptr<BasePlayerMessageObject> Data;
  // A separate copy of the body. Editing Data afterwards does not update this text, so it has to
  // be serialized again after such a change.
  std::optional<std::string> DataStr;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &PlayerMessage::Id);
    v.Field("MaxTime", &PlayerMessage::MaxTime);
    v.Field("TypeMessage", &PlayerMessage::TypeMessage);
    v.Field("Data", &PlayerMessage::Data);
    v.Field("DataStr", &PlayerMessage::DataStr);
  }
};
TORVANE_RECORD(PlayerMessage, void, "Torvane.CommonsEntity.MetaGame.PlayerMessages.PlayerMessage", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame::PlayerMessages
