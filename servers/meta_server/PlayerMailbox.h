#pragma once
// The messages the meta server leaves for players (room invitations): an open room anyone may
// join is announced, in the store, to every player but its creator for as long as a client
// lists an invitation; each player is answered the announcements it has not acknowledged on
// every reply meanwhile. When the room takes nobody any more its invitation is taken back and
// an announcement that it closed takes its place. Announcements are rows of the store, one per
// room, and a player's messages are a query of them, so any meta process serving the store
// delivers what another left, and reading them writes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta_server/MetaStore.h"
#include "meta_wire/WireBase.h"

namespace Torvane::MetaServer {

class PlayerMailbox {
 public:
  static constexpr std::size_t kMaxPerPlayer = 32;

  using Message = CommonsEntity::NetworkCommunication::ServerClientDataEntities::PlayerMessage;
  using Messages = CommonsEntity::NetworkCommunication::ServerClientDataEntities::PlayerMessageDictionary;

  explicit PlayerMailbox(IMetaStore& store) : store_(store) {}

  // Invites every player but `creator` to `room`, with the message `make` makes.
  void Invite(const Common::Guid& room, const std::string& creator, const std::function<std::shared_ptr<Message>()>& make);
  // The room takes nobody any more: its invitation is taken back, and the players it was
  // announced to are left the message `make` makes (that the room is closed).
  void Withdraw(const Common::Guid& room, const std::function<std::shared_ptr<Message>()>& make);
  // The player's messages whose time is not over (`nowTicks`, the messages' clock), oldest
  // first, at most `kMaxPerPlayer` (the newest).
  Messages Pending(const std::string& player, std::int64_t nowTicks);
  // The player has the messages with these ids.
  void Acknowledge(const std::string& player, const std::vector<Common::Guid>& ids);

 private:
  IMetaStore& store_;
};

}  // namespace Torvane::MetaServer
