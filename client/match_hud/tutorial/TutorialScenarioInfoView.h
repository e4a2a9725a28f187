#pragma once
// The battle tutorial's task list screen: the scenario's listed tasks and a back button.
#include "match_hud/tutorial/ScenarioTaskListView.h"
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_SCENARIO_INFO_VIEW_LINKS(L)                \
  L(Platform::Templates::Optional<Platform::UI::Label>, title)      \
  L(Platform::UI::Button, backBtn)                                  \
  L(Quarn::View::Toast::ScenarioTaskListView, scenarioTaskListView)
// title: not used.
class TutorialScenarioInfoView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  TutorialScenarioInfoView();
  ~TutorialScenarioInfoView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_SCENARIO_INFO_VIEW_LINKS)

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Toast
