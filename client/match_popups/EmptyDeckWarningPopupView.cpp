#include "match_popups/EmptyDeckWarningPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

void EmptyDeckWarningPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel EmptyDeckWarningPopupView::SampleModel() const {
  return std::make_shared<std::function<void()>>([] {});
}

void EmptyDeckWarningPopupView::OnBind() {
  BindClick(toBattleButton, [this] {
    if (Model() != nullptr && *Model()) (*Model())();
    HideView(ViewType::Popup_EmptyDeckWarningPopup);
  });
  BindClick(toDeckButton, [] {
    if (OpenDeck) OpenDeck();
    HideView(ViewType::Popup_EmptyDeckWarningPopup);
  });
  BindClick(closeButton, [] { HideView(ViewType::Popup_EmptyDeckWarningPopup); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
EmptyDeckWarningPopupView::EmptyDeckWarningPopupView() = default;
EmptyDeckWarningPopupView::~EmptyDeckWarningPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
