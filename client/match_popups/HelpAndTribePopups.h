#pragma once
// The help popup (the social links, the site, rating the game, the account deletion page), the
// choice among the four tribes, and the tutorial's first choice of a tribe (two pulsing
// buttons that only close it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/enums/TribesEnum.h"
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

// A link button: a click opens its address and closes the help popup.
class ButtonWithRewardNotificationView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<SocialButtonWithNotification>> {
 public:
  ButtonWithRewardNotificationView();
  ~ButtonWithRewardNotificationView() override;
  Platform::UI::Button* button = nullptr;
  Platform::SceneObject* rewardNotification = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override { Require(button, "button", out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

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

  ButtonWithRewardNotificationView* discordButton = nullptr;
  ButtonWithRewardNotificationView* skarnButton = nullptr;
  ButtonWithRewardNotificationView* redditButton = nullptr;
  ButtonWithRewardNotificationView* twitterButton = nullptr;
  ButtonWithRewardNotificationView* instagramButton = nullptr;
  ButtonWithRewardNotificationView* tiktokButton = nullptr;
  ButtonWithRewardNotificationView* feedbackButton = nullptr;
  Platform::UI::Button* siteButton = nullptr;
  Platform::UI::Button* rateButton = nullptr;
  Platform::UI::Button* closeButton = nullptr;
  Platform::UI::Button* deleteAccountButton = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// The four tribes: a press chooses the tribe in the profile and closes the popup.
class TribeSelectionPopup final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  TribeSelectionPopup();
  ~TribeSelectionPopup() override;
  Platform::UI::Button* Persians = nullptr;
  Platform::UI::Button* Nords = nullptr;
  Platform::UI::Button* Vodoo = nullptr;
  Platform::UI::Button* Tikka = nullptr;
  Platform::UI::Button* Back = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  bool HandleBack() override;

 protected:
  void OnBind() override;
};

// The tutorial's first tribe: two tribes whose buttons pulse in turn; either closes it, and
// neither records a choice.
class FirstTribePopupSelectionView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  FirstTribePopupSelectionView();
  ~FirstTribePopupSelectionView() override;
  Platform::UI::Label* headerValue = nullptr;
  Platform::UI::Label* descriptionValue = nullptr;
  Platform::UI::Label* leftButtonName = nullptr;
  Platform::UI::Label* rightButtonName = nullptr;
  Platform::UI::Button* leftButton = nullptr;
  Platform::UI::Button* rightButton = nullptr;
  Platform::UI::Image* leftButtonIcon = nullptr;
  Platform::UI::Image* rifghtButtonIcon = nullptr;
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
