/*
 * Wires the help popup's buttons and filters the addresses they open. OnBind wraps each address
 * from the core settings in a small model and binds it to a link button, whose click goes through
 * SystemBrowser::Open. That method checks the address before passing it to the installed opener.
 */
#include "match_popups/HelpPopupView.h"

#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/PresetsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/GameStateSettings.h"
#include "platform/SceneObject.h"
#include "platform_tween/Sequence.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using CommonsEntity::CoreGame::TribesEnum;

// ---- the browser ----

bool SystemBrowser::IsWebAddress(const std::string& url) {
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || url.find("://") + 3 >= url.size()) return false;
  for (const char c : url) {
    // The cast keeps bytes above 0x7F acceptable; where char is signed they would be negative and
    // count as control characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  }
  return true;
}

bool SystemBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    // An empty address is refused silently, since a link missing from the settings arrives as an
    // empty string.
    if (!url.empty() && Core::Log::Logger() != nullptr) Core::Log::Warn("not a web address, not opened: " + url);
    return false;
  }
  if (!Opener) return false;
  Opener(url);
  return true;
}

// ---- help ----

Core::View::ViewModel ButtonWithRewardNotificationView::SampleModel() const {
  return std::make_shared<SocialButtonWithNotification>("Discord", "https://discord.example");
}

void ButtonWithRewardNotificationView::OnBind() {
  BindClick(button, [this] {
    // The result is ignored, so the popup closes even when the address was not opened.
    SystemBrowser::Open(Model()->Url);
    HideView(ViewType::Popup_HelpPopup);
  });
}

void HelpPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel HelpPopupView::SampleModel() const {
  // The running match's core settings, else empty links.
  static Core::Adapters::PresetsHolder sample = [] {
    Core::Adapters::PresetsHolder presets;
    // The entry must exist beforehand, because the assignment below dereferences what Find
    // returns.
    presets.GameSettingsList.Add("Default", std::make_shared<CommonsEntity::GameSettings::Core::CoreGameSettings>());
    return presets;
  }();
  if (const auto* play = LiveMatch(); play != nullptr && play->Settings().Core != nullptr) {
    *sample.GameSettingsList.Find("Default") = play->Settings().Core;
  }
  // The model is a bare pointer, so the holder is static to outlive this call.
  return Core::View::ViewModel::Value(&sample);
}

void HelpPopupView::OnBind() {
  if (Model() == nullptr) throw std::invalid_argument("The help popup needs the presets holder");
  const auto& urls = *Model()->GetCoreGameSettings()->SocialsUrls;
  const auto link = [this](ButtonWithRewardNotificationView* view, const char* name, const std::optional<std::string>& url) {
    // A missing address still gets a bound button; its click just closes the popup.
    BindBindable(std::make_shared<SocialButtonWithNotification>(name, url.value_or(std::string())), view);
  };
  link(discordButton, "Discord", urls.DiscordUrl);
  link(skarnButton, "Skarn", urls.SkarnUrl);
  link(redditButton, "Redit", urls.RedditUrl);
  link(twitterButton, "Twitter", urls.TwitterUrl);
  link(instagramButton, "Instagram", urls.InstagramUrl);
  link(tiktokButton, "TikTok", urls.TiktokUrl);
  link(feedbackButton, "FeedbackForm", urls.FeedbackUrl);
  // The address is copied into the closure, so a later click does not read the settings again.
  BindClick(rateButton, [discord = urls.DiscordUrl.value_or(std::string())] {
    SystemBrowser::Open(discord);
    if (RateAndReview) RateAndReview();
    HideView(ViewType::Popup_HelpPopup);
  });
  BindClick(closeButton, [] { HideView(ViewType::Popup_HelpPopup); });
  // Unlike the social links, the site and deletion pages leave the popup open.
  BindClick(siteButton, [] { SystemBrowser::Open(SiteUrl); });
  BindClick(deleteAccountButton, [] { SystemBrowser::Open(DeleteAccountUrl); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ButtonWithRewardNotificationView::ButtonWithRewardNotificationView() = default;
ButtonWithRewardNotificationView::~ButtonWithRewardNotificationView() = default;
HelpPopupView::HelpPopupView() = default;
HelpPopupView::~HelpPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
