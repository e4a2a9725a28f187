/*
 * Fills the task list screen from a scenario: the tasks marked for the popup go into a list handed
 * to the nested list view, and the back button hides the screen.
 */
#include "match_hud/tutorial/TutorialScenarioInfoView.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;
using Core::View::ViewType;

ViewModel TutorialScenarioInfoView::SampleModel() const { return ViewModel(Bth::SampleScenario()); }

void TutorialScenarioInfoView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TutorialScenarioInfoView::OnBind() {
  // Bound before the model check, so the screen can be closed even without a scenario.
  BindClick(backBtn, [] { Bth::HideView(ViewType::Tutor_TutorialScenarioInfoView); });
  if (!Model()) return;
  // The list holds plain pointers into the scenario's tasks and doesn't own them, so the scenario
  // must outlive it. It is filled once per bind.
  auto tasks = std::make_shared<Common::DataKeepers::ObsList<Sc::ScenarioTask*>>();
  for (const auto& task : Model()->Tasks) {
    if (task->ScenarioTaskSettings()->ShowInPopup) tasks->Add(task.get());
  }
  BindBindable(tasks, scenarioTaskListView);
}

TutorialScenarioInfoView::TutorialScenarioInfoView() = default;
TutorialScenarioInfoView::~TutorialScenarioInfoView() = default;

}  // namespace Torvane::Quarn::View::Toast
