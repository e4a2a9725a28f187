/*
 * Binds the buttons of the two server notices when their views are bound. Both views share the
 * offline button's handler and a table that pairs each community button with a pointer to a
 * settings member. A press reads the current settings through that pointer, so the handlers hold
 * no address themselves.
 */
#include "match_popups/ServerNoticePopups.h"

#include <array>
#include <optional>
#include <utility>
#include <stdexcept>

#include "match_popups/HelpPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/PresetsHolder.h"
#include "model/settings/CoreGameSettings.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using Url = std::optional<std::string> CommonsEntity::GameSettings::Core::SocialsUrl::*;

namespace {

// The link of the core settings in force when the button is pressed (the server may have sent
// new settings since the notice opened); nothing when no settings are loaded.
void OpenSocial(Url link) {
  // Without presets, loaded settings or an address for this link, the press does nothing; a
  // std::logic_error raised on the way ends the same way.
  const auto* presets = PopupContext::Presets();
  if (presets == nullptr) return;
  try {
    const auto& core = presets->GetCoreGameSettings();
    if (core != nullptr && core->SocialsUrls != nullptr) {
      if (const auto& url = (*core->SocialsUrls).*link) SystemBrowser::Open(*url);
    }
  } catch (const std::logic_error&) {
  }
}

// The four link buttons and the settings' link each one opens.
template <class View>
std::array<std::pair<Platform::UI::Button*, Url>, 4> Socials(const View& view) {
  using Social = CommonsEntity::GameSettings::Core::SocialsUrl;
  return {{{view.discordButton, &Social::DiscordUrl},
           {view.skarnButton, &Social::SkarnUrl},
           {view.redditButton, &Social::RedditUrl},
           {view.twitterButton, &Social::TwitterUrl}}};
}

// The notice closes whether or not an offline action is installed, and the action runs before the
// view is hidden.
void GoOfflineAndHide(ViewType type) {
  if (ServerNoticeActions::GoOffline) ServerNoticeActions::GoOffline();
  HideView(type);
}

}  // namespace

MaintenancePopupView::MaintenancePopupView() = default;
MaintenancePopupView::~MaintenancePopupView() = default;
UpdateClientPopupView::UpdateClientPopupView() = default;
UpdateClientPopupView::~UpdateClientPopupView() = default;

void MaintenancePopupView::OnBind() {
  BindClick(offlineModeButton, [] { GoOfflineAndHide(ViewType::Popup_MaintenancePopup); });
  // The handler keeps its own copy of the member pointer, because the array from Socials is gone
  // once this loop ends.
  for (const auto& [button, link] : Socials(*this)) BindClick(button, [link = link] { OpenSocial(link); });
}

void UpdateClientPopupView::OnBind() {
  BindClick(offlineModeButton, [] { GoOfflineAndHide(ViewType::Popup_UpdateClientPopup); });
  // The store action runs first if installed; the notice then closes in either case.
  BindClick(updateButton, [] {
    if (ServerNoticeActions::UpdateVersion) ServerNoticeActions::UpdateVersion();
    HideView(ViewType::Popup_UpdateClientPopup);
  });
  for (const auto& [button, link] : Socials(*this)) BindClick(button, [link = link] { OpenSocial(link); });
}

}  // namespace Torvane::Quarn::View::Popups
