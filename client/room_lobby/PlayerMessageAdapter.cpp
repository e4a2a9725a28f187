/*
 * Takes the player messages passed on by the meta client, turns them into invitations, removals or
 * toasts, and reports their ids back in one request. Start installs CheckPlayerMessage as the
 * handler; it stores each message, lets ParseMessage act on it and acknowledges it whatever came
 * of the parsing.
 */
#include "room_lobby/PlayerMessageAdapter.h"

#include <vector>

#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::RoomLobby {

namespace Pm = CommonsEntity::MetaGame::PlayerMessages;
using CommonsEntity::MetaGame::PlayerMessages::TypePlayerMessage;
using CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData;
using Json = Utils::Serializable::JsonSerialization;

void PlayerMessageAdapter::Start() {
  s_.Meta.SetPlayerMessageHandler([this](const Api::Wire::PlayerMessageDictionary& messages) { CheckPlayerMessage(messages); });
}

void PlayerMessageAdapter::CheckPlayerMessage(const Api::Wire::PlayerMessageDictionary& messages) {
  auto ids = std::make_shared<std::vector<Common::Guid>>();
  for (const auto& [id, message] : messages) {
    // A null entry is neither stored nor acknowledged.
    if (!message) continue;
    if (!PlayerMessageCollection.ContainsKey(id)) PlayerMessageCollection.Add(id, message);
    // A message already known is acted on again: the server sends it until it hears of it.
    try {
      ParseMessage(*message);
    } catch (const std::exception& e) {
      if (s_.Warning) s_.Warning(std::string("unreadable player message: ") + e.what());
    }
    // Reached after a failed parse too: exceptions are caught per message, so one unreadable body
    // neither stops the rest of the reply nor goes unacknowledged.
    ids->push_back(id);
  }
  if (ids->empty()) return;
  auto request = std::make_shared<Api::Wire::SynchronizedPlayerMessageRequest>();
  request->Messages = std::move(*ids);
  // Success and failure alike change nothing here.
  s_.Meta.SynchronizedPlayerMessage(request, [](const auto&) {}, [](const auto&) {});
}

void PlayerMessageAdapter::ParseMessage(const Message& message) {
  // Data only tells whether there is a body; the text parsed is DataStr, taken as empty when
  // absent. A body that deserializes to null is dropped without a word, while one that throws is
  // logged by CheckPlayerMessage.
  if (!message.Data) return;
  const std::string text = message.DataStr.value_or("");
  switch (message.TypeMessage) {
    case TypePlayerMessage::PVPNewGameNotification: {
      auto body = Json::Deserialization<Pm::PVPNewGameNotificationPlayerMessage>(text);
      if (!body) return;
      auto room = std::make_shared<CreateRoomServerNotificationData>();
      room->MasterPlayerId = body->PlayerMasterId;
      room->MasterPlayerName = body->PlayerMasterName;
      room->MasterTribe = body->PlayerMasterTribe;
      room->MasterUnitLeader = body->PlayerMasterUnitLeader;
      room->MasterEloRating = body->PlayerMasterEloRating;
      room->MapSize = body->MapSize;
      room->MapPreset = body->MapPresent;
      room->RoomId = body->IdGame;
      room->RoomSetting = body->RoomSettings;
      room->RoomIsTest = body->RoomIsTest;
      room->RoomMaxCountPlayers = body->CountPlayer;
      auto notification = std::make_shared<NotificationData>();
      // The time is that of handling the message, on the synchronized clock, not one read from the
      // body.
      notification->IncomeTime = s_.Time.GetSynchronizedTime();
      notification->RoomServerNotificationData = room;
      s_.Notifications.Notifications.Add(notification);
      return;
    }
    case TypePlayerMessage::TestMessage: {
      auto body = Json::Deserialization<Pm::TestMessagePlayerMessage>(text);
      if (body) s_.Toasts.ShowToast("Test PM\nMessage\n" + body->Message.value_or(""));
      return;
    }
    case TypePlayerMessage::ClosePVPGameNotification: {
      auto body = Json::Deserialization<Pm::ClosePVPGameNotificationPlayerMessage>(text);
      if (!body) return;
      // Matches are gathered first and removed afterwards, so the loop never walks a collection
      // that is being changed. Several invitations may carry the same room id, and all of them go.
      std::vector<RoomsNotificationsManager::NotificationPtr> closed;
      for (const auto& n : s_.Notifications.Notifications)
        if (n->RoomServerNotificationData && n->RoomServerNotificationData->RoomId == body->IdRoom) closed.push_back(n);
      for (const auto& n : closed) s_.Notifications.RemoveNotification(n);
      return;
    }
    default:
      return;
  }
}

}  // namespace Torvane::RoomLobby
