#include "match_hud/tutorial/ScenarioStepListView.h"

// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

using Core::View::ViewModel;

ViewModel ScenarioStepListView::SampleModel() const {
  return ViewModel(std::make_shared<Common::DataKeepers::ObsList<Sc::IScenarioTasksStepHandler*>>());
}

ScenarioStepListView::ScenarioStepListView() = default;
ScenarioStepListView::~ScenarioStepListView() = default;

}  // namespace Torvane::Quarn::View::Toast
