/*
 * Takes the messages of one server answer, stores them by id, acts on each and then acknowledges
 * their ids together. CheckPlayerMessage drives the loop and ParseMessage does the work of one
 * message: it reads the JSON text into the record that fits the message type and changes the
 * invitation list or shows a toast. Types without a case do nothing but are still stored and
 * acknowledged.
 */
#include "meta_adapters/PlayerMessageAdapter.h"

#include <vector>

#include "app/DependencyInjection.h"
#include "app/Log.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_adapters/Profile.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(PlayerMessageAdapter, void);

namespace Messages = CommonsEntity::MetaGame::PlayerMessages;
using Utils::Serializable::JsonSerialization;

void PlayerMessageAdapter::CheckPlayerMessage(const Api::Wire::PlayerMessageDictionary& messages) {
  std::vector<Common::Guid> ids;
  for (const auto& [id, message] : messages) {
    // The first copy under an id stays in the collection; a repeat does not replace it, though the
    // action below is taken from the newly received copy.
    if (!PlayerMessageCollection.ContainsKey(id)) PlayerMessageCollection.Add(id, message);
    if (message) ParseMessage(*message);
    // The id is added whatever ParseMessage did, so a null message or one with an unreadable body
    // is acknowledged too.
    ids.push_back(id);
  }
  if (ids.empty() || metaServerApi == nullptr) return;
  auto request = std::make_shared<Api::Wire::SynchronizedPlayerMessageRequest>();
  request->Messages = ids;
  // Success and failure alike change nothing: an unacknowledged message comes again.
  metaServerApi->SynchronizedPlayerMessage(request, {}, [](const Api::ServerError&) {});
}

void PlayerMessageAdapter::ParseMessage(const Message& message) {
  if (!message.Data) return;
  const std::string body = message.DataStr.value_or("");
  try {
    switch (message.TypeMessage) {
      case Messages::TypePlayerMessage::PVPNewGameNotification: {
        auto invitation = JsonSerialization::Deserialization<Messages::PVPNewGameNotificationPlayerMessage>(body);
        if (!invitation || notifications == nullptr) return;
        auto room = std::make_shared<CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData>();
        room->MasterPlayerId = invitation->PlayerMasterId;
        room->MasterPlayerName = invitation->PlayerMasterName;
        room->MasterTribe = invitation->PlayerMasterTribe;
        room->MasterUnitLeader = invitation->PlayerMasterUnitLeader;
        room->MasterEloRating = invitation->PlayerMasterEloRating;
        room->MapSize = invitation->MapSize;
        room->MapPreset = invitation->MapPresent;
        room->RoomId = invitation->IdGame;
        room->RoomSetting = invitation->RoomSettings;
        room->RoomIsTest = invitation->RoomIsTest;
        room->RoomMaxCountPlayers = invitation->CountPlayer;
        auto notification = std::make_shared<RoomLobby::NotificationData>();
        notification->IncomeTime = synchronizedTime != nullptr ? synchronizedTime->GetSynchronizedTime() : Common::DateTime::UtcNow();
        notification->RoomServerNotificationData = room;
        notifications->Add(notification);
        return;
      }
      case Messages::TypePlayerMessage::TestMessage: {
        auto test = JsonSerialization::Deserialization<Messages::TestMessagePlayerMessage>(body);
        if (!test) return;
        View::Toasts* queue = toast != nullptr ? toast : View::Toasts::Current();
        if (queue != nullptr) queue->ShowToast("Test PM\nMessage\n" + test->Message.value_or(""));
        return;
      }
      case Messages::TypePlayerMessage::ClosePVPGameNotification: {
        auto closed = JsonSerialization::Deserialization<Messages::ClosePVPGameNotificationPlayerMessage>(body);
        if (!closed || notifications == nullptr) return;
        // Matches are gathered first because removing inside the index loop would shift later
        // entries: with matches at 0 and 1, removing 0 moves the second one to 0 while the index
        // goes on to 1 and misses it. Several can match, since a repeated invitation is added
        // without a check for its room.
        std::vector<RoomLobby::RoomsNotificationsManager::NotificationPtr> matches;
        for (int i = 0; i < notifications->Count(); ++i) {
          const auto& n = (*notifications)[i];
          if (n && n->RoomServerNotificationData && n->RoomServerNotificationData->RoomId == closed->IdRoom) matches.push_back(n);
        }
        for (const auto& n : matches) notifications->Remove(n);
        return;
      }
      default:
        return;
    }
  } catch (const std::exception& e) {
    // Catching here, for each message, lets the loop in CheckPlayerMessage go on to the next one
    // and still send the acknowledgement.
    Log::Warn(std::string("A player message could not be read: ") + e.what());
  }
}

}  // namespace Torvane::Core::Adapters
