#pragma once
// What the menus are given by the game: the player's profile and menu state, the presets, the
// network state the top bar shows, the step after the intro and the build line the footer shows.
// The host installs it once (MenuContext::Scope); tools and checks run without, and the views
// then show their template as it stands. Main thread only.
#include <functional>
#include <string>

#include "data_keepers/BoolHolder.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Core::Adapters {
class Menu;
class PresetsHolder;
class Profile;
class PurchaseAdapter;
class Settings;
}  // namespace Torvane::Core::Adapters
namespace Torvane::Api {
class BadWordsCheckingApi;
class MetaServerApi;
}  // namespace Torvane::Api
namespace Common::Quarn::Api::L10n {
class LocaleApi;
}  // namespace Common::Quarn::Api::L10n

namespace Torvane::Quarn::View::Menus {

// The login's state as holders the top bar listens to; the host keeps them in step with the
// login and gives the retry.
struct LoginStatus {
  Common::DataKeepers::BoolHolder OfflineMode{false};
  Common::DataKeepers::BoolHolder Loggining{false};
  // Logs in again (the offline mark's button); none: the button only shows the logging marks.
  std::function<void()> StartLogin;
};

struct MenuServices {
  Core::Adapters::Profile* Profile = nullptr;
  Core::Adapters::Menu* Menu = nullptr;
  Core::Adapters::PresetsHolder* Presets = nullptr;
  LoginStatus* Login = nullptr;
  // Run once the intro's start was pressed and the intro hidden (the first-time flow).
  std::function<void()> IntroShown;
  // The footer's line (MenuContext::BuildLine).
  std::string BuildLine;
  // The settings screen: the player's stored options (the game's audio follows their music and
  // sound holders; the screen's model when the top bar opens it), the text tables the language
  // switch loads, the name filter and the meta server the name change goes through, the store's
  // restore, and the platform browser with the privacy policy's address. Each one absent hides
  // its control.
  Core::Adapters::Settings* Settings = nullptr;
  ::Common::Quarn::Api::L10n::LocaleApi* Locale = nullptr;
  const Api::BadWordsCheckingApi* BadWords = nullptr;
  Api::MetaServerApi* MetaServer = nullptr;
  Core::Adapters::PurchaseAdapter* Purchases = nullptr;
  std::function<void(const std::string&)> OpenUrl;
  std::string PrivacyPolicyUrl;
};

class MenuContext {
 public:
  MenuContext() = delete;
  // The installed services; none outside the game.
  static MenuServices* Current();
  // The current navigation facade as the top bar's and footer's model (none without one).
  static Core::View::ViewModel CurrentViews();

  class Scope {
   public:
    explicit Scope(MenuServices* services);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    MenuServices* previous_;
  };

  // "Debug" or "v.", " ", the version, " / ", the server's name, " / ", its address, "(", the
  // package's version code, ")", and " Test Mode" in test mode.
  static std::string BuildLine(bool debug, const std::string& version, const std::string& server, const std::string& address,
                               const std::string& versionCode, bool testMode);
};

}  // namespace Torvane::Quarn::View::Menus
