#pragma once
// A raid match's end on the meta server: the match's report goes through the lands adapter
// (which settles the raid on the server: the raider's loot, the owner's land destroyed or left),
// and what the server answered is kept for the raid result screen under the battle's id, the
// profile taking the server's copy. Offline the adapter refuses and nothing is answered, so the
// result screen shows that the loot could not be received. Main thread only.
#include <functional>
#include <memory>

#include "match_client/MatchServices.h"

namespace Torvane::Core::Adapters {
class LandGameAdapter;
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Quarn::View::Menus {

class RaidMatchReports final : public MatchClient::IRaids {
 public:
  RaidMatchReports(Core::Adapters::LandGameAdapter* lands, Core::Adapters::Profile* profile);
  ~RaidMatchReports() override;

  void EndGame(const std::shared_ptr<Report>& report, std::function<void(const Answer&)> answered) override;
  void UpdateRaidRewards(const ::Common::Guid& battle, const std::shared_ptr<Rewards>& rewards) override;
  void UpdateBattleRewards(const ::Common::Guid& battle, const std::shared_ptr<Applied>& applied,
                           const std::shared_ptr<PlayerMeta>& meta) override;

 private:
  Core::Adapters::LandGameAdapter* lands_;
  Core::Adapters::Profile* profile_;
};

}  // namespace Torvane::Quarn::View::Menus
