#pragma once
// What the menus' PvP views ask of the PvP lobby and the room invitations: whether an open
// room is listed or announced, the lobby's events and its rooms, the ways into a match (join the
// open room or a chosen one, a quick game, a room of the player's own) and the rules a new room
// takes from the player's settings. The game gives the lobby through PvpGameLink; tests give a
// fake.
#include <cstdint>
#include <optional>
#include <string>

#include "data_keepers/Events.h"
#include "room_lobby/PvpGame.h"

namespace Torvane::RoomLobby {
class RoomsNotificationsManager;
}  // namespace Torvane::RoomLobby

namespace Torvane::Quarn::View::Menus {

using PvpEventType = RoomLobby::PvpGame::PvpEventType;
using RoomPtr = RoomLobby::PvpGame::RoomPtr;
namespace RoomWire = CommonsEntity::NetworkCommunication::RoomEntities;

class IMenuPvp {
 public:
  virtual ~IMenuPvp() = default;
  // The lobby's channel (PvpGame.Events).
  virtual Common::DataKeepers::Events<PvpEventType>& Events() = 0;
  // An open room is listed (PvpGame.IsHasAvailableRoom).
  virtual bool IsHasAvailableRoom() const = 0;
  // An invitation is listed (RoomsNotificationsManager.IsNotificationsPresent).
  virtual bool IsNotificationsPresent() const = 0;
  virtual void JoinToOpenRoom() = 0;
  virtual void StartQuickGame(std::int32_t players) = 0;
  // The open rooms the lobby's poll keeps (PvpGame.Rooms) and the one a row's join picks
  // (PvpGame.SelectedRoom, then PvpGame.JoinToSelectRoom).
  virtual Common::DataKeepers::ObsList<RoomPtr>& Rooms() = 0;
  virtual Common::DataKeepers::Holder<RoomPtr>& SelectedRoom() = 0;
  virtual void JoinToSelectRoom() = 0;
  // Joins the room through the meta server, which answers the ticket the room server wants.
  virtual void JoinToRoom(const Common::Guid& roomId) = 0;
  virtual void CreateRoom(const RoomWire::MapProperty& map, const RoomWire::RoomProperty& room) = 0;
  // The key of the game settings the player selected and the test mode, as a new room takes them.
  virtual std::optional<std::string> SelectedGameSettings() const = 0;
  virtual bool TestMode() const = 0;
};

// The game's lobby and invitations as the menus see them (no invitations: none listed).
class PvpGameLink final : public IMenuPvp {
 public:
  // `settings` (may be null: no settings key, no test mode) gives a new room its rules.
  PvpGameLink(RoomLobby::PvpGame& game, RoomLobby::RoomsNotificationsManager* notifications,
              const RoomLobby::IPvpSettings* settings = nullptr)
      : game_(game), notifications_(notifications), settings_(settings) {}

  Common::DataKeepers::Events<PvpEventType>& Events() override { return game_.Events; }
  bool IsHasAvailableRoom() const override { return game_.IsHasAvailableRoom(); }
  bool IsNotificationsPresent() const override;
  void JoinToOpenRoom() override { game_.JoinToOpenRoom(); }
  void StartQuickGame(std::int32_t players) override { game_.StartQuickGame(players); }
  Common::DataKeepers::ObsList<RoomPtr>& Rooms() override { return game_.Rooms; }
  Common::DataKeepers::Holder<RoomPtr>& SelectedRoom() override { return game_.SelectedRoom; }
  void JoinToSelectRoom() override { game_.JoinToSelectRoom(); }
  void JoinToRoom(const Common::Guid& roomId) override { game_.JoinToRoom(roomId); }
  void CreateRoom(const RoomWire::MapProperty& map, const RoomWire::RoomProperty& room) override { game_.CreateRoom(map, room); }
  std::optional<std::string> SelectedGameSettings() const override {
    return settings_ != nullptr ? settings_->SelectedGameSettings() : std::nullopt;
  }
  bool TestMode() const override { return settings_ != nullptr && settings_->TestMode(); }

 private:
  RoomLobby::PvpGame& game_;
  RoomLobby::RoomsNotificationsManager* notifications_;
  const RoomLobby::IPvpSettings* settings_;
};

}  // namespace Torvane::Quarn::View::Menus
