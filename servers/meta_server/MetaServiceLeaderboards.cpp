// The game modes' leaderboards. Each finished single-player match adds its score to the board
// of the player's rank, each PvP result its place's points to the multiplayer board, both to
// this month's board and to the total one; the journey boards (one per rank) keep the highest
// journey score a player reached at that rank. A monthly board is kept by month of the server's
// clock, so the month's board starts empty at the start of each month. The rows are answered
// by the board's key, which must be one the leaderboard rules name.
#include <algorithm>
#include <cstdio>
#include <set>

#include "meta/rules/ProgressRules.h"
#include "meta_server/MetaServiceDetail.h"
#include "model/meta_types/RankCalculatorRules.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;

namespace {
using GameTypeEnum = CommonsEntity::CoreGame::Enums::GameTypeEnum;
using Frequency = Meta::Rules::LeaderboardsTimeFrequencyType;
using RankIdEnum = CommonsEntity::RankSystem::RankIdEnum;
using Names = Meta::Rules::LeaderboardNameRules;

// The rows answered: the board's first rows (the leaderboards screen shows 20) and the caller's.
constexpr std::size_t kBoardRows = 20;
constexpr char kMonthly[] = "Monthly";

// Every key a board can have: the modes' boards by rank and period, and the journey's by rank.
const std::set<std::string>& BoardKeys() {
  static const std::set<std::string> keys = [] {
    std::set<std::string> all;
    for (std::int32_t r = 1; r <= Meta::Rules::RankRules::GetRanksCount() - 1; ++r) {
      const auto rank = static_cast<RankIdEnum>(r);
      for (Frequency f : {Frequency::Monthly, Frequency::Total}) {
        all.insert(Names::GetLeaderboardKey(rank, GameTypeEnum::Singleplayer, f));
        all.insert(Names::GetLeaderboardKey(rank, GameTypeEnum::Multiplayer, f));
      }
      all.insert(Names::GetRankBattleLeaderboardKey(rank));
    }
    all.erase("NoLeaderboard");
    return all;
  }();
  return keys;
}

bool IsMonthly(const std::string& key) {
  const std::size_t n = sizeof(kMonthly) - 1;
  return key.size() > n && key.compare(key.size() - n, n, kMonthly) == 0;
}

// A monthly board's period: the month of `now` ("2026-12"); the others have one period.
std::string PeriodOf(const std::string& key, const Common::DateTime& now) {
  if (!IsMonthly(key)) return "";
  char month[16];
  std::snprintf(month, sizeof month, "%04d-%02d", now.Year(), now.Month());
  return month;
}
}  // namespace

void MetaService::AddMatchPoints(const PlayerMeta& meta, IProfileTransaction& tx, GameTypeEnum mode, std::int32_t points) const {
  if (points <= 0) return;
  RankIdEnum rank = RankIdEnum::None;
  if (options_.MetaSettings && options_.MetaSettings->Ranks)
    rank = MetaGame::RankCalculatorRules::GetRankLevelForELO(meta.EloRating, *options_.MetaSettings->Ranks);
  const Common::DateTime now = Now();
  for (Frequency f : {Frequency::Monthly, Frequency::Total}) {
    const std::string key = Names::GetLeaderboardKey(rank, mode, f);
    if (BoardKeys().count(key) == 0) continue;  // a single-player match without a rank has no board
    tx.RecordLeaderboardScore(key, PeriodOf(key, now), points, true, meta.Name.value_or(""));
  }
}

void MetaService::KeepJourneyScore(const PlayerMeta& meta, IProfileTransaction& tx) const {
  if (!options_.MetaSettings || !options_.MetaSettings->Ranks) return;
  const RankIdEnum rank = MetaGame::RankCalculatorRules::GetRankLevelForELO(meta.EloRating, *options_.MetaSettings->Ranks);
  if (rank == RankIdEnum::None) return;
  std::int64_t total = 0;
  for (const auto& [level, score] : PassedScores(meta)) total += score;
  const auto capped = static_cast<std::int32_t>(std::min<std::int64_t>(total, 2147483647));
  tx.RecordLeaderboardScore(Names::GetRankBattleLeaderboardKey(rank), "", capped, false, meta.Name.value_or(""));
}

void MetaService::RegisterLeaderboards() {
  using S = const Session&;
  Serve<Calls::GetLeaderboard>([this](S session, auto& request) {
    Require(BoardKeys().count(request.LeaderboardKey) == 1, Code::ErrorParams, "no such leaderboard");
    auto reply = std::make_shared<Wire::LeaderboardResponse>();
    reply->LeaderboardKey = request.LeaderboardKey;
    reply->Rows.emplace();
    const std::string period = PeriodOf(request.LeaderboardKey, Now());
    for (const JourneyRank& rank : store_.Leaderboard(request.LeaderboardKey, period, kBoardRows, session.PlayerId)) {
      auto row = std::make_shared<Wire::JourneyLeaderboardRow>();
      row->UserId = rank.PlayerId;
      row->Name = rank.Name;
      row->Place = rank.Place - 1;  // as the journey's rows: from 0
      row->Score = rank.Score;
      reply->Rows->push_back(row);
    }
    return reply;
  });
}

}  // namespace Torvane::MetaServer
