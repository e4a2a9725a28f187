/*
 * Fills the popup at binding: the looked-up help text, or the key itself when the lookup returns
 * null, and a close button that hides the popup by its view type.
 */
#include "menus/LeaderboardsInfoPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

void LeaderboardsInfoPopupView::OnBind() {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(kHelpKey);
  SetText(info, text != nullptr ? *text : std::string(kHelpKey));
  BindClick(closeButton, [] { HideView(Core::View::ViewType::Popup_LeaderboardsInfoPopup); });
}

}  // namespace Torvane::Quarn::View::Popups
