/*
 * Fetches one leaderboard by key and converts the reply into rows the screen can draw. The
 * conversion is static and the reply handlers hold copies of what they need, so they touch no
 * member of the adapter and only consult a shared flag that its destructor clears.
 */
#include "meta_adapters/LeaderboardsAdapter.h"

#include <algorithm>
#include <limits>

namespace Torvane::Core::Adapters {

namespace W = Api::Wire;

namespace {
// Negative values become 0 and larger ones stop at the 32-bit maximum: 3000000000 gives
// 2147483647.
std::int32_t Clamped(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::string LeaderboardsAdapter::KeyOf(GameTypeEnum gameType, Frequency frequency, RankIdEnum rank) {
  // The journey's board depends on the rank alone; the period is ignored.
  if (gameType == GameTypeEnum::Journey) return Meta::Rules::LeaderboardNameRules::GetRankBattleLeaderboardKey(rank);
  return Meta::Rules::LeaderboardNameRules::GetLeaderboardKey(rank, gameType, frequency);
}

LeaderboardsAdapter::Items LeaderboardsAdapter::ToItems(const std::vector<std::shared_ptr<Row>>& rows, const std::string& playerId) {
  Items items;
  std::int64_t lastPlace = -1;
  for (const auto& row : rows) {
    if (!row) continue;
    // A gap before a row (the player's, after the first rows): the places between are left out.
    if (lastPlace >= 0 && row->Place > lastPlace + 1) items.emplace_back(0, "", 0, false, true);
    lastPlace = row->Place;
    const bool mine = !playerId.empty() && row->UserId.has_value() && *row->UserId == playerId;
    items.emplace_back(Clamped(row->Place + 1), row->Name.value_or(""), Clamped(row->Score), mine, false);
  }
  return items;
}

void LeaderboardsAdapter::Request(const std::string& key, const std::string& playerId, std::function<void(Items)> done,
                                  std::function<void()> failed) {
  if (metaServerApi_ == nullptr) {
    if (failed) failed();
    return;
  }
  auto request = std::make_shared<W::LeaderboardRequest>();
  request->LeaderboardKey = key;
  metaServerApi_->GetLeaderboard(
      request,
      [alive = alive_, playerId, done = std::move(done)](const std::shared_ptr<W::LeaderboardResponse>& reply) {
        if (!*alive || !done) return;
        // A reply without rows counts as an empty board and goes to `done`, not `failed`.
        done(reply && reply->Rows ? ToItems(*reply->Rows, playerId) : Items{});
      },
      [alive = alive_, failed](const Api::ServerError&) {
        if (*alive && failed) failed();
      });
}

}  // namespace Torvane::Core::Adapters
