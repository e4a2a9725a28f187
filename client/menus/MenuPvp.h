#pragma once
// What the menus' PvP buttons ask of the PvP lobby and the room invitations: whether an open
// room is listed or announced, the lobby's events, and the two ways into a match (join the open
// room, a quick game). The game gives the lobby through PvpGameLink; tests give a fake.
#include <cstdint>

#include "data_keepers/Events.h"
#include "room_lobby/PvpGame.h"

namespace Torvane::RoomLobby {
class RoomsNotificationsManager;
}  // namespace Torvane::RoomLobby

namespace Torvane::Quarn::View::Menus {

using PvpEventType = RoomLobby::PvpGame::PvpEventType;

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
};

// The game's lobby and invitations as the menus see them (no invitations: none listed).
class PvpGameLink final : public IMenuPvp {
 public:
  PvpGameLink(RoomLobby::PvpGame& game, RoomLobby::RoomsNotificationsManager* notifications)
      : game_(game), notifications_(notifications) {}

  Common::DataKeepers::Events<PvpEventType>& Events() override { return game_.Events; }
  bool IsHasAvailableRoom() const override { return game_.IsHasAvailableRoom(); }
  bool IsNotificationsPresent() const override;
  void JoinToOpenRoom() override { game_.JoinToOpenRoom(); }
  void StartQuickGame(std::int32_t players) override { game_.StartQuickGame(players); }

 private:
  RoomLobby::PvpGame& game_;
  RoomLobby::RoomsNotificationsManager* notifications_;
};

}  // namespace Torvane::Quarn::View::Menus
