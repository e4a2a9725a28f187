#include "meta_server/PlayerMailbox.h"

#include <algorithm>

namespace Torvane::MetaServer {

void PlayerMailbox::Seen(const std::string& player, std::int64_t nowUnix) {
  std::lock_guard lock(mutex_);
  boxes_[player].LastSeenUnix = nowUnix;
  Forget(nowUnix);
}

void PlayerMailbox::Leave(Box& box, Letter letter) {
  if (box.Letters.size() >= kMaxPerPlayer) box.Letters.erase(box.Letters.begin());
  box.Letters.push_back(std::move(letter));
}

void PlayerMailbox::Invite(const Common::Guid& room, const std::string& except, std::int64_t nowUnix,
                           const std::function<std::shared_ptr<Message>()>& make) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> players;
  for (auto& [player, box] : boxes_) {
    if (player == except || nowUnix - box.LastSeenUnix > kActiveSeconds) continue;
    Leave(box, Letter{make(), room});
    players.push_back(player);
  }
  if (invited_.size() >= kMaxInvitingRooms) invited_.erase(invited_.begin());
  invited_.emplace_back(room, std::move(players));
}

void PlayerMailbox::Withdraw(const Common::Guid& room, const std::function<std::shared_ptr<Message>()>& make) {
  std::lock_guard lock(mutex_);
  auto found = std::find_if(invited_.begin(), invited_.end(), [&](const auto& entry) { return entry.first == room; });
  if (found == invited_.end()) return;
  for (const auto& player : found->second) {
    auto box = boxes_.find(player);
    if (box == boxes_.end()) continue;
    std::erase_if(box->second.Letters, [&](const Letter& l) { return l.Room == room; });
    Leave(box->second, Letter{make(), Common::Guid()});
  }
  invited_.erase(found);
}

PlayerMailbox::Messages PlayerMailbox::Pending(const std::string& player, std::int64_t nowTicks) {
  std::lock_guard lock(mutex_);
  Messages pending;
  auto found = boxes_.find(player);
  if (found == boxes_.end()) return pending;
  auto& letters = found->second.Letters;
  std::erase_if(letters, [&](const Letter& l) { return l.Body->MaxTime.Ticks() < nowTicks; });
  for (const auto& l : letters) pending.Add(l.Body->Id, l.Body);
  return pending;
}

void PlayerMailbox::Acknowledge(const std::string& player, const std::vector<Common::Guid>& ids) {
  std::lock_guard lock(mutex_);
  auto found = boxes_.find(player);
  if (found == boxes_.end()) return;
  std::erase_if(found->second.Letters,
                [&](const Letter& l) { return std::find(ids.begin(), ids.end(), l.Body->Id) != ids.end(); });
}

void PlayerMailbox::Forget(std::int64_t nowUnix) {
  // Messages outlive no invitation by long: a player inactive for ten times the active window
  // has nothing worth keeping. Looked over once a minute, not on every call.
  if (nowUnix - lastForgetUnix_ < 60) return;
  lastForgetUnix_ = nowUnix;
  std::erase_if(boxes_, [&](const auto& entry) { return nowUnix - entry.second.LastSeenUnix > 10 * kActiveSeconds; });
}

}  // namespace Torvane::MetaServer
