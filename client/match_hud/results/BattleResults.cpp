/*
 * Works out what the result screens display and gives them access to the meta game. FinalScore
 * reduces a player's scores and the match's difficulty to one integer, and RewardRows flattens an
 * applied reward into display rows. The meta game is process-wide state: replacing it affects
 * later calls, while references already handed out still point to the earlier object.
 */
#include "match_hud/results/BattleResults.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include "app/LangIds.h"
#include "app/Log.h"
#include "match_client/MatchServices.h"
#include "match_hud/tech/TechTree.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {
using View::Shared::RewardType;

namespace {
// Not owned: whoever sets it must keep the object alive until another one, or null, is set.
IBattleResultsMeta* g_meta = nullptr;

}  // namespace

void LocalBattleResultsMeta::PlayerEndSingleGame(const Wire::PlayerEndSingleGameRequest& request,
                                                 std::function<void(const Wire::PlayerEndSingleGameResponse&)> answered) {
  // Offline there is no meta server: the battle is answered at once and applies nothing.
  Wire::PlayerEndSingleGameResponse answer;
  answer.Result = Wire::PlayerEndSingleGameResultEnum::Ok;
  answer.IdBattle = request.IdBattle;
  // An empty reward rather than null, because LeadOn passes on a record only if its reward is set;
  // null would end in the results screen's problem message.
  answer.AppliedReward = std::make_shared<AppliedMetaReward>();
  // Runs before this method returns, so callers must be ready for the answer while still inside
  // their own call.
  if (answered) answered(answer);
}

IBattleResultsMeta& BattleResultsMeta() {
  static LocalBattleResultsMeta local;
  return g_meta != nullptr ? *g_meta : local;
}
void SetBattleResultsMeta(IBattleResultsMeta* meta) { g_meta = meta; }

std::int32_t FinalScore(const PlayerEndGame& result, const CommonsEntity::CoreGame::GameState& state) {
  const std::int32_t sum = result.Scores ? result.Scores->TotalScores() : 0;
  float modifier = 1;
  if (state.GameSettings && state.GameSettings->Meta && state.GameSettings->Meta->SingleGameDifficulty && state.GameInfo) {
    modifier = state.GameSettings->Meta->SingleGameDifficulty->GetScorePowerForSingleGame(state.GameInfo->SingleGameDifficulty);
  }
  // A sum of 333 with a modifier of 1.5 gives 499.5, cut to 499. The modifier stays 1 when the
  // settings or the game info are missing.
  const double value = std::trunc(static_cast<double>(sum) * static_cast<double>(modifier));
  // Out of range (or not a number) saturates instead of being undefined.
  if (!(value == value)) return 0;
  // A NaN has to be gone by now, since clamp would let it through to the cast. Doubles hold both
  // int32 limits exactly, so the cast sees only values in range.
  return static_cast<std::int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::vector<RewardItem> RewardRows(const AppliedMetaReward& r) {
  std::vector<RewardItem> rows;
  // Returns a pointer to the new row so that the caller can fill in one more field. Use it at
  // once: the next push_back may move the rows.
  auto add = [&rows](RewardType type, std::int32_t count) {
    RewardItem item;
    item.RewardType = type;
    item.Count = count;
    rows.push_back(item);
    return &rows.back();
  };
  // Amounts of zero or less get no row, so an empty reward yields an empty list.
  for (const auto& [type, amount] : {std::pair{RewardType::Gold, r.Gold}, {RewardType::Gems, r.Gems}, {RewardType::Experience, r.Experience},
                                     {RewardType::Hammers, r.Hammers}, {RewardType::Fame, r.Fames}, {RewardType::Scroll, r.Scrolls}}) {
    if (amount > 0) add(type, amount);
  }
  if (r.Tribe != CommonsEntity::CoreGame::TribesEnum::Non) add(RewardType::Tribe, 0)->TribesEnum = r.Tribe;
  if (r.BattlePoints > 0) add(RewardType::BattlePoints, r.BattlePoints);
  // Tested against zero, not for being positive, so a rating loss gets a row too.
  if (r.EloRating != 0) add(RewardType::EloRating, r.EloRating);
  // Groups in the order of first appearance, each counted.
  auto grouped = [&rows, &add](RewardType type, const auto& list, auto key, auto unitOf) {
    // The two vectors run in parallel: at[i] is the row index of key seen[i]. With 4 rows already
    // present, keys A, B, A put A in row 4 and B in row 5, then raise row 4's count to 2.
    std::vector<decltype(key(list.front()))> seen;
    std::vector<std::size_t> at;
    for (const auto& entry : list) {
      const auto k = key(entry);
      const auto it = std::find(seen.begin(), seen.end(), k);
      if (it != seen.end()) {
        ++rows[at[static_cast<std::size_t>(it - seen.begin())]].Count;
        continue;
      }
      seen.push_back(k);
      // Must come before add, while rows.size() is still the index the new row will get.
      at.push_back(rows.size());
      add(type, 1)->UnitType = unitOf(entry);
    }
  };
  if (r.RaidUnits && !r.RaidUnits->empty()) {
    // Null entries are dropped first because the key functions read through the pointer.
    std::vector<std::shared_ptr<CommonsEntity::UnitInstance>> units;
    for (const auto& u : *r.RaidUnits) {
      if (u) units.push_back(u);
    }
    if (!units.empty()) {
      grouped(RewardType::RaidUnits, units, [](const auto& u) { return std::pair{u->TypeUnit, u->Level}; },
              [](const auto& u) { return u->TypeUnit; });
    }
  }
  // Each list is grouped by its own call, so a type found in both gets two rows.
  for (const auto* shards : {&r.UnitShards, &r.ChampionShards}) {
    if (*shards && !(*shards)->empty()) {
      grouped(RewardType::UnitShard, **shards, [](const auto& u) { return u; }, [](const auto& u) { return u; });
    }
  }
  if (r.ChestTypeList && !r.ChestTypeList->empty()) {
    std::vector<CommonsEntity::RewardContainers::ChestType> seen;
    for (const auto chest : *r.ChestTypeList) {
      const auto it = std::find(seen.begin(), seen.end(), chest);
      if (it != seen.end()) {
        // The row carries its chest type, so a repeat finds it by value and needs no index.
        for (auto& row : rows) {
          if (row.RewardType == RewardType::Chest && row.ChestType == chest) ++row.Count;
        }
        continue;
      }
      seen.push_back(chest);
      add(RewardType::Chest, 1)->ChestType = chest;
    }
  }
  return rows;
}

}  // namespace Torvane::Quarn::Game::Ui
