#pragma once
// The single-player game in the window: the client match (CorePlay) over the application's
// services, the offline game adapter that starts and resumes matches, the menus, and the flow
// between them:
//   start: the intro; after its start button, with a meta server and the first fight not won
//   yet, the first-time flow starts that journey level (once signed in); else the main menu;
//   the menus lead to a match: the lands page's single-player button (which offers a stored
//   match first), the game preferences, the tribe selection, whose start comes here;
//   a new match goes the adapter's start road (the loading transition, the preparer on the
//   Loader executor, then the match), seeded when the options name a seed;
//   end: the battle results, whose "Back to base" returns to the main menu. With a meta server
//   each new match is started with it and its end reported from the host's state; the results
//   show the server's reward, or that the rewards could not be received.
// The menus get their services through the menus' context (MenuContext.h), which the flow
// installs for its life and keeps in step with the login. The views still without a template
// are stand-ins (StandInViews.h) that close themselves.
//
// Main thread only. Made once the application runs (its adapters and the view wiring exist).
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameOptions.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "menus/MenuContext.h"
#include "menus/OfflineGameStarts.h"
#include "model/enums/GameTypeEnum.h"
#include "tutorial/ScenarioActionBlocker.h"
#include "ui_toolkit/ViewType.h"

namespace Project::Scripts::Torvane::Core::CorePlay {
class BattleTutorial;
}
namespace Torvane::Api {
class OwnAdsService;
}  // namespace Torvane::Api
namespace Torvane::Platform {
class Engine;
class WebBrowser;
}
namespace Torvane::Core {
class AdaptersManager;
class TorvaneAppManager;
}
namespace Torvane::Core::Adapters {
class TribeShop;
}
namespace Torvane::Core::View {
class Views;
}
namespace Torvane::CommonsEntity::GameSettings {
class TorvaneGameSettings;
}
namespace Torvane::Api::Store {
class MetaStore;
}  // namespace Torvane::Api::Store
namespace Torvane::OfflineHost {
class OfflineCorePlayController;
class OfflineGame;
class SingleGameStoreAdapter;
class SingleGameLoggerAdapter;
}  // namespace Torvane::OfflineHost
namespace Torvane::Quarn::Game::Ui {
class GameViewController;
class IconsHolder;
}
namespace Torvane::Meta::Rules {
class IRankPreferences;
}  // namespace Torvane::Meta::Rules
namespace Torvane::Quarn::View::Menus {
class RewardIconSet;
}

namespace Torvane::Apps::Game {

class TapChain;
class GameDebugServices;
class StandInViewProvider;
class GameMetaLink;
class GameServerNotices;
class LocalMetaServer;
class GameTelemetry;
class PvpWiring;
class GameMenuTutorial;

class GameFlow {
 public:
  GameFlow(Platform::Engine& engine, Core::TorvaneAppManager& entry, GameOptions options,
           std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> settings);
  ~GameFlow();
  // Quits a running match and lets go of the views; before the engine shuts down (the scene
  // lets go of the match as it is torn down, so the match itself lives until then).
  void Close();
  GameFlow(const GameFlow&) = delete;
  GameFlow& operator=(const GameFlow&) = delete;

  // The first step: the intro. Needs the map presets parsed (the adapter does that on the
  // Loader executor after its Load): call it once `Ready()` answers true.
  void Begin();
  bool Ready() const;
  void StartNew();
  void Resume();
  void PlayAgain();
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // After each frame: hooks a newly shown match screen's map taps to the tap chain, closes the
  // stand-ins that would wait for a player's answer, offers the choices.
  void AfterFrame();

  MatchClient::CorePlay& Play() { return *play_; }
  Core::View::Views& Views() { return *views_; }
  OfflineHost::SingleGameStoreAdapter& Store() { return *store_; }
  // The match screen while it is shown.
  Quarn::Game::Ui::GameViewController* Screen() const;
  const GameOptions& Options() const { return options_; }

  // From the start of the last new match (StartNew) to its first planning phase, in seconds;
  // nothing until it got there.
  std::optional<double> LastStartSeconds() const { return startSeconds_; }
  // Matches started (new and resumed) and ended (results shown).
  int MatchesStarted() const { return started_; }
  int MatchesEnded() const { return ended_; }
  // The local player's result of the last match that ended.
  const std::string& LastResult() const { return lastResult_; }
  // The application's adapters (the meta game's state).
  Core::AdaptersManager& Adapters() const;
  // The menu tutorial.
  GameMenuTutorial* MenuTutorial() const { return menuTutorial_.get(); }
  // The link to the meta server, else null (offline).
  GameMetaLink* MetaLink() const { return metaLink_.get(); }

 private:
  void ConnectMetaAdapters(GameMetaLink* link);
  // With the meta server and the first fight not won (and its level in the journey settings),
  // the first-time flow takes the start.
  bool FirstFightDue() const;
  // After the intro without a first fight (or when its sign-in did not come): the main menu.
  void AfterIntro();
  void ShowMainMenu();
  // The menus' connection mark follows the login.
  void SyncLoginStatus();
  // The purchase service's store: the meta server's stand-in store, once signed in (its calls
  // need the account); null: no store.
  void ConnectStore(GameMetaLink* link);
  void OnViewEvent(Core::View::ViewsEventType type, Core::View::ViewType view);
  void OnState(MatchClient::CorePlayState state);
  void InstallBattleTutorial();
  // GameFlowSetup.cpp: the adapters' and the menus' wiring.
  static const CommonsEntity::CoreGame::PlayerId& LocalUser();
  void ConnectMatchAdapters();
  void DisconnectMatchAdapters();
  void InstallMenus(const std::string& metaUrl, const std::string& roomCa);

