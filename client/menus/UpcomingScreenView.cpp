/*
 * Wires the page's one button to the community chat address found in the installed presets, and
 * gives the view a sample menu state to be shown with.
 */
#include "menus/UpcomingScreenView.h"

#include "match_popups/HelpPopupView.h"
#include "menus/MenuContext.h"
#include "meta_adapters/PresetsHolder.h"
#include "model/settings/CoreGameSettings.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::View::Menu {

Core::View::ViewModel UpcomingScreenView::SampleModel() const {
  // The model takes the sample's address, so it is static to outlive this call.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

std::string UpcomingScreenView::DiscordUrl() {
  const auto* services = Menus::MenuContext::Current();
  // Core settings come with the first login or the settings files; until then there is no address.
  if (services == nullptr || services->Presets == nullptr || services->Presets->GameSettingsList.empty()) return {};
  const auto& settings = services->Presets->GetCoreGameSettings();
  if (settings == nullptr || settings->SocialsUrls == nullptr) return {};
  return settings->SocialsUrls->DiscordUrl.value_or("");
}

void UpcomingScreenView::OnBind() {
  BindClick(discordButton, [] {
    // The address is read at the press, not at binding, so settings that arrive while the page is
    // up still count.
    const auto url = DiscordUrl();
    if (!url.empty()) Popups::SystemBrowser::Open(url);
  });
}

UpcomingScreenView::UpcomingScreenView() = default;
UpcomingScreenView::~UpcomingScreenView() = default;

}  // namespace Torvane::Quarn::View::Menu
