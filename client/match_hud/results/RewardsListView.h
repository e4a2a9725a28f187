/*
 * Shows a list of reward items as RewardRowView rows; the list adapter does the work, and this
 * class adds only an empty list as sample.
 */
#pragma once
#include "match_hud/results/BattleResults.h"
#include "match_hud/results/RewardRowView.h"

namespace Torvane::Quarn::Game::Ui {

class RewardsListView final : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<RewardItem>, RewardRowView> {
 public:
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<RewardItem>>>());
  }
};

}  // namespace Torvane::Quarn::Game::Ui
