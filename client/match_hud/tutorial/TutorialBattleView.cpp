/*
 * Wires the root to three of the controller's event channels. Completion of the scenario hides
 * four tutorial views, a step's start or wait clears the helpers left by the step before, and a
 * blocking view switches the root's object off as it opens and on as it closes. Binding needs both
 * a controller and a model; without either, nothing is hidden, subscribed to or passed on to the
 * notification and the finger.
 */
#include "match_hud/tutorial/TutorialBattleView.h"

#include "match_client/CorePlay.h"
#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;
using Core::View::ViewType;
using Event = Sc::ScenarioController::ScenarioEvent;
using Sc::StepStatus;

ViewModel TutorialBattleView::SampleModel() const { return ViewModel(Bth::SampleScenario()); }

void TutorialBattleView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TutorialBattleView::HideAll() {
  if (tutorialFinger != nullptr) tutorialFinger->Hide();
  // The highlight belongs to the match, not to a tutorial view, so it is cleared by an event, and
  // only when a match with an animation controller exists.
  if (auto* play = Bth::Play(); play != nullptr && play->AnimationController) {
    play->AnimationController->AnimationEvent.Fire(MatchClient::AnimationsEventType::HideHighlightAnyway, std::any());
  }
  Bth::HideView(ViewType::Tutor_TutorialBattleActionTipView);
}

void TutorialBattleView::OnBind() {
  auto* c = Bth::Controller();
  if (c == nullptr || !Model()) return;
  HideAll();
  BindEnumEvent(c->ScenarioEvents, [](const Event& event, const std::any&) {
    if (event != Event::ScenarioCompleted) return;
    for (auto type : {ViewType::Tutor_TutorialBattleActionTipView, ViewType::Tutor_TutorialBattleTipView,
                      ViewType::Tutor_TutorialBattleMessageView, ViewType::Tutor_TutorialBattleScreen}) {
      Bth::HideView(type);
    }
  });
  BindEnumEvent(c->TaskStatusEvents, [this](const StepStatus& status, const StepPtr&) {
    // Other statuses leave the finger, the highlight and the action tip as they are.
    if (status == StepStatus::Started || status == StepStatus::Wait) HideAll();
  });
  // Their own bindings: they stay bound after the root goes, until the next scenario.
  if (tutorialBattleNotification != nullptr) tutorialBattleNotification->Bind(Model());
  if (tutorialFinger != nullptr) tutorialFinger->Bind(Model());
  BindEnumEvent(c->Views().Events, [this, c](const Core::View::ViewsEventType& event, const ViewType& type) {
    // Views that do not block the tutorial change nothing here, whichever event they send.
    if (!c->IsViewBlockingTutorial(type)) return;
    if (event == Core::View::ViewsEventType::OpenView) {
      Object().SetActive(false);
      for (auto hide : {ViewType::Tutor_TutorialMessageScreen, ViewType::Tutor_TutorialBattleTipView,
                        ViewType::Tutor_TutorialBattleActionTipView, ViewType::Tutor_TutorialBattleDeviantMessageView}) {
        Bth::HideView(hide);
      }
    } else if (event == Core::View::ViewsEventType::CloseView) {
      Object().SetActive(true);
      // Activating the root does not bring back the dialogues hidden at opening, so listeners are
      // told to update the step's visibility.
      c->ScenarioEvents.Fire(Event::UpdateStepVisibility, std::any());
    }
  });
}

TutorialBattleView::TutorialBattleView() = default;
TutorialBattleView::~TutorialBattleView() = default;

}  // namespace Torvane::Quarn::View::Toast
