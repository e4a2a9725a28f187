/*
 * Fills one task row and hands a filtered list of the task's steps to the nested step list view.
 * The task's text and check mark are set after that, straight from the task.
 */
#include "match_hud/tutorial/ScenarioTaskItemView.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;

ViewModel ScenarioTaskItemView::SampleModel() const { return ViewModel::Value(Bth::SampleScenario()->Tasks.front().get()); }

void ScenarioTaskItemView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void ScenarioTaskItemView::OnBind() {
  auto* task = Model();
  if (task == nullptr) return;
  auto steps = std::make_shared<Common::DataKeepers::ObsList<Sc::IScenarioTasksStepHandler*>>();
  // The list holds plain pointers while the task keeps the steps, so the task must outlive this
  // binding. Of three steps with ShowInPopup true, false, true, the first and third are listed, in
  // that order.
  for (const auto& step : task->Steps) {
    if (step->Settings()->ShowInPopup) steps->Add(step.get());
  }
  BindBindable(steps, scenarioStepListView);
  if (title != nullptr) title->SetText(Bth::Local(task->ScenarioTaskSettings()->DescriptionKey));
  if (icon != nullptr) icon->Object().SetActive(task->IsComplete());
}

ScenarioTaskItemView::ScenarioTaskItemView() = default;
ScenarioTaskItemView::~ScenarioTaskItemView() = default;

}  // namespace Torvane::Quarn::View::Toast
