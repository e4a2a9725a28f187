/*
 * Fills the message dialogue from its model: places and sizes the frame, types the text out and
 * switches the continue controls. While bound, it hides the screen when the adapter reports either
 * of the two completion events. Unbinding ends the typing and empties the label.
 */
#include "match_hud/tutorial/TutorialMessageView.h"

#include "match_hud/tutorial/TutorialMenuViewsHelpers.h"
#include "platform_tween/Tweens.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialMenuData.h"

namespace Torvane::Quarn::View::Toast {

namespace Mth = TutorialMenuViewsHelpers;
namespace Tw = Platform::Tweening;
using Core::View::ViewModel;
using Core::View::ViewType;
using EventType = Tu::TutorialAdapter::TutorialEventType;

ViewModel TutorialMessageView::SampleModel() const {
  auto dialog = std::make_shared<Tu::TutorialMessageDialog>();
  dialog->HasMessage = true;
  dialog->MessageLocalizationKey = "Message";
  dialog->ContinueButtonAvailable = true;
  return ViewModel(dialog);
}

void TutorialMessageView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TutorialMessageView::OnBind() {
  const auto& dialog = Model();
  // A null model leaves the view as it stands, with no event or click bound.
  if (!dialog) return;
  Object().SetActive(dialog->HasMessage);
  if (frame != nullptr) {
    frame->GetTransform().SetLocalPosition({dialog->MessageSize.x, dialog->MessageSize.y, 0});
    frame->SetSizeDelta({dialog->MessageSize.width, dialog->MessageSize.height});
  }
  if (text != nullptr) {
    text->RichTextEnabled = true;
    text->SetText("");
    // Without a stored text the key itself is typed out, so the sample's "Message" still shows
    // something.
    textOutputSequence = Tw::Tweens::TypeText(*text, Mth::Local(dialog->MessageLocalizationKey), textTweenDuration);
    textOutputSequence->SetLink(Object());
  }
  // One flag drives all three: the button and its frame are disabled as components, the hint is
  // switched off as a whole object.
  const bool continues = dialog->ContinueButtonAvailable;
  if (button != nullptr) button->SetEnabled(continues);
  if (buttonFrame != nullptr) buttonFrame->SetEnabled(continues);
  if (tapToContinue != nullptr) tapToContinue->Object().SetActive(continues);
  if (auto* adapter = Mth::Context().adapter) {
    BindEnumEvent(adapter->Events, [](const EventType& event, const Tu::TutorialStageProperty&) {
      if (event == EventType::CompleteTutorial || event == EventType::CompleteTutorialStageTutorial) {
        Mth::HideView(ViewType::Tutor_TutorialMessageScreen);
      }
    });
  }
  // No action of its own: the click report advances a stage about no element.
  BindClick(button, [] {});
}

void TutorialMessageView::OnUnbind() {
  if (auto typing = std::move(textOutputSequence)) {
    if (typing->IsActive()) typing->Complete();
  }
  // Cleared after Complete, which would otherwise leave the finished text in the label for the
  // next bind.
  if (text != nullptr) text->SetText("");
}

TutorialMessageView::TutorialMessageView() = default;
TutorialMessageView::~TutorialMessageView() = default;

}  // namespace Torvane::Quarn::View::Toast