  Platform::Engine& engine_;
  Core::TorvaneAppManager& entry_;
  GameOptions options_;
  std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> settings_;
  Core::View::Views* views_ = nullptr;
  StandInViewProvider* provider_ = nullptr;
  OfflineHost::SingleGameStoreAdapter* store_ = nullptr;
  OfflineHost::SingleGameLoggerAdapter* logger_ = nullptr;

  struct Services;
  // The store purchases' and the ad rewards' news for the shop's event channel.
  struct ShopEventsBridge;
  std::unique_ptr<ShopEventsBridge> shopBridge_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Quarn::Game::Ui::IconsHolder> icons_;
  // The reward views' icon sets and chest pictures, installed while the game runs.
  std::unique_ptr<Quarn::View::Menus::RewardIconSet> rewardIcons_;
  // The rank seen at the last return to the main menu in this run (the rank-reached popup's).
  std::unique_ptr<Meta::Rules::IRankPreferences> seenRank_;
  // The raid screens' services and the raid match's report (before the match, which reports
  // through it).
  struct Raids;
  std::unique_ptr<Raids> raids_;
  void InstallRaids();
  // The battle tutorial's blocker as the match's services see it (it outlives the match).
  ::Project::Scripts::Torvane::Core::CorePlay::Scenario::ScenarioActionBlockerSlot tutorialSlot_;
  std::unique_ptr<MatchClient::CorePlay> play_;
  // The battle tutorial over `play_` (it goes before the match).
  std::unique_ptr<::Project::Scripts::Torvane::Core::CorePlay::BattleTutorial> battleTutorial_;
  std::unique_ptr<OfflineHost::OfflineGame> game_;
  std::unique_ptr<TapChain> taps_;
  Quarn::Game::Ui::GameViewController* hookedScreen_ = nullptr;

  std::chrono::steady_clock::time_point startAt_;
  bool timingStart_ = false;
  std::optional<double> startSeconds_;
  // The battle results screen was shown (counted once per match).
  bool resultsShown_ = false;
  // The match stopped playing this frame: what leads on is looked at after it.
  bool leftDue_ = false;
  // The failed start last written to the log.
  std::exception_ptr loggedFailure_;
  std::vector<Core::View::ViewType> standInsToClose_;
  bool quit_ = false;
  bool closed_ = false;
  int started_ = 0;
  int ended_ = 0;
  std::string lastResult_;
  Common::DataKeepers::ListenerKey viewListener_;
  // The host of the match last made (its own state is what a result is reported from).
  std::weak_ptr<OfflineHost::OfflineCorePlayController> host_;
  // The first fight waits for the sign-in (the server counts a level's end only after its
  // start); without one in time the start goes on as offline.
  bool firstFightDue_ = false;
  std::chrono::steady_clock::time_point firstFightAsked_;
  // The meta server's link (the options' MetaServer); none: offline.
  // The game's own meta server when none is named (declared first: it goes after the link).
  std::unique_ptr<LocalMetaServer> localServer_;
  // Analytics, crash reports and local notifications; it goes after the link (declared first).
  std::unique_ptr<GameTelemetry> telemetry_;
  // The menu tutorial (GameMenuTutorial.h).
  std::unique_ptr<GameMenuTutorial> menuTutorial_;
  // The developer screen's services (GameDebugServices.h); it goes before the menu tutorial.
  std::unique_ptr<GameDebugServices> debugServices_;
  std::unique_ptr<GameMetaLink> metaLink_;
  // The PvP lobby over the meta link (PvpWiring.h); none offline. Declared after the link: it
  // goes first.
  std::unique_ptr<PvpWiring> pvp_;
  // The servers' maintenance and forced-update notices (GameServerNotices.h); none offline.
  // Declared after the link: it goes first.
  std::unique_ptr<GameServerNotices> serverNotices_;
  void StartPvp(const std::string& caFile);
  std::unique_ptr<Api::Store::MetaStore> purchaseStore_;
  // The project's ad service over the meta link; none offline.
  std::unique_ptr<Api::OwnAdsService> adsService_;
  // The game preferences screen's starts, on this flow.
  struct MenuStarts;
  std::unique_ptr<MenuStarts> menuStarts_;
  // The shop page's tribes (their prices and purchase), filled from the meta settings.
  std::unique_ptr<Core::Adapters::TribeShop> tribeShop_;
  // The game type of the next new match (the preferences' single-player or sandbox).
  CommonsEntity::CoreGame::Enums::GameTypeEnum startType_ = CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer;
  // The desktop's browser for the pages the settings name.
  std::unique_ptr<Platform::WebBrowser> browser_;
  // What the menus are given, installed for the flow's life.
  Quarn::View::Menus::LoginStatus loginStatus_;
  Quarn::View::Menus::MenuServices menuServices_;
  std::unique_ptr<Quarn::View::Menus::MenuContext::Scope> menuScope_;
};

}  // namespace Torvane::Apps::Game
