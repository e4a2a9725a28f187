#pragma once
// The player messages the meta server attaches to its replies: each is kept (by id), acted on by
// its type and acknowledged, so the server stops sending it. A PvP game announced this way
// becomes a room invitation, a closed game takes its invitations away, and a test message is
// shown as a toast.
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/ObsDictionary.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "room_lobby/RoomsNotificationsManager.h"

namespace Torvane::RoomLobby {

class PlayerMessageAdapter {
 public:
  using Message = Api::Wire::PlayerMessage;
  using Log = std::function<void(const std::string&)>;

  struct Services {
    Api::MetaServerApi& Meta;
    RoomsNotificationsManager& Notifications;
    Api::SynchronizedTime& Time;
    MatchClient::IToasts& Toasts;
    Log Warning;
  };

  explicit PlayerMessageAdapter(Services services) : s_(std::move(services)) {}

  // Every message received, by id; never emptied.
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Message>> PlayerMessageCollection;

  // Makes this adapter the meta client's receiver of the messages of every successful reply.
  void Start();
  // Takes in, acts on and acknowledges the messages of one reply (in the reply's order).
  void CheckPlayerMessage(const Api::Wire::PlayerMessageDictionary& messages);
  // Acts on one message by its type; a message without a body is ignored.
  void ParseMessage(const Message& message);

 private:
  Services s_;
};

}  // namespace Torvane::RoomLobby
