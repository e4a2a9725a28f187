/*
 * Lists LandModel entries with one LandReplacingView for each, leaving the work to the adapter;
 * its sample is an empty list.
 */
#pragma once
#include "match_hud/results/LandReplacing.h"
#include "match_hud/results/LandReplacingView.h"

namespace Torvane::Quarn::Game::Ui {

class LandsReplacingListScrollView final : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<LandModel>, LandReplacingView> {
 public:
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<LandModelList>()); }
};

}  // namespace Torvane::Quarn::Game::Ui
