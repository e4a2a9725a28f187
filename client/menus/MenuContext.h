#pragma once
// What the menus are given by the game: the player's profile and menu state, the presets, the
// network state the top bar shows, the step after the intro and the build line the footer shows.
// The host installs it once (MenuContext::Scope); tools and checks run without, and the views
// then show their template as it stands. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/serialize/DateTime.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Core::Adapters {
class AdsAdapter;
class DeckAdapter;
class JourneyAdapter;
class Menu;
class MetaBuildingsAdapter;
class LandGameAdapter;
class LobbyPopupsQueue;
class MetaGameAdapter;
class MetaTechnologiesAdapter;
class PresetsHolder;
class Profile;
class PurchaseAdapter;
class QuestsAdapter;
class Settings;
class ShopAdapter;
class TribeShop;
}  // namespace Torvane::Core::Adapters
namespace Torvane::Api {
class BadWordsCheckingApi;
class MetaServerApi;
class SynchronizedTime;
}  // namespace Torvane::Api
namespace Common::Quarn::Api::L10n {
class LocaleApi;
}  // namespace Common::Quarn::Api::L10n

namespace Torvane::MatchClient {
class CorePlay;
}  // namespace Torvane::MatchClient

namespace Torvane::Core::Audio {
class ISounds;
}  // namespace Torvane::Core::Audio
namespace Torvane::Quarn::View::Menus {

class OfflineGameStarts;
class IMenuPvp;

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
  // Whether this build has the screen of a view type (its template): a button that would open
  // a screen still to come is left out. None: every screen counts as there.
  std::function<bool(Core::View::ViewType)> HasScreen;
  bool Has(Core::View::ViewType type) const { return !HasScreen || HasScreen(type); }
  // The single-player match host the game preferences screen starts matches on; none: its
  // play and load buttons do nothing.
  OfflineGameStarts* OfflineGame = nullptr;
  // A PvP quick game for that many players (the PvP lobby's); none: the PvP play does nothing.
  std::function<void(std::int32_t players)> StartQuickGame;
  // The Lands page's (menus/LandsScreenUiView.h); each may be none.
  // The quests' badge (QuestsAdapter::IsBadgeEnabled); none: no badge.
  Common::DataKeepers::BoolHolder* QuestsBadge = nullptr;
  // DeckAdapter::IsNeedShowEmptyDeckPopup: the empty-deck warning before a match.
  std::function<bool()> IsNeedShowEmptyDeckPopup;
  // JourneyAdapter::StartTutorialIfCan: a PvP press plays an open level before multiplayer.
  std::function<bool()> StartTutorialIfCan;
  // The PvP lobby (menus/MenuPvp.h, PvpGameLink); none: the PvP button cannot be pressed.
  IMenuPvp* Pvp = nullptr;
  // The match controller, the quests screen's model; none: the view-type rule gives it.
  MatchClient::CorePlay* Play = nullptr;
  // The meta server: the tribe screen buys tribes and sets the default tribe through it (none:
  // both end with the "TXT_FAILED" toast and send nothing), the settings' name change too.
  Api::MetaServerApi* MetaServer = nullptr;
  // Hears a bought tribe's unlock (the unlock quests count it); optional.
  Core::Adapters::MetaGameAdapter* MetaGame = nullptr;
  // The settings screen: the player's stored options (the game's audio follows their music and
  // sound holders; the screen's model when the top bar opens it), the text tables the language
  // switch loads, the name filter and the meta server the name change goes through, the store's
  // restore, and the platform browser with the privacy policy's address. Each one absent hides
  // its control.
  Core::Adapters::Settings* Settings = nullptr;
  ::Common::Quarn::Api::L10n::LocaleApi* Locale = nullptr;
  const Api::BadWordsCheckingApi* BadWords = nullptr;
  Core::Adapters::PurchaseAdapter* Purchases = nullptr;
  std::function<void(const std::string&)> OpenUrl;
  std::string PrivacyPolicyUrl;
  // The chest views (menus/ChestPoolView.h): the server's clock they count down on
  // (SynchronizedTime::GetSynchronizedTime; none: the device's UTC clock), and the shop's gem
  // check before a paid opening (none: the same check on the profile's gems). Their calls go to
  // MetaServer; none: they end with the "TXT_FAILED" toast and send nothing.
  std::function<::Common::DateTime()> ServerNow;
  Core::Adapters::ShopAdapter* Shop = nullptr;
  // The quests screen: the player's game quests (their claims go through the adapter's meta
  // server; none: no cards) and the meta server's clock the cards count down by (none: the
  // device's UTC clock).
  Core::Adapters::QuestsAdapter* Quests = nullptr;
  Api::SynchronizedTime* Time = nullptr;
  // The deck page (menus/DeckViewController.h): every deck edit and the unit upgrade go through
  // it; its presets and profile must be set. None: the page shows its template.
  Core::Adapters::DeckAdapter* Deck = nullptr;
  // The shop page: its lists, purchases and events in Shop above (none: the page shows empty
  // sections), and the rewarded ads the free daily deal is paid with (none: that deal cannot be
  // watched).
  Core::Adapters::AdsAdapter* Ads = nullptr;
  // The shop's tribes and their purchase (none: no tribes section, a purchase ends with the
  // "TXT_FAILED" toast); making a tribe the default goes through MetaServer.
  Core::Adapters::TribeShop* TribeShop = nullptr;
  // The journey page (menus/JourneyView.h): the campaign's levels and results; its popups start
  // an open level (JourneyAdapter::StartGame). Without the adapter every level shows locked.
  Core::Adapters::JourneyAdapter* Journey = nullptr;
  // The laboratory: the research adapter, whose meta server and server clock start and time the
  // researches; none: the screen shows the tree and refuses every start as offline.
  Core::Adapters::MetaTechnologiesAdapter* MetaTechnologies = nullptr;
  // The fortress and harbour-and-ship screens (menus/FortressScreenView.h,
  // menus/HarbourAndShipUpgradeScreenView.h) and their popups: the buildings' adapter (levels,
  // upgrades and speed-ups through its meta server, times on its server clock); none: the Lands
  // page has no fortress or harbour button.
  Core::Adapters::MetaBuildingsAdapter* MetaBuildings = nullptr;
  // The lands board under the Lands page (menus/LandsScreenController.h): the player's lands,
  // their collects and saves through the adapter's meta server; none: no board. The meta game's
  // own popups (a won match saved as a land) wait in LobbyPopups; none: they are not shown.
  Core::Adapters::LandGameAdapter* Lands = nullptr;
  Core::Adapters::LobbyPopupsQueue* LobbyPopups = nullptr;
  // The menus' own sounds (the tab swoosh); clicks are played through the click hook. None: silent.
  Core::Audio::ISounds* Sounds = nullptr;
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
