/*
 * Enters PvP rooms by creating, joining or returning, and starts the match from the state the room
 * answers. Each entry builds its request first, then Open connects to the chosen server and sends
 * the request from the connect callback. Create and join replies end in StartNetworkGame; a return
 * goes through the stricter StartReturnedGame. Refusals by the server reach the caller's Failure
 * as text from ErrorText.
 */
#include "room_lobby/PvpConnection.h"

#include <stdexcept>

#include "match_client/NetworkCorePlayController.h"
#include "model/intents/IIntent.h"
#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::RoomLobby {

// Joins the code's name and the data with one space, and sets off additional data, if any, with
// two: name "A", data "b" and additional "c" give "A b  c".
std::string ErrorText(const RoomClient::ServerError& error) {
  std::string text = CommonsEntity::NetworkCommunication::ErrorApiCodeName(error.Status) + " " + error.Data;
  if (!error.AdditionalData.empty()) text += "  " + error.AdditionalData;
  return text;
}

PvpConnection::PvpConnection(RoomClient::OstrelApi& ostrel, RoomClient::TorvaneProtocolApi& protocol,
                             MatchClient::CorePlay& play, IPvpProfile& profile, MatchClient::IToasts& toasts,
                             std::string configuredServer, Core::ApiHolder* registry)
    : registry_(registry),
      ostrel_(ostrel),
      protocol_(protocol),
      play_(play),
      profile_(profile),
      toasts_(toasts),
      configuredServer_(std::move(configuredServer)) {}

void PvpConnection::Open(const Lobby::ConnectOstrelData& data, std::function<void()> send) {
  // An absent or empty ticket leaves the one from an earlier call in place, whereas the address is
  // chosen afresh each time and falls back to the configured server.
  if (data.Ticket && !data.Ticket->empty()) ticket_ = *data.Ticket;
  const std::string address = data.Url && !data.Url->empty() ? *data.Url : configuredServer_;
  ostrel_.ConnectTo(address, std::move(send));
}

void PvpConnection::CreateRoom(const Lobby::ConnectOstrelData& data, const RoomWire::MapProperty& map,
                               const RoomWire::RoomProperty& room, const RoomWire::PlayerProperty& player, Failure fail) {
  // The request is shared and filled before connecting because the send callback may run after
  // this method has returned. The map, room and player properties are copied for the same reason,
  // and the profile's meta and rating are those of the moment of the call.
  auto request = std::make_shared<RoomWire::CreateRoomRequest>();
  request->RoomId = data.Id;
  request->PlayerMeta = profile_.PatchedPlayerMeta();
  request->MapProperty = std::make_shared<RoomWire::MapProperty>(map);
  request->RoomProperty = std::make_shared<RoomWire::RoomProperty>(room);
  request->PlayerProperty = std::make_shared<RoomWire::PlayerProperty>(player);
  request->OwnerElo = profile_.EloRating();
  Open(data, [this, request, fail] {
    protocol_.CreateRoom(
        *request, [this](const std::shared_ptr<RoomWire::CreateRoomResponse>& reply) { OnStartedRoom(reply->State); },
        [fail](const RoomClient::ServerError& error) {
          if (fail) fail(ErrorText(error));
        });
  });
}

void PvpConnection::OnStartedRoom(const std::shared_ptr<RoomWire::NetworkGameState>& state) {
  // StartNetworkGame throws when the room sent no state; on the create path that text becomes a
  // toast, as fail is used only for server errors.
  try {
    StartNetworkGame(state);
  } catch (const std::exception& e) {
    toasts_.ShowToast(e.what());
  }
}

void PvpConnection::JoinRoom(const Lobby::ConnectOstrelData& data, const RoomWire::PlayerProperty& player, Failure fail) {
  auto request = std::make_shared<RoomWire::JoinToRoomRequest>();
  request->RoomId = data.Id;
  request->PlayerMeta = profile_.PatchedPlayerMeta();
  request->PlayerProperty = std::make_shared<RoomWire::PlayerProperty>(player);
  Open(data, [this, request, fail] {
    protocol_.JoinToRoom(
        *request,
        [this](const std::shared_ptr<RoomWire::JoinToRoomResponse>& reply) {
          // Joining replaces a match in progress, so that match is quit before the new one starts.
          // Returning does the opposite and refuses while one is playing.
          if (play_.Playing.Get()) play_.QuitGame();
          StartNetworkGame(reply->State);
        },
        [fail](const RoomClient::ServerError& error) {
          if (fail) fail(ErrorText(error));
        });
  });
}

