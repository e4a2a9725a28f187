#pragma once
// Opens a PvP room on the room service once the meta server has answered its connect data:
// connects the room client to the room's server (with the ticket that came with the data),
// sends CreateRoom or JoinToRoom, and starts the client's network match from the state the
// room answers. It keeps no state between calls beyond the newest ticket, which the room
// client presents on every connection attempt.
#include <functional>
#include <memory>
#include <string>

#include "app/ApiHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "meta_wire/LobbyRecords.h"
#include "room_client/RoomApis.h"
#include "room_lobby/LobbyHost.h"

namespace Torvane::RoomLobby {

namespace Lobby = CommonsEntity::Lobby;
namespace RoomWire = CommonsEntity::NetworkCommunication::RoomEntities;

class PvpConnection {
 public:
  using Failure = std::function<void(const std::string& error)>;

  // `configuredServer`: the room server's address when a connect data names none; `registry`:
  // where each match's transport takes part in the application's lifecycle (none: it does not).
  PvpConnection(RoomClient::OstrelApi& ostrel, RoomClient::TorvaneProtocolApi& protocol, MatchClient::CorePlay& play,
                IPvpProfile& profile, MatchClient::IToasts& toasts, std::string configuredServer,
                Core::ApiHolder* registry = nullptr);

  // Creates the room of `data` with these properties; success starts the match, a failure of
  // the room operation goes to `fail`.
  void CreateRoom(const Lobby::ConnectOstrelData& data, const RoomWire::MapProperty& map, const RoomWire::RoomProperty& room,
                  const RoomWire::PlayerProperty& player, Failure fail);
  // Joins the room of `data`; a match still playing is quit before the joined one starts.
  void JoinRoom(const Lobby::ConnectOstrelData& data, const RoomWire::PlayerProperty& player, Failure fail);

  // Takes this player's seat in the room of `data` back (a match the game was in when it last
  // stopped) and enters the match from the state the room answers. A match playing here, or one
  // already over for this player, is not entered: `fail` hears why.
  void ReturnToRoom(const Lobby::ConnectOstrelData& data, Failure fail);

  // The ticket of the newest connect data (empty before the first).
  const std::string& Ticket() const { return ticket_; }

 private:
  // Connects to the data's server unless connected there already, then runs `send`.
  void Open(const Lobby::ConnectOstrelData& data, std::function<void()> send);
  void OnStartedRoom(const std::shared_ptr<RoomWire::NetworkGameState>& state);
  void StartNetworkGame(const std::shared_ptr<RoomWire::NetworkGameState>& state);
  void StartReturnedGame(const RoomWire::ReturnToRoomResponse& reply);
  // Withdraws the orders the room answered as queued for this player in the running phase.
  void WithdrawQueued(const RoomWire::ReturnToRoomResponse& reply);

  Core::ApiHolder* registry_;
  RoomClient::OstrelApi& ostrel_;
  RoomClient::TorvaneProtocolApi& protocol_;
  MatchClient::CorePlay& play_;
  IPvpProfile& profile_;
  MatchClient::IToasts& toasts_;
  std::string configuredServer_;
  std::string ticket_;
};

// The text of a room service failure, as a toast and a log line show it.
std::string ErrorText(const RoomClient::ServerError& error);

}  // namespace Torvane::RoomLobby
