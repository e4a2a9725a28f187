#pragma once
// The messages the meta server leaves for players (room invitations): each waits, in the store,
// until the player acknowledges it or its time is over, and rides on every reply the player
// gets meanwhile. Invitations go to the players active lately; when the room takes nobody any
// more they are taken back and the invited hear that it closed. Bounded: a player holds at most
// `kMaxPerPlayer` messages (the oldest give way), and players long inactive are forgotten.
// Everything lives in the store, so any meta process serving the store delivers what another
// left; each change is one store transaction.
#include <atomic>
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
  // A player who made a call this recently is invited to new rooms.
  static constexpr std::int64_t kActiveSeconds = 120;

  using Message = CommonsEntity::NetworkCommunication::ServerClientDataEntities::PlayerMessage;
  using Messages = CommonsEntity::NetworkCommunication::ServerClientDataEntities::PlayerMessageDictionary;

  explicit PlayerMailbox(IMetaStore& store) : store_(store) {}

  // The player made a call at `nowUnix`.
  void Seen(const std::string& player, std::int64_t nowUnix);
  // Invites every player active at `nowUnix` but `except` to `room`, with a message `make` makes
  // for each.
  void Invite(const Common::Guid& room, const std::string& except, std::int64_t nowUnix,
              const std::function<std::shared_ptr<Message>()>& make);
  // The room takes nobody any more: its invitations not yet acknowledged are taken back, and
  // every player invited is left the message `make` makes (that the room is closed).
  void Withdraw(const Common::Guid& room, const std::function<std::shared_ptr<Message>()>& make);
  // The player's messages whose time is not over (`nowTicks`, the messages' clock), oldest first.
  Messages Pending(const std::string& player, std::int64_t nowTicks);
  // The player has the messages with these ids.
  void Acknowledge(const std::string& player, const std::vector<Common::Guid>& ids);

 private:
  static MailboxLimits Limits();
  IMetaStore& store_;
  // When this process last looked for players to forget: only spares the store a sweep on every
  // call (a sweep by any process forgets for all).
  std::atomic<std::int64_t> lastForgetUnix_ = 0;
};

}  // namespace Torvane::MetaServer
