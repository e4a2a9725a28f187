/*
 * Converts player messages to the store's JSON rows and back, holding no state but the store
 * reference, so a message's id text links its row to a later acknowledgement.
 */
#include "meta_server/PlayerMailbox.h"

#include <stdexcept>

#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::MetaServer {

namespace {

using Utils::Serializable::JsonSerialization;

StoredMessage Write(const PlayerMailbox::Message& message) {
  // The room field stays empty because the store takes the room as a separate argument.
  return StoredMessage{message.Id.ToString(), std::string(), JsonSerialization::Serialization(message),
                       message.MaxTime.Ticks()};
}

}  // namespace

void PlayerMailbox::Invite(const Common::Guid& room, const std::string& creator,
                           const std::function<std::shared_ptr<Message>()>& make) {
  // `make` must not return null; it runs once, before the store's transaction, so a retried
  // transaction writes the same id.
  store_.Invite(room.ToString(), creator, Write(*make()));
}

void PlayerMailbox::Withdraw(const Common::Guid& room, const std::function<std::shared_ptr<Message>()>& make) {
  store_.WithdrawRoom(room.ToString(), Write(*make()));
}

PlayerMailbox::Messages PlayerMailbox::Pending(const std::string& player, std::int64_t nowTicks) {
  Messages pending;
  for (const StoredMessage& stored : store_.PendingMessages(player, nowTicks, MailboxLimits{kMaxPerPlayer})) {
    auto message = JsonSerialization::Deserialization<std::shared_ptr<Message>>(stored.Json);
    // One such row fails the whole call, before the null pointer is dereferenced below.
    if (!message) throw std::runtime_error("stored player message is empty");
    pending.Add(message->Id, message);
  }
  return pending;
}

void PlayerMailbox::Acknowledge(const std::string& player, const std::vector<Common::Guid>& ids) {
  std::vector<std::string> texts;
  texts.reserve(ids.size());
  // Must be the same text form `Write` stores, since ids are matched as strings.
  for (const auto& id : ids) texts.push_back(id.ToString());
  store_.AcknowledgeMessages(player, texts);
}

}  // namespace Torvane::MetaServer
