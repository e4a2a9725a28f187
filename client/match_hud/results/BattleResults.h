#pragma once
// The two screens that close a match for the user. The transition screen
// (`Game_BattleResultsTransitionScreen`, on the popup layer) says whether the user won, lost or
// reached the turn limit, gives a defeat's reason and the score table, and for single-player and
// journey matches reports the result to the meta game, holding its done button back until the
// answer comes or the lock time has passed. Its done button leaves the match and leads on by
// game type: the main menu, the raid result screen, or the battle results screen
// (`Game_BattleResultsScreen`) with the total score, the rewards the meta game applied, the
// rating change and the way back to the base.
//
// What the screens need of the meta game goes through `IBattleResultsMeta` (the meta adapters'
// face for the results); until the meta client offers it, `LocalBattleResultsMeta` stands in for
// single-player: it answers a report at once with no reward and keeps the battles' records.
//
// Each screen and view has its own header beside this one (BattleResultsTransitionScreenView.h,
// BattleResultsScreenView.h, RewardRowView.h, RewardsListView.h); this one keeps the results'
// model and the meta game's face.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "data_keepers/Guid.h"
#include "data_keepers/ObsList.h"
#include "match_hud/Footer.h"
#include "match_hud/BattleRanksView.h"
#include "match_hud/HudView.h"
#include "meta_wire/ProgressRecords.h"
#include "model/meta_types/AppliedMetaReward.h"
#include "model/meta_types/PlayerLand.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "platform/Color.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::CoreGame::EndGame::PlayerEndGame;
using CommonsEntity::MetaGame::Rewards::AppliedMetaReward;
using View::Shared::RewardItem;
namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;

// A battle's record with the meta game: what it applied and how the rating changed.
struct BattleRewardRecord {
  std::shared_ptr<AppliedMetaReward> Applied;
  std::optional<RankResult> Rank;
  // A raid's sacks: received and the most it could take.
  std::shared_ptr<CommonsEntity::Lands::ResultAttackRaidRewards> RaidResult;
};

using EndRecord = PlayerEndGame;
using AppliedReward = AppliedMetaReward;
using RankChange = RankResult;

// The model of the battle results screen. The match (its services), its game type, its slot and
// its score travel with it: the match is left before the screen is shown.
struct BattleResult {
  Common::Guid BattleId;
  std::shared_ptr<EndRecord> PlayerEndGame;
  std::shared_ptr<AppliedReward> AppliedMetaReward;
  std::optional<RankChange> RankResult;
  CorePlay* Match = nullptr;
  CommonsEntity::CoreGame::Enums::GameTypeEnum GameType = CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer;
  std::optional<std::string> JourneyId;
  std::int32_t FinalScore = 0;
};

class IBattleResultsMeta {
 public:
  virtual ~IBattleResultsMeta() = default;
  // Reports a single-player match; `answered` runs on the main thread when (and only when) the
  // meta game answers.
  virtual void PlayerEndSingleGame(const Wire::PlayerEndSingleGameRequest& request,
                                   std::function<void(const Wire::PlayerEndSingleGameResponse&)> answered) = 0;
  // Takes the profile the answer carries.
  virtual void SyncProfile(const Wire::PlayerEndSingleGameResponse& answer) = 0;
  // Reports a journey match; `done` runs when the journey has taken it, whatever it reports.
  virtual void FinishJourney(bool won, std::int32_t score, std::function<void()> done) = 0;
  // The battles' records, by battle.
  virtual std::map<Common::Guid, BattleRewardRecord>& BattleRewards() = 0;
  // Removes the saved single-player match of this game type (the conquest slot, or the journey's
  // own slot); other saved matches stay.
  virtual void RemoveStoredGame(CommonsEntity::CoreGame::Enums::GameTypeEnum type, const std::optional<std::string>& journeyId) = 0;
  // Chests waiting to be opened in the profile.
  virtual int PendingChests() const = 0;
  // Opens every crate the profile holds; `done` runs when the opening has finished.
  virtual void OpenAllCrates(std::function<void()> done) {
    if (done) done();
  }
};

class LocalBattleResultsMeta final : public IBattleResultsMeta {
 public:
  void PlayerEndSingleGame(const Wire::PlayerEndSingleGameRequest& request,
                           std::function<void(const Wire::PlayerEndSingleGameResponse&)> answered) override;
  void SyncProfile(const Wire::PlayerEndSingleGameResponse&) override {}
  void FinishJourney(bool, std::int32_t, std::function<void()> done) override {
    if (done) done();
  }
  std::map<Common::Guid, BattleRewardRecord>& BattleRewards() override { return rewards_; }
  void RemoveStoredGame(CommonsEntity::CoreGame::Enums::GameTypeEnum, const std::optional<std::string>&) override {}
  int PendingChests() const override { return 0; }

 private:
  std::map<Common::Guid, BattleRewardRecord> rewards_;
};

// The meta game the results screens talk to (the local stand-in unless one is set).
IBattleResultsMeta& BattleResultsMeta();
void SetBattleResultsMeta(IBattleResultsMeta* meta);

// The score the screens show and report: the ten scores summed, times the score modifier of the
// match's single-game difficulty, truncated toward zero.
std::int32_t FinalScore(const PlayerEndGame& result, const CommonsEntity::CoreGame::GameState& state);
// The rows of an applied reward, in the screen's order (currencies, tribe, battle points and
// rating, raid units by type and level, shards by type, chests by type).
std::vector<RewardItem> RewardRows(const AppliedMetaReward& reward);

}  // namespace Torvane::Quarn::Game::Ui
