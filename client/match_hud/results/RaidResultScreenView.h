#pragma once
#include "match_hud/results/RaidResults.h"
#include "match_hud/results/RaidLootPanelListView.h"
#include "match_hud/results/BattleResults.h"

namespace Torvane::Quarn::Game::Ui {
class RaidLootPanelListView;

class RaidResultScreenView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<BattleResult>> {
 public:
  Platform::UI::Button* okButton = nullptr;
  RaidLootPanelListView* raidLootPanelListView = nullptr;
  Platform::UI::Label* recievedSacksValue = nullptr;
  Platform::SceneObject* lootContainersObject = nullptr;
  Platform::SceneObject* totalLootContainerObject = nullptr;
  Platform::SceneObject* problemsWithRewardMessage = nullptr;

  const RaidSackList& Sacks() const { return *sacks_; }
  void OnOk();
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  std::shared_ptr<AppliedMetaReward> metaReward_;
  std::shared_ptr<CommonsEntity::Lands::ResultAttackRaidRewards> raidRewards_;
  std::shared_ptr<RaidSackList> sacks_ = std::make_shared<RaidSackList>();
};

}  // namespace Torvane::Quarn::Game::Ui
