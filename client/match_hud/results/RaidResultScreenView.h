/*
 * Declares the raid result screen, which is bound to a BattleResult and owns the sack list that
 * its loot panel displays. The rewards are not part of that model; OnBind fetches them and keeps
 * them here for OnOk.
 */
#pragma once
#include "match_hud/results/RaidResults.h"
#include "match_hud/results/RaidLootPanelListView.h"
#include "match_hud/results/BattleResults.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class RaidLootPanelListView;

#define TORVANE_RAID_RESULT_SCREEN_VIEW_LINKS(L)                                    \
  L(Platform::UI::Button, okButton)                                                 \
  L(RaidLootPanelListView, raidLootPanelListView)                                   \
  L(Platform::UI::Label, recievedSacksValue)                                        \
  L(Platform::Templates::Optional<Platform::SceneObject>, lootContainersObject)     \
  L(Platform::Templates::Optional<Platform::SceneObject>, totalLootContainerObject) \
  L(Platform::SceneObject, problemsWithRewardMessage)
class RaidResultScreenView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<BattleResult>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_RAID_RESULT_SCREEN_VIEW_LINKS)

  const RaidSackList& Sacks() const { return *sacks_; }
  void OnOk();
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  // Set together with raidRewards_ or not at all. Shared ownership keeps the reward alive after
  // its entry in the battle rewards is erased.
  std::shared_ptr<AppliedMetaReward> metaReward_;
  std::shared_ptr<CommonsEntity::Lands::ResultAttackRaidRewards> raidRewards_;
  // Made once and afterwards only cleared and refilled, so it is not null and Sacks() may
  // dereference it at any time.
  std::shared_ptr<RaidSackList> sacks_ = std::make_shared<RaidSackList>();
};

}  // namespace Torvane::Quarn::Game::Ui
