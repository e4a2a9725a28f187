/*
 * Translates mailbox calls into store calls, turning messages into JSON on the way in and back
 * into message objects on delivery. The id and expiry are stored beside the JSON, so the store can
 * delete or expire a message without parsing it. The sole state held here is the time of the last
 * sweep.
 */
#include "meta_server/PlayerMailbox.h"

#include <stdexcept>

#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::MetaServer {

namespace {

using Utils::Serializable::JsonSerialization;

// The room stays empty here: the store sets it when inviting and clears it when withdrawing.
StoredMessage Write(const PlayerMailbox::Message& message) {
  return StoredMessage{message.Id.ToString(), std::string(), JsonSerialization::Serialization(message),
                       message.MaxTime.Ticks()};
}

}  // namespace

MailboxLimits PlayerMailbox::Limits() {
  MailboxLimits limits;
  limits.ActiveSeconds = kActiveSeconds;
  limits.MaxPerPlayer = kMaxPerPlayer;
  // Messages outlive no invitation by long: a player inactive for ten times the active window
  // has nothing worth keeping.
  limits.ForgetSeconds = 10 * kActiveSeconds;
  return limits;
}

void PlayerMailbox::Seen(const std::string& player, std::int64_t nowUnix) {
  // Inactive players are looked for once a minute, not on every call.
  std::int64_t last = lastForgetUnix_.load();
  // With a last sweep at 1000, a call at 1059 skips and one at 1060 sweeps. When several threads
  // pass the time test together, the exchange lets one of them win and the others go on without
  // sweeping.
  const bool forget = nowUnix - last >= 60 && lastForgetUnix_.compare_exchange_strong(last, nowUnix);
  store_.SeePlayer(player, nowUnix, forget, Limits());
}

void PlayerMailbox::Invite(const Common::Guid& room, const std::string& except, std::int64_t nowUnix,
                           const std::function<std::shared_ptr<Message>()>& make) {
  store_.InviteActive(room.ToString(), except, nowUnix, Limits(), [&] { return Write(*make()); });
}

void PlayerMailbox::Withdraw(const Common::Guid& room, const std::function<std::shared_ptr<Message>()>& make) {
  store_.WithdrawRoom(room.ToString(), Limits(), [&] { return Write(*make()); });
}

PlayerMailbox::Messages PlayerMailbox::Pending(const std::string& player, std::int64_t nowTicks) {
  Messages pending;
  for (const StoredMessage& stored : store_.PendingMessages(player, nowTicks)) {
    auto message = JsonSerialization::Deserialization<std::shared_ptr<Message>>(stored.Json);
    // The check comes before the dereference below; one such message fails the whole call.
    if (!message) throw std::runtime_error("stored player message is empty");
    pending.Add(message->Id, message);
  }
  return pending;
}

void PlayerMailbox::Acknowledge(const std::string& player, const std::vector<Common::Guid>& ids) {
  std::vector<std::string> texts;
  texts.reserve(ids.size());
  for (const auto& id : ids) texts.push_back(id.ToString());
  store_.AcknowledgeMessages(player, texts);
}

}  // namespace Torvane::MetaServer
