#pragma once
// A raid's sacks on screen: one sack icon per sack the raid can carry off, full, partly filled
// or empty (RaidLootPanelItemView over a RaidLootPanelItem, listed by RaidLootPanelListView),
// and the raid result screen (`Game_RaidResultScreen`) after a raid: the sacks received against
// the most the raid could take, or a problem message when the meta game's records of the battle
// have not arrived; its OK button opens the crates won and goes back to the main menu.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/FloatHolder.h"
#include "data_keepers/ObsList.h"
#include "match_hud/results/BattleResults.h"
#include "platform/Color.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

struct RaidLootPanelItem {
  explicit RaidLootPanelItem(float fullness) { Fullness.Set(fullness); }
  // 0 empty, 1 full, between: partly filled.
  Common::DataKeepers::FloatHolder Fullness;
};
using RaidSackList = Common::DataKeepers::ObsList<std::shared_ptr<RaidLootPanelItem>>;

class RaidLootPanelItemView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RaidLootPanelItem>> {
 public:
  // The sack's fill (a filled image); a full or partly filled sack in the filled look, an empty
  // one in the empty look, filled whole.
  Platform::UI::Image* item = nullptr;
  Platform::Color filledItem{0.85f, 0.6f, 0.15f, 1};
  Platform::Color emptyItem{0.27f, 0.3f, 0.38f, 1};
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<RaidLootPanelItem>(0.5f)); }
  void MissingReferences(std::vector<std::string>& out) const override { Require(item, "item", out); }

 protected:
  void OnBind() override;

 private:
  void Show(float fullness);
};

class RaidLootPanelListView final : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<RaidLootPanelItem>, RaidLootPanelItemView> {
 public:
  // Shows `value` sacks on the listed icons; more than they hold fills them all and logs it.
  void Fill(float value);
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<RaidSackList>()); }
};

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
