#include "match_hud/tutorial/ScenarioTaskListView.h"

// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

using Core::View::ViewModel;

ViewModel ScenarioTaskListView::SampleModel() const {
  return ViewModel(std::make_shared<Common::DataKeepers::ObsList<Sc::ScenarioTask*>>());
}

ScenarioTaskListView::ScenarioTaskListView() = default;
ScenarioTaskListView::~ScenarioTaskListView() = default;

}  // namespace Torvane::Quarn::View::Toast
