/*
 * Shows the place of the player's current rank as a plain number. OnBind takes the rank list from
 * the installed presets and the rating from the installed profile, not from its Menu model.
 * Without a rank list it shows an error text instead.
 */
#include "match_popups/PlayerRankInfoPopupView.h"

#include "app/Log.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/RankReachedPopupView.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

PlayerRankInfoPopupView::PlayerRankInfoPopupView() = default;
PlayerRankInfoPopupView::~PlayerRankInfoPopupView() = default;

Core::View::ViewModel PlayerRankInfoPopupView::SampleModel() const {
  // Static because the model carries only a pointer, which must stay valid after this method
  // returns.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void PlayerRankInfoPopupView::OnBind() {
  // Bound before the early returns below, so the popup can be closed in the error cases too.
  BindClick(closeButton, [] {
    if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Popup_PlayerRankInfoPopup);
  });
  const auto* presets = PopupContext::Presets();
  // The conditional yields a temporary, and the const reference keeps it alive to the end of
  // OnBind.
  const auto& meta = presets != nullptr ? presets->MetaGameSettings.Get() : nullptr;
  // An empty rank list counts as missing settings.
  if (meta == nullptr || meta->Ranks == nullptr || meta->Ranks->Ranks.size() == 0) {
    const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get("TXT_ERROR_SCREEN_TITLE");
    // The fixed English text is used when the locale has no entry for the key.
    SetText(playerRankLabel, text != nullptr ? *text : std::string("Something went wrong"));
    return;
  }
  // A rating no rank holds leaves the label as it was.
  const auto rank = RankReachedPopupView::CurrentRank(PopupContext::Profile());
  if (!rank) {
    Core::Log::Warn("No currentRank and place");
    return;
  }
  SetText(playerRankLabel, std::to_string(rank->Place));
}

}  // namespace Torvane::Quarn::View::Popups
