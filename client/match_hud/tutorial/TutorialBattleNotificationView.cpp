/*
 * Drives the task notification panel from the scenario controller's events. Binding wires the
 * buttons and starts with the panel hidden and its title empty; visibility events then switch the
 * panel, and step status events refresh the title. The buttons act through the same controller, by
 * opening the info view or firing scenario events.
 */
#include "match_hud/tutorial/TutorialBattleNotificationView.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Event = Sc::ScenarioController::ScenarioEvent;
using Sc::StepStatus;

ViewModel TutorialBattleNotificationView::SampleModel() const { return ViewModel(Bth::SampleScenario()); }

void TutorialBattleNotificationView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TutorialBattleNotificationView::OnBind() {
  auto* c = Bth::Controller();
  // Without a controller nothing is wired and the panel keeps its present state.
  if (c == nullptr) return;
  listStartedQuest.clear();
  BindClick(buttonShowInfo, [this, c] {
    // The info view gets this view's own model, so both show the same scenario.
    c->Views().Show(ViewType::Tutor_TutorialScenarioInfoView, ViewModel(Model()), ViewLayer::Tutorial);
  });
  BindClick(buttonShowHighlight, [c] { c->ScenarioEvents.Fire(Event::ShowHighlight, std::any()); });
  Object().SetActive(false);
  if (buttonNextQuest != nullptr) buttonNextQuest->Object().SetActive(false);
  if (currentQuest != nullptr) currentQuest->Object().SetActive(false);
  if (title != nullptr) title->SetText("");
  BindClick(buttonNextQuest, [c] { c->ScenarioEvents.Fire(Event::SetCompleteStep, std::any()); });
  // The panel shows itself unless the scenario keeps it hidden: without it the task list and
  // the highlight button could not be reached.
  BindEnumEvent(c->ScenarioEvents, [this](const Event& event, const std::any& payload) {
    if (event != Event::UpdateNotificationViewVisibility) return;
    // The pointer form of any_cast gives null for a payload that is not a bool, instead of
    // throwing. A payload of true hides the panel; false, an empty payload or another type shows
    // it.
    const bool* hide = std::any_cast<bool>(&payload);
    Object().SetActive(hide == nullptr || !*hide);
  });
  BindEnumEvent(c->TaskStatusEvents, [this, c](const StepStatus& status, const StepPtr&) {
    // Only a started step refreshes the title; other statuses leave the text as it is.
    if (status != StepStatus::Started || title == nullptr) return;
    std::string text;
    if (auto* scenario = c->CurrentScenario) {
      for (const auto& task : scenario->Tasks) {
        // The first task in scenario order that is both running and meant for the popup wins. If
        // tasks 1 and 2 both run but only 2 has ShowInPopup, the title is that of task 2. With no
        // match the title is emptied.
        if (task->ScenarioTaskSettings()->ShowInPopup && task->IsRun()) {
          text = Bth::Local(task->ScenarioTaskSettings()->DescriptionKey);
          break;
        }
      }
    }
    title->SetText(std::move(text));
  });
}

TutorialBattleNotificationView::TutorialBattleNotificationView() = default;
TutorialBattleNotificationView::~TutorialBattleNotificationView() = default;

}  // namespace Torvane::Quarn::View::Toast
