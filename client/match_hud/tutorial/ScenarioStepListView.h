#pragma once
// The steps of one task in the battle tutorial's task list.
#include "match_hud/tutorial/ScenarioStepItemView.h"
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::View::Toast {

class ScenarioStepListView final : public Common::Quarn::Bind::ObsListAdapter<Sc::IScenarioTasksStepHandler*, ScenarioStepItemView> {
 public:
  ScenarioStepListView();
  ~ScenarioStepListView() override;
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
};

}  // namespace Torvane::Quarn::View::Toast
