#pragma once
// A row of the battle tutorial's task list: one step of a task, checked when completed.
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_SCENARIO_STEP_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Label, title)                  \
  L(Platform::UI::Image, icon)
// icon: the check mark.
class ScenarioStepItemView final : public Common::Quarn::Bind::BindableMono<Sc::IScenarioTasksStepHandler*> {
 public:
  ScenarioStepItemView();
  ~ScenarioStepItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SCENARIO_STEP_ITEM_VIEW_LINKS)

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Toast
