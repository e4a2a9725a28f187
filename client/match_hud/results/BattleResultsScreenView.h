#pragma once
#include "match_hud/results/BattleResults.h"
#include "match_hud/results/RewardsListView.h"

namespace Torvane::Quarn::Game::Ui {
class BattleRanksView;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::Ui {
class RewardsListView;

class BattleResultsScreenView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<BattleResult>> {
 public:
  Platform::UI::Label* headerText = nullptr;
  Platform::UI::Label* scoresValueText = nullptr;
  Platform::SceneObject* rewardsContainer = nullptr;
  Platform::UI::Button* backToBaseButton = nullptr;
  Platform::UI::Button* saveAsyncStateButton = nullptr;
  Platform::SceneObject* problemsWithRewardMessage = nullptr;
  BattleRanksView* battleRanksView = nullptr;
  RewardsListView* rewardsListView = nullptr;

  const Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>& Rewards() const { return *rewards_; }
  void OnBackToBase();
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<BattleResult>()); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>> rewards_ =
      std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>>();
};

}  // namespace Torvane::Quarn::Game::Ui
