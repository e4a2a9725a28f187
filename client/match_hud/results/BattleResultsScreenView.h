/*
 * Declares the final results screen, which binds a shared BattleResult to template objects. One
 * macro lists those links, and the reward rows live in an observable list that the nested list
 * view is bound to.
 */
#pragma once
#include "match_hud/results/BattleResults.h"
#include "match_hud/results/RewardsListView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class BattleRanksView;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::Ui {
class RewardsListView;

#define TORVANE_BATTLE_RESULTS_SCREEN_VIEW_LINKS(L)                            \
  L(Platform::Templates::Optional<Platform::UI::Label>, headerText)            \
  L(Platform::UI::Label, scoresValueText)                                      \
  L(Platform::SceneObject, rewardsContainer)                                   \
  L(Platform::UI::Button, backToBaseButton)                                    \
  L(Platform::Templates::Optional<Platform::UI::Button>, saveAsyncStateButton) \
  L(Platform::SceneObject, problemsWithRewardMessage)                          \
  L(BattleRanksView, battleRanksView)                                          \
  L(RewardsListView, rewardsListView)
class BattleResultsScreenView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<BattleResult>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_BATTLE_RESULTS_SCREEN_VIEW_LINKS)

  const Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>& Rewards() const { return *rewards_; }
  // Call only while a model is bound, since the battle id and the match are read from it.
  void OnBackToBase();
  // A default result has no reward, match or rating, so binding it takes the problem message
  // branch and plays no sound.
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<BattleResult>()); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  // Created with the view, so Rewards() can be read before the first bind. It is shared because
  // the list view takes it as its own model.
  std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>> rewards_ =
      std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>>();
};

}  // namespace Torvane::Quarn::Game::Ui
