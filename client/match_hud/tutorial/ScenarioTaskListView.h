/*
 * Pairs an observable list of task pointers with ScenarioTaskItemView rows through ObsListAdapter,
 * which does the list work; the class itself adds a sample model and the check for a missing
 * Holder.
 */
#pragma once
// The tasks of the battle tutorial's task list.
#include "match_hud/tutorial/ScenarioTaskItemView.h"
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::View::Toast {

class ScenarioTaskListView final : public Common::Quarn::Bind::ObsListAdapter<Sc::ScenarioTask*, ScenarioTaskItemView> {
 public:
  ScenarioTaskListView();
  ~ScenarioTaskListView() override;
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
};

}  // namespace Torvane::Quarn::View::Toast
