#pragma once
// The help popup: the social links (each a button with its reward notification), the site,
// rating the game, the account deletion page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Core::Adapters {
class PresetsHolder;
}
namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Popups {

// Opens web addresses in the system's browser. The host installs the opener; only http and
// https addresses without blanks or control characters reach it (the links come from settings a
// server may send).
class SystemBrowser {
 public:
  static inline std::function<void(const std::string& url)> Opener;
  // Whether the address was handed to the opener.
  static bool Open(const std::string& url);
  static bool IsWebAddress(const std::string& url);
};

// One social link of the help popup.
class SocialButtonWithNotification {
 public:
  SocialButtonWithNotification(std::string name, std::string url) : Name(std::move(name)), Url(std::move(url)) {}
  std::string Name;
  std::string Url;
};

#define TORVANE_BUTTON_WITH_REWARD_NOTIFICATION_VIEW_LINKS(L) \
  L(Platform::UI::Button, button) \
  L(Platform::Templates::Optional<Platform::SceneObject>, rewardNotification)
// A link button: a click opens its address and closes the help popup.
class ButtonWithRewardNotificationView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<SocialButtonWithNotification>> {
 public:
  ButtonWithRewardNotificationView();
  ~ButtonWithRewardNotificationView() override;
  TORVANE_VIEW_LINKS(TORVANE_BUTTON_WITH_REWARD_NOTIFICATION_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

#define TORVANE_HELP_POPUP_VIEW_LINKS(L) \
  L(ButtonWithRewardNotificationView, discordButton) \
  L(ButtonWithRewardNotificationView, skarnButton) \
  L(ButtonWithRewardNotificationView, redditButton) \
  L(ButtonWithRewardNotificationView, twitterButton) \
  L(ButtonWithRewardNotificationView, instagramButton) \
  L(ButtonWithRewardNotificationView, tiktokButton) \
  L(ButtonWithRewardNotificationView, feedbackButton) \
  L(Platform::UI::Button, siteButton) \
  L(Platform::UI::Button, rateButton) \
  L(Platform::UI::Button, closeButton) \
  L(Platform::UI::Button, deleteAccountButton)
class HelpPopupView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::PresetsHolder*> {
 public:
  HelpPopupView();
  ~HelpPopupView() override;
  // The makers' site, and its account deletion page.
  static constexpr const char* SiteUrl = "https://torvane.example";
  static constexpr const char* DeleteAccountUrl = "https://torvane.example/delete";
  // Starts the store's review flow (the host installs it; without one the rate button only
  // opens the community link and closes).
  static inline std::function<void()> RateAndReview;

  TORVANE_VIEW_LINKS(TORVANE_HELP_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(ButtonWithRewardNotificationViewData, ButtonWithRewardNotificationView, TORVANE_BUTTON_WITH_REWARD_NOTIFICATION_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ButtonWithRewardNotificationViewData", "Torvane.Client");

TORVANE_LINK_RECORD(HelpPopupViewData, HelpPopupView, TORVANE_HELP_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.HelpPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
