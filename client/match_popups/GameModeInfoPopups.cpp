/*
 * Hides the popup named by the template argument when OK is clicked; the model is never read.
 */
#include "match_popups/GameModeInfoPopups.h"

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::View::Popups {

template <Core::View::ViewType Type>
void GameModeInfoPopupView<Type>::OnBind() {
  this->BindClick(okButton, [] { HideView(Type); });
}

// The member is defined in this source, so each view type needs its instantiation here to link.
template class GameModeInfoPopupView<Core::View::ViewType::Popup_MultiplayerGameModeInfoPopup>;
template class GameModeInfoPopupView<Core::View::ViewType::Popup_SingleGameModeInfoPopup>;

}  // namespace Torvane::Quarn::View::Popups
