/*
 * Types out a step's messages one at a time and hides the view when the button is pressed on the
 * last. Binding starts at message 0, and currentIndexMessage names the message on show. A single
 * tween member holds the running typing, so it has to be stopped before another starts or the view
 * unbinds.
 */
#include "match_hud/tutorial/TutorialBattleMessageView.h"

#include "platform_tween/Tweens.h"
#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
namespace Tw = Platform::Tweening;
using Core::View::ViewModel;
using Core::View::ViewType;

ViewModel TutorialBattleMessageView::SampleModel() const { return ViewModel(Bth::SampleStep()); }

void TutorialBattleMessageView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  MissingLinks(out);
}

void TutorialBattleMessageView::OnStartBind() {
  currentIndexMessage = 0;
  ShowMessage(0);
  BindClick(actionButton, [this] { OnButton(); });
}

void TutorialBattleMessageView::ShowMessage(int index) {
  if (!Model() || index < 0 || index >= static_cast<int>(Model()->Message.size())) return;
  const auto& message = Model()->Message[static_cast<std::size_t>(index)];
  if (titleValue != nullptr) {
    titleValue->Object().SetActive(!message.Title.empty());
    if (!message.Title.empty()) Bth::SetRichText(titleValue, Bth::Local(message.Title));
  }
  // The former typing must stop first, or two tweens would write to the same label.
  Bth::Kill(descriptionOutputSequence);
  if (descriptionValue == nullptr) return;
  descriptionValue->RichTextEnabled = true;
  descriptionValue->SetText("");
  descriptionOutputSequence = Tw::Tweens::TypeText(*descriptionValue, Bth::Local(message.Description), textTweenDuration);
  descriptionOutputSequence->SetLink(Object());
}

void TutorialBattleMessageView::OnButton() {
  // The size is cast to int before 1 is subtracted, so an empty list gives -1 and the view closes
  // instead of the count wrapping around. With three messages, a press at index 2 closes.
  if (!Model() || currentIndexMessage >= static_cast<int>(Model()->Message.size()) - 1) {
    Bth::HideView(ViewType::Tutor_TutorialBattleMessageView);
    return;
  }
  // Going on does not wait for the typing: a press halfway through a message replaces it with the
  // next.
  ShowMessage(++currentIndexMessage);
}

void TutorialBattleMessageView::OnUnbind() {
  // The tween is moved out first, so the member is already empty while Complete runs. The label is
  // cleared after that, since completing the typing would otherwise leave the full text in it.
  if (auto typing = std::move(descriptionOutputSequence)) {
    if (typing->IsActive()) typing->Complete();
  }
  if (descriptionValue != nullptr) descriptionValue->SetText("");
  TutorialPopupBase::OnUnbind();
}

TutorialBattleMessageView::TutorialBattleMessageView() = default;
TutorialBattleMessageView::~TutorialBattleMessageView() = default;

}  // namespace Torvane::Quarn::View::Toast
