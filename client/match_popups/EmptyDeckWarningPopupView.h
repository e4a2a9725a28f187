#pragma once
// The warning before a battle with an empty deck.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_EMPTY_DECK_WARNING_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, toDeckButton) \
  L(Platform::UI::Button, toBattleButton) \
  L(Platform::UI::Button, closeButton)
// The warning before a battle with an empty deck: fight anyway (the model: the callback that
// starts the battle; none only closes), go to the deck, or close.
class EmptyDeckWarningPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<std::function<void()>>> {
 public:
  EmptyDeckWarningPopupView();
  ~EmptyDeckWarningPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_EMPTY_DECK_WARNING_POPUP_VIEW_LINKS)

  // Moves the main menu to its deck page; the menus install it (without them the deck button
  // only closes the warning).
  static inline std::function<void()> OpenDeck;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(EmptyDeckWarningPopupViewData, EmptyDeckWarningPopupView, TORVANE_EMPTY_DECK_WARNING_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.EmptyDeckWarningPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
