/*
 * Sends a raid's report through the lands adapter, hands the reply to the caller as one Answer,
 * and files rewards in the shared battle results, where the two update methods write separate
 * fields of one battle's entry and so can run in either order.
 */
#include "menus/RaidMatchReports.h"

#include "app/Log.h"
#include "match_hud/results/BattleResults.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/Profile.h"

namespace Torvane::Quarn::View::Menus {

RaidMatchReports::RaidMatchReports(Core::Adapters::LandGameAdapter* lands, Core::Adapters::Profile* profile)
    : lands_(lands), profile_(profile) {}

RaidMatchReports::~RaidMatchReports() = default;

void RaidMatchReports::EndGame(const std::shared_ptr<Report>& report, std::function<void(const Answer&)> answered) {
  if (lands_ == nullptr) {
    Core::Log::Warn("No lands adapter to report the raid to");
    return;
  }
  // The callback captures only the caller's function, so a late reply does not depend on this
  // object still existing.
  lands_->EndGame(report, [answered = std::move(answered)](bool, auto result, const auto& rewards, const auto& applied,
                                                           const auto& meta) {
    Answer answer;
    answer.Result = result;
    answer.Reward = rewards;
    answer.MetaReward = applied;
    answer.PlayerMeta = meta;
    if (answered) answered(answer);
  });
}

void RaidMatchReports::UpdateRaidRewards(const ::Common::Guid& battle, const std::shared_ptr<Rewards>& rewards) {
  Game::Ui::BattleResultsMeta().BattleRewards()[battle].RaidResult = rewards;
}

void RaidMatchReports::UpdateBattleRewards(const ::Common::Guid& battle, const std::shared_ptr<Applied>& applied,
                                           const std::shared_ptr<PlayerMeta>& meta) {
  Game::Ui::BattleResultsMeta().BattleRewards()[battle].Applied = applied;
  // A null meta leaves the profile as it was; the applied rewards are stored regardless.
  if (profile_ != nullptr && meta != nullptr) profile_->Sync(meta);
}

}  // namespace Torvane::Quarn::View::Menus
