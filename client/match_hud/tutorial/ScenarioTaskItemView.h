#pragma once
// A task of the battle tutorial's task list: its text, its check mark and the list of its steps.
#include "match_hud/tutorial/ScenarioStepListView.h"
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_SCENARIO_TASK_ITEM_VIEW_LINKS(L)                    \
  L(Platform::UI::Label, title)                                     \
  L(Platform::UI::Image, icon)                                      \
  L(Quarn::View::Toast::ScenarioStepListView, scenarioStepListView)
// icon: the check mark.
class ScenarioTaskItemView final : public Common::Quarn::Bind::BindableMono<Sc::ScenarioTask*> {
 public:
  ScenarioTaskItemView();
  ~ScenarioTaskItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SCENARIO_TASK_ITEM_VIEW_LINKS)

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Toast
