#pragma once
#include "match_hud/results/RaidLootPanelItemView.h"
#include "match_hud/results/RaidResults.h"

namespace Torvane::Quarn::Game::Ui {

class RaidLootPanelListView final : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<RaidLootPanelItem>, RaidLootPanelItemView> {
 public:
  // Shows `value` sacks on the listed icons; more than they hold fills them all and logs it.
  void Fill(float value);
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<RaidSackList>()); }
};

}  // namespace Torvane::Quarn::Game::Ui