void PvpConnection::ReturnToRoom(const Lobby::ConnectOstrelData& data, Failure fail) {
  auto request = std::make_shared<RoomWire::ReturnToRoomRequest>();
  request->RoomId = data.Id;
  request->PlayerMeta = profile_.PatchedPlayerMeta();
  Open(data, [this, request, fail] {
    protocol_.ReturnToRoom(
        *request,
        [this, fail](const std::shared_ptr<RoomWire::ReturnToRoomResponse>& reply) {
          // The checks in StartReturnedGame refuse by throwing; catching here turns their text
          // into the same failure path a server error takes.
          try {
            StartReturnedGame(*reply);
          } catch (const std::exception& e) {
            if (fail) fail(e.what());
          }
        },
        [fail](const RoomClient::ServerError& error) {
          if (fail) fail(ErrorText(error));
        });
  });
}

void PvpConnection::StartReturnedGame(const RoomWire::ReturnToRoomResponse& reply) {
  // A match the player started meanwhile is not given up for an older one.
  if (play_.Playing.Get()) throw std::runtime_error("a match is playing");
  // TurnInfo and PhaseData are required here as well as the state itself, which is more than
  // StartNetworkGame asks for.
  auto state = reply.State ? reply.State->Get() : nullptr;
  if (!state || !state->TurnInfo || !state->PhaseData) throw std::runtime_error("the room answered no match state");
  const auto me = profile_.PlayerId();
  if (!state->Players.ContainsKey(me) || !state->Players.At(me)) throw std::runtime_error("the room's match has no seat of this player");
  const auto& result = state->Players.At(me)->ResultGameData;
  // A missing result, or one equal to Non, means the player is still in the match. Any other value
  // ends the return, and this is the one refusal that also drops the connection.
  if (result && result->ResultGame != CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Non) {
    // Over for this player while it was away: the room has nothing more to show it.
    ostrel_.Disconnect();
    throw std::runtime_error("the match is over for this player");
  }
  // Comes after every check, so a refused return leaves the queued orders untouched, and before
  // StartGame, so the withdrawals are sent ahead of the game's own requests.
  WithdrawQueued(reply);
  auto transport = std::make_shared<MatchClient::NetworkCorePlayController>(ostrel_, protocol_, profile_.Developer(), registry_);
  // Marks the transport as entered by a return before StartGame receives it; the create and join
  // path skips this call.
  transport->EnterByReturn();
  play_.StartGame(me, std::move(state), transport);
}

void PvpConnection::WithdrawQueued(const RoomWire::ReturnToRoomResponse& reply) {
  // This game starts from the room's state alone, which shows none of the orders an earlier
  // start of it queued in the running phase: left queued, they would be carried out unseen and
  // the player's new orders for the same units and cities refused. The room takes the
  // withdrawals before anything this game sends later on the same connection.
  for (const auto& queued : reply.QueuedIntents) {
    // Entries without an intent have no id to cancel by and are passed over.
    if (!queued || !queued->Intent) continue;
    RoomWire::CancelIntentRequest request;
    request.IdIntent = queued->Intent->Id;
    // Withdrawals are sent without waiting for replies: success has no handler, and a refusal only
    // shows a toast while the match starts regardless.
    protocol_.CancelIntent(request, nullptr, [this](const RoomClient::ServerError& error) {
      toasts_.ShowToast(ErrorText(error));
    });
  }
}

// Shared by create and join. It throws on a missing state before building a transport, so nothing
// has been started when the caller sees the exception.
void PvpConnection::StartNetworkGame(const std::shared_ptr<RoomWire::NetworkGameState>& state) {
  if (!state) throw std::runtime_error("the room answered no match state");
  auto transport = std::make_shared<MatchClient::NetworkCorePlayController>(ostrel_, protocol_, profile_.Developer(), registry_);
  play_.StartGame(profile_.PlayerId(), state->Get(), transport);
}

}  // namespace Torvane::RoomLobby
