/*
 * Shows a single message with an optional title and hides itself when the button is pressed. All
 * the work happens at the start of binding, and no state is kept between messages.
 */
#include "match_hud/tutorial/TutorialBattleDeviantMessageView.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;
using Core::View::ViewType;

ViewModel TutorialBattleDeviantMessageView::SampleModel() const {
  return ViewModel(std::make_shared<Sc::Message>(Sc::Message{"Title", "Message"}));
}

void TutorialBattleDeviantMessageView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  MissingLinks(out);
}

void TutorialBattleDeviantMessageView::OnStartBind() {
  if (Model()) {
    if (titleValue != nullptr) {
      // An empty title switches off the label's object. The label is switched on again for a later
      // message that has a title, so a reused view does not stay without one.
      titleValue->Object().SetActive(!Model()->Title.empty());
      if (!Model()->Title.empty()) Bth::SetRichText(titleValue, Bth::Local(Model()->Title));
    }
    Bth::SetRichText(descriptionValue, Bth::Local(Model()->Description));
  }
  // Bound outside the model check, so the button can close the view even when there is no message.
  BindClick(actionButton, [] { Bth::HideView(ViewType::Tutor_TutorialBattleDeviantMessageView); });
}

TutorialBattleDeviantMessageView::TutorialBattleDeviantMessageView() = default;
TutorialBattleDeviantMessageView::~TutorialBattleDeviantMessageView() = default;

}  // namespace Torvane::Quarn::View::Toast
