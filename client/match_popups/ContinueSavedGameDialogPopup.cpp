#include "match_popups/ContinueSavedGameDialogPopup.h"

#include <stdexcept>

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

void ContinueSavedGameDialogPopup::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel ContinueSavedGameDialogPopup::SampleModel() const {
  return std::make_shared<ContinueSavedGameDialogPopupActions>("Turn: 7/30", [] {}, [] {});
}

void ContinueSavedGameDialogPopup::OnBind() {
  const auto& actions = Model();
  if (!actions->NewGameAction || !actions->ContinueGameAction) {
    throw std::invalid_argument("The continue dialog needs both its new-game and its continue action");
  }
  SetText(descriptionLabel, actions->TextDescription);
  BindClick(closeButton, [] { HideView(ViewType::Popup_ContinueSavedGameDialogPopup); });
  BindClick(newGameButton, [actions] {
    actions->NewGameAction();
    HideTopPopup();
  });
  BindClick(continueGameButton, [actions] {
    actions->ContinueGameAction();
    HideTopPopup();
  });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ContinueSavedGameDialogPopup::ContinueSavedGameDialogPopup() = default;
ContinueSavedGameDialogPopup::~ContinueSavedGameDialogPopup() = default;

}  // namespace Torvane::Quarn::View::Popups
