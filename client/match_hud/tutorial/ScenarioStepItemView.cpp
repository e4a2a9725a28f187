/*
 * Fills one step row from its handler: the localized description goes into the label and the check
 * mark follows the step's status. Values are read once per bind, because nothing here subscribes
 * to later changes.
 */
#include "match_hud/tutorial/ScenarioStepItemView.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;
using Sc::StepStatus;

ViewModel ScenarioStepItemView::SampleModel() const {
  return ViewModel::Value(Bth::SampleScenario()->Tasks.front()->Steps.front().get());
}

void ScenarioStepItemView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void ScenarioStepItemView::OnBind() {
  auto* step = Model();
  // Without a step, the label and the check mark keep what they had.
  if (step == nullptr) return;
  if (title != nullptr) title->SetText(Bth::Local(step->Settings()->DescriptionKey));
  // A step with no status object counts as not completed, so its check mark is switched off.
  if (icon != nullptr) icon->Object().SetActive(step->Status() != nullptr && step->Status()->Get() == StepStatus::Completed);
}

ScenarioStepItemView::ScenarioStepItemView() = default;
ScenarioStepItemView::~ScenarioStepItemView() = default;

}  // namespace Torvane::Quarn::View::Toast
