#include "match_popups/InfoSmallPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

Core::View::ViewModel InfoSmallPopupView::SampleModel() const {
  return std::make_shared<Core::View::InfoSmallPopup>("End the step?", "Some units can still act.",
                                                      Core::View::InfoSmallPopup::ButtonData{"Back", nullptr},
                                                      Core::View::InfoSmallPopup::ButtonData{"End step", [] {}});
}

void InfoSmallPopupView::OnBind() {
  const auto& popup = Model();
  SetActive(titleLabel, !popup->Title.empty());
  SetText(titleLabel, popup->Title);
  SetActive(messageLabel, !popup->Message.empty());
  SetText(messageLabel, popup->Message);
  SetText(closeButtonText, popup->ActionDataClose.Text);
  SetText(actionButtonText, popup->ActionDataSubmit.Text);
  // The action first, then the box closes (the model is held by the click, not by the view,
  // which the pool may bind to another box meanwhile).
  BindClick(actionButton, [popup] {
    if (popup->ActionDataSubmit.Action) popup->ActionDataSubmit.Action();
    HideTopPopup();
  });
  BindClick(closeButton, [popup] {
    if (popup->ActionDataClose.Action) popup->ActionDataClose.Action();
    HideTopPopup();
  });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
InfoSmallPopupView::InfoSmallPopupView() = default;
InfoSmallPopupView::~InfoSmallPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
