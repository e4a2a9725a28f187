#pragma once
// The help popup (the social links, the site, rating the game, the account deletion page), the
// choice among the four tribes, and the tutorial's first choice of a tribe (two pulsing
// buttons that only close it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/enums/TribesEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class PresetsHolder;
class Profile;
}  // namespace Torvane::Core::Adapters
namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Platform::Tweening {
class Sequence;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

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

#define TORVANE_TRIBE_SELECTION_POPUP_LINKS(L) \
  L(Platform::UI::Button, Persians) \
  L(Platform::UI::Button, Nords) \
  L(Platform::UI::Button, Vodoo) \
  L(Platform::UI::Button, Tikka) \
  L(Platform::UI::Button, Back)
// The four tribes: a press chooses the tribe in the profile and closes the popup.
class TribeSelectionPopup final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  TribeSelectionPopup();
  ~TribeSelectionPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_TRIBE_SELECTION_POPUP_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  bool HandleBack() override;

 protected:
  void OnBind() override;
};

#define TORVANE_FIRST_TRIBE_POPUP_SELECTION_VIEW_LINKS(L) \
  L(Platform::UI::Label, headerValue) \
  L(Platform::UI::Label, descriptionValue) \
  L(Platform::UI::Label, leftButtonName) \
  L(Platform::UI::Label, rightButtonName) \
  L(Platform::UI::Button, leftButton) \
  L(Platform::UI::Button, rightButton) \
  L(Platform::UI::Image, leftButtonIcon) \
  L(Platform::UI::Image, rifghtButtonIcon)
// The tutorial's first tribe: two tribes whose buttons pulse in turn; either closes it, and
// neither records a choice.
class FirstTribePopupSelectionView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  FirstTribePopupSelectionView();
  ~FirstTribePopupSelectionView() override;
  TORVANE_VIEW_LINKS(TORVANE_FIRST_TRIBE_POPUP_SELECTION_VIEW_LINKS)
  float buttonScaleInterval = 0.5f;
  float buttonScaleMaxValue = 1.1f;
  float buttonScaleMinValue = 1;
  float buttonScaleMaxDuration = 0.25f;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  bool Pulsing() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  std::shared_ptr<Platform::Tweening::Sequence> buttonsAnimationSequence;
};

}  // namespace Torvane::Quarn::View::Popups
