#pragma once
// The choice between continuing a saved single-player match and starting a new one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// What the continue-or-new dialog offers; both actions are required.
class ContinueSavedGameDialogPopupActions {
 public:
  ContinueSavedGameDialogPopupActions() = default;
  ContinueSavedGameDialogPopupActions(std::string textDescription, std::function<void()> newGameAction,
                                      std::function<void()> continueGameAction)
      : TextDescription(std::move(textDescription)),
        NewGameAction(std::move(newGameAction)),
        ContinueGameAction(std::move(continueGameAction)) {}
  std::string TextDescription;
  std::function<void()> NewGameAction;
  std::function<void()> ContinueGameAction;
};

#define TORVANE_CONTINUE_SAVED_GAME_DIALOG_POPUP_LINKS(L) \
  L(Platform::UI::Button, closeButton) \
  L(Platform::UI::Button, newGameButton) \
  L(Platform::UI::Button, continueGameButton) \
  L(Platform::UI::Label, descriptionLabel)
class ContinueSavedGameDialogPopup final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<ContinueSavedGameDialogPopupActions>> {
 public:
  ContinueSavedGameDialogPopup();
  ~ContinueSavedGameDialogPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_CONTINUE_SAVED_GAME_DIALOG_POPUP_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  // A missing action is the opener's fault: std::invalid_argument, nothing wired.
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(ContinueSavedGameDialogPopupData, ContinueSavedGameDialogPopup, TORVANE_CONTINUE_SAVED_GAME_DIALOG_POPUP_LINKS,
                    "Torvane.Quarn.View.Popups.ContinueSavedGameDialogPopupData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
