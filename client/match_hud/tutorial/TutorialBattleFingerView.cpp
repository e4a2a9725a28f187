/*
 * Shows a pointing finger when the scenario fires ShowFinger and moves it to the step's
 * highlighted target on each update. The event handler hands the step to a placing function, run
 * through the main service when there is one and at once otherwise. That function stores the step
 * in settings, which Update then reads.
 */
#include "match_hud/tutorial/TutorialBattleFingerView.h"

#include "platform/ObjectRef.h"
#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;
using Event = Sc::ScenarioController::ScenarioEvent;

ViewModel TutorialBattleFingerView::SampleModel() const { return ViewModel(Bth::SampleScenario()); }

void TutorialBattleFingerView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TutorialBattleFingerView::Hide() {
  Object().SetActive(false);
  settings.reset();
}

void TutorialBattleFingerView::OnBind() {
  auto* c = Bth::Controller();
  if (c == nullptr) return;
  BindEnumEvent(c->ScenarioEvents, [this](const Event& event, const std::any& payload) {
    // The event is checked before the cast because other events on this channel carry other
    // payloads: ShowHighlight, for one, is fired with an empty std::any, on which the cast would
    // throw.
    if (event != Event::ShowFinger) return;
    // Anything but step settings here is a programming error: the cast throws.
    StepPtr step = std::any_cast<StepPtr>(payload);
    if (!step || !step->Highlight.HintFinger.Show) return;
    auto* play = Bth::Play();
    // The placing function may run after the view is gone or unbound, so it holds an object
    // reference instead of this and checks both before touching the view.
    Platform::ObjectRef<TutorialBattleFingerView> self(this);
    auto place = [self, step] {
      auto* finger = self.Get();
      if (finger == nullptr || !finger->IsBound()) return;
      finger->settings = step;
      finger->Object().SetActive(true);
      // Placing the finger right away saves it from standing at its former position until the next
      // update.
      finger->Update();
    };
    if (play != nullptr && play->Services().Main != nullptr) {
      play->Services().Main->RunNextTime(place);
    } else {
      place();
    }
  });
}

void TutorialBattleFingerView::Update() {
  if (!settings || tutorialFinger == nullptr || !Object().ActiveInHierarchy()) return;
  const auto& h = settings->Highlight;
  if (!h.HintFinger.Show) return;
  Platform::Vector2 point;
  if (h.Tile.Show) {
    point = Bth::TilePoint(Host(), h.Tile.Position);
  } else if (h.UI.Show) {
    const auto found = Bth::UIPoint(Host(), h.UI.TargetUIObject);
    // An interface object that is not found hides just the finger's object; the step stays in
    // settings, so the finger returns once the object is found.
    tutorialFinger->Object().SetActive(found.has_value());
    if (!found) return;
    point = *found;
  } else {
    return;
  }
  const auto at = Bth::Plus(point, h.HintFinger.Offset);
  tutorialFinger->SetPosition({at.x, at.y, 0});
}

TutorialBattleFingerView::TutorialBattleFingerView() = default;
TutorialBattleFingerView::~TutorialBattleFingerView() = default;

}  // namespace Torvane::Quarn::View::Toast
