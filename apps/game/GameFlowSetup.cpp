// The game flow's set-up and teardown: the match, the offline host, the meta link and every
// adapter's, popup's and menu's wiring. Kept apart from the flow's own steps (GameFlow.cpp) so
// that those do not compile against every adapter's header.
#include "game/TapChain.h"
#include "game/StandInViews.h"
#include "menus/ChestIconHolder.h"
#include "match_hud/GameViewController.h"
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "match_hud/tutorial/TutorialMenuViews.h"
#include "match_popups/RankReachedPopupView.h"
#include "match_popups/ShopPopupContext.h"
#include "ads_service/OwnAdsService.h"
#include "meta_adapters/TribeShop.h"
#include "platform/WebBrowser.h"
#include "store_service/MetaStore.h"
#include "turn_engine/controller/CoreGameController.h"
#include "model/state/game/GameState.h"
#include "map_scene/SelectionController.h"
#include "game/GameFlow.h"
#include "game/GameFlowServices.h"
#include "game/GameDebugServices.h"
#include "game/GameMenuTutorial.h"
#include "game/GameTelemetry.h"

#include <map>

#include "EntryWiring.h"
#include "app/App.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "app/TorvaneAppManager.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "game/GameMetaLink.h"
#include "game/GameServerNotices.h"
#include "game/PvpWiring.h"
#include "game/LocalMetaServer.h"
#include "game_icons/IconsHolder.h"
#include "menus/DebugMetaCurrenciesView.h"
#include "match_popups/BuildingPopupContext.h"
#include "match_popups/FirstUnitSelectionPopup.h"
#include "match_popups/HelpPopupView.h"
#include "match_popups/PopupContext.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/LoginDays.h"
#include "meta_adapters/AnalyticsAdapter.h"
#include "meta_adapters/CratesAdapter.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "menus/RaidContext.h"
#include "menus/RaidMatchReports.h"
#include "model/meta_types/AttackRaidArmyData.h"
#include "meta_adapters/Profile.h"
#include "tutorial/BattleTutorial.h"
// The lobby popup queue and the unlock announcements need no wiring: their registration in
// the adapter table comes with their headers.
#include "meta_adapters/RateUs.h"
#include "meta_adapters/TessaryLogging.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "meta_adapters/Settings.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/TorvaneGameSettings.h"
#include "offline_host/OfflineCorePlayController.h"
#include "offline_host/OfflineGame.h"
#include "offline_host/SingleGameLoggerAdapter.h"
#include "offline_host/SingleGameReport.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "platform/Resources.h"
#include "platform_services/ClientGameStateLoggerApi.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game {

namespace {
using CommonsEntity::CoreGame::ServerGameState;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState;
using Core::View::ViewLayer;
using Core::View::ViewsEventType;
using Core::View::ViewType;
using MatchClient::CorePlayState;

// A text of the registry's table in the game's language ("" when it has none).
std::string FlowText(std::int32_t key) {
  const std::string* text = Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>()->Get(key);
  return text != nullptr ? *text : std::string();
}

}  // namespace

// The one local player of this device.
const CommonsEntity::CoreGame::PlayerId& GameFlow::LocalUser() {
  static const CommonsEntity::CoreGame::PlayerId id("0CA1");
  return id;
}

struct GameFlow::ShopEventsBridge final : Core::Adapters::IShopPurchaseEvents, Core::Adapters::IShopAdRewardEvents {
  explicit ShopEventsBridge(Core::Adapters::ShopAdapter& s) : shop(s) {}
  void IAPPurchased() override { shop.ShopEvent.Fire(Core::Adapters::ShopEventType::IAPPurchased, std::any()); }
  void SpecialOfferPurchased() override {
    // The only special offer on sale is the first-time offer: once bought it is over.
    if (offers != nullptr) offers->SetFirstOfferPurchased();
    shop.ShopEvent.Fire(Core::Adapters::ShopEventType::SpecialOfferPurchased, std::any());
  }
  void SendPurchaseEvent(const Api::Wire::AppliedMetaReward& reward) override {
    shop.SendPurchaseEvent(std::make_shared<Api::Wire::AppliedMetaReward>(reward));
  }
  Core::Adapters::ShopAdapter& shop;
  Core::Adapters::OffersAdapter* offers = nullptr;
};

// What the game preferences screen starts: the flow's options for the next match, the start
// itself (the flow's, with its timing and the meta server's battle) and the stored match.
struct GameFlow::MenuStarts final : Quarn::View::Menus::OfflineGameStarts {
  explicit MenuStarts(GameFlow& f) : flow(f) {}
  void SetBotNumber(std::int32_t count) override { flow.options_.Bots = count; }
  void SetMapSize(MapSizeEnum size) override { flow.options_.Size = size; }
  void SetMapType(const std::string& presetName) override { flow.options_.Preset = presetName; }
  void StartGame(GameTypeEnum type, SingleGameDifficultyEnum difficulty) override {
    flow.options_.Difficulty = difficulty;
    flow.startType_ = type;
    flow.StartNew();
  }
  void LoadConquestGame() override { flow.Resume(); }
  bool IsExistConquestState() const override { return flow.store_->IsExistConquestState(); }
  std::string GetConquestGameTitle() const override { return flow.store_->GetConquestGameTitle(); }
  GameFlow& flow;
};

// The raid screens' services and the raid match's report to the meta server.
struct GameFlow::Raids {
  Raids(Core::Adapters::LandGameAdapter* lands, Core::Adapters::Profile* profile) : reports(lands, profile) {}
  Quarn::View::Menus::RaidServices services;
  Quarn::View::Menus::RaidContext::Scope scope{&services};
  Quarn::View::Menus::RaidMatchReports reports;
};

void GameFlow::InstallRaids() {
  auto* lands = entry_.manager->Get<Core::Adapters::LandGameAdapter>();
  auto* profile = entry_.manager->Get<Core::Adapters::Profile>();
  raids_ = std::make_unique<Raids>(lands, profile);
  auto& r = raids_->services;
  r.Raid = entry_.manager->Get<Core::Adapters::RaidGameAdapter>();
  r.Lands = lands;
  r.Profile = profile;
  // The raider plays in the device's one seat, so the army is this seat's.
  r.StartAttackLandGame = [this](const CommonsEntity::CoreGame::PlayerId& owner, Quarn::View::Menus::RaidServices::Position position,
                                 const Common::Guid& battle, std::shared_ptr<CommonsEntity::Lands::RaidLandCoreData> land,
                                 std::shared_ptr<CommonsEntity::Lands::Army::AttackRaidArmyData> army) {
    if (game_ == nullptr || land == nullptr || army == nullptr) return;
    auto seat = Utils::Serializable::BinarySerialization::GetCopy(army);
    seat->AttackerId = LocalUser();
    game_->StartAttackLandGame(owner, position, battle, std::move(land), std::move(seat));
  };
}

// The match's listeners among the adapters: the crash reports' breadcrumbs, the quests' counts
// and the shop's purchase events.
void GameFlow::ConnectMatchAdapters() {
  // The match's breadcrumbs for the crash reports.
  if (auto* crumbs = entry_.manager->Get<Core::Adapters::TessaryLogging>()) crumbs->SetMatch(play_.get());
  // The quests count this match's events.
  if (auto* quests = entry_.manager->Get<Core::Adapters::QuestsAdapter>()) quests->SetMatch(play_.get());
  if (auto* shop = entry_.manager->Get<Core::Adapters::ShopAdapter>()) {
    shop->corePlay = play_.get();
    // A granted store purchase and a claimed ad reward are the shop's purchase events.
    shopBridge_ = std::make_unique<ShopEventsBridge>(*shop);
    shopBridge_->offers = entry_.manager->Get<Core::Adapters::OffersAdapter>();
    if (auto* purchases = entry_.manager->Get<Core::Adapters::PurchaseAdapter>()) purchases->shopEvents = shopBridge_.get();
    if (auto* ads = entry_.manager->Get<Core::Adapters::AdsAdapter>()) ads->shopAdapter = shopBridge_.get();
  }
}

void GameFlow::DisconnectMatchAdapters() {
  if (auto* quests = entry_.manager->Get<Core::Adapters::QuestsAdapter>()) quests->SetMatch(nullptr);
  if (auto* shop = entry_.manager->Get<Core::Adapters::ShopAdapter>()) shop->corePlay = nullptr;
  if (auto* crumbs = entry_.manager->Get<Core::Adapters::TessaryLogging>()) crumbs->SetMatch(nullptr);
  if (auto* purchases = entry_.manager->Get<Core::Adapters::PurchaseAdapter>()) purchases->shopEvents = nullptr;
  if (auto* ads = entry_.manager->Get<Core::Adapters::AdsAdapter>()) ads->shopAdapter = nullptr;
}

GameFlow::GameFlow(Platform::Engine& engine, Core::TorvaneAppManager& entry, GameOptions options,
                   std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> settings)
    : engine_(engine), entry_(entry), options_(std::move(options)), settings_(std::move(settings)) {
  const EntryViews* wiring = CurrentEntryViews();
  views_ = entry_.manager->Get<Core::View::Views>();
  store_ = entry_.manager->Get<OfflineHost::SingleGameStoreAdapter>();
  logger_ = entry_.manager->Get<OfflineHost::SingleGameLoggerAdapter>();
  if (wiring == nullptr || views_ == nullptr || store_ == nullptr || logger_ == nullptr || !settings_) {
    throw std::logic_error("the game needs the view wiring, the Views adapter, the save store and the settings");
  }
  provider_ = wiring->Provider;
  services_ = std::make_unique<Services>(*store_);
  // The menu tutorial's views reach the navigation facade and the next-frame queue (its adapter
  // and the texts come with the tutorial below).
  auto& menuTutorial = Quarn::View::Toast::MenuTutorialContext::Current();
  menuTutorial.views = views_;
  menuTutorial.threads = Core::App::Get<Core::ThreadsApi>();

  InstallRaids();
  MatchClient::MatchServices s;
  s.Raids = &raids_->reports;
  s.Views = views_;
  s.Sounds = entry_.manager->Get<Core::Audio::Audio>();
  s.Main = &services_->main;
  s.Scheduler = &services_->scheduler;
  s.Toasts = &services_->toasts;
  s.Locale = &services_->texts;
  // The battle log uploads a multiplayer match's states once the meta link is handed to it.
  s.PhaseEventLog = Core::App::Get<Api::ClientGameStateLoggerApi>();
  // The battle tutorial's blocker answers through this slot (nothing blocked until it is set).
  s.Scenario = &tutorialSlot_;
  // The map's lights, post-processing and shadows follow the player's graphics quality setting.
  if (auto* settings = entry_.manager->Get<Core::Adapters::Settings>()) {
    s.GraphicsQuality = [settings] { return static_cast<std::int32_t>(settings->Quality.Get()); };
  }
  play_ = std::make_unique<MatchClient::CorePlay>(s);
  InstallBattleTutorial();
  ConnectMatchAdapters();
  // The popups read the running match and draw from the icon atlas.
  icons_ = Quarn::Game::Ui::IconsHolder::FromAtlas();
  // A technology's icon (a ruin's or a meeting's reward) is named by the meta settings.
  icons_->presets = settings_->MetaSettings.get();
  Quarn::View::Popups::PopupContext::Install(play_.get(), icons_.get());
  // The reward rows, the shop and the chest popups show the atlas's reward icons and chest pictures.
  rewardIcons_ = std::make_unique<Quarn::View::Menus::RewardIconSet>(*icons_);
  // The player's profile (the unit levels the cards show) is the one the adapter registry made.
  Quarn::View::Popups::PopupContext::InstallProfile(entry_.manager->Get<Core::Adapters::Profile>());
  // The loading screens pick their splash by the game mode of the registry's menu state.
  Core::View::MenuGameMode::SetCurrent(entry_.manager->Get<Core::Adapters::Menu>());
  services_->InstallResultsMeta();

  views_->Playing = &play_->Playing;
  auto previous = views_->DefaultModels;
  views_->DefaultModels = [this, previous](ViewType type) -> Core::View::ViewModel {
    if (type == ViewType::Game_CoreGameScreen || type == ViewType::Popup_NewTurnPopup || type == ViewType::Popup_MenuPopup ||
        type == ViewType::Menu_QuestsScreen || type == ViewType::Menu_TempQuestsScreen) {
      return Core::View::ViewModel::Value(play_.get());
    }
    // The intro, the main menu, the tribes and the laboratory stand on the menu state, the game
    // preferences on its game mode.
    auto* menu = entry_.manager->Get<Core::Adapters::Menu>();
    if (type == ViewType::Menu_MainMenuScreen || type == ViewType::Menu_IntroScreen || type == ViewType::Menu_TribeSelectionScreen ||
        type == ViewType::Menu_LaboratoryScreen) {
      return Core::View::ViewModel::Value(menu);
    }
    if (type == ViewType::Menu_GamePreferencesScreen && menu != nullptr) return Core::View::ViewModel::Value(menu->GameModeHolder.Get());
    // The room-creation screen stands on the menu state too (its lobby is the menus' PvP service).
    if (type == ViewType::Menu_CreateRoomScreen) return Core::View::ViewModel::Value(menu);
    // The settings screen (the top bar's and the in-match menu's) on the player's settings.
    if (type == ViewType::Menu_SettingsScreen) return Core::View::ViewModel::Value(entry_.manager->Get<Core::Adapters::Settings>());
    // The results screen shows the pending chests with no model: they are the profile's, as
    // are the developers' screens.
    if (type == ViewType::Popup_PendingChestPopup || type == ViewType::Menu_DebugScreen || type == ViewType::Menu_AutoCheatsScreen) return Core::View::ViewModel::Value(entry_.manager->Get<Core::Adapters::Profile>());
    // The developers' meta screens (currencies, chests and crates; the deck; raids; the leaderboard
    // test) stand on the profile too.
    if (type == ViewType::Menu_DebugMetaCurrenciesScreen || type == ViewType::Menu_DebugDeckScreen || type == ViewType::Menu_DebugMetaRaidsScreen ||
        type == ViewType::Menu_TestLeaderboardsScreen) return Core::View::ViewModel::Value(entry_.manager->Get<Core::Adapters::Profile>());
    // The unit-level and buildings test screens' model carries no meaning.
    if (type == ViewType::Menu_UnitsUpgrade || type == ViewType::Menu_MetaBuildingsUpgrade) return Core::View::ViewModel::Value(true);
    return previous ? previous(type) : nullptr;
  };
  viewListener_ = views_->Events.AddListener(
      [this](const ViewsEventType& type, const ViewType& view) { OnViewEvent(type, view); });
  // What the adapters showed at their start, before the flow listened (the rating prompt of a
  // first start), closes like every other stand-in.
  for (const auto& instance : views_->GetViewManager().List) {
    if (instance->Layer != ViewLayer::Main && provider_ != nullptr && provider_->IsStandIn(instance->ViewId)) {
      standInsToClose_.push_back(instance->ViewId);
    }
  }
  // The help popup's rate button runs the rating prompt's review.
  if (auto* rate = entry_.manager->Get<Core::Adapters::RateUs>()) {
    Quarn::View::Popups::HelpPopupView::RateAndReview = [rate] { rate->RateAndReview(); };
  }
  // The first-unit choice's advertisement is watched behind the ads adapter's waiting popup
  // (offline its ad service is none and the watch fails with the adapter's toast).
  if (auto* ads = entry_.manager->Get<Core::Adapters::AdsAdapter>()) {
    Quarn::View::Popups::FirstUnitSelectionPopup::RewardedAds = [ads](const std::string& placement, std::function<void()> success,
                                                                      std::function<void()>) {
      ads->ShowRewardedWithLoading(placement, std::move(success));
    };
  }
  // The developers' crate maker opens the player's crates through the crates adapter.
  if (auto* crates = entry_.manager->Get<Core::Adapters::CratesAdapter>()) {
    Quarn::View::Debug::DebugMetaCurrenciesView::OpenAllCrates = [crates](std::function<void()> done) { crates->OpenAllCrates(std::move(done)); };
  }
  // The music follows the match: whether one is played, whether it has finished, its state.
  if (auto* audio = entry_.manager->Get<Core::Audio::Audio>(); audio != nullptr && wiring->Sound != nullptr) {
    audio->SetSources({wiring->Sound, wiring->Music, &views_->Main, &play_->Playing, &play_->Finished,
                       [play = play_.get()] { return static_cast<std::int32_t>(play->State.Get()); }});
    audio->Start();
  }
  play_->State.AddListener([this](auto&, const CorePlayState& now, const CorePlayState&) { OnState(now); });
  // A match left some other way than through its results (the tech tree's leave button) is
  // looked at after the frame: where nothing else leads on, the main menu follows.
  play_->Playing.AddListener([this](auto&, const bool& playing, const bool&) {
    if (!playing) leftDue_ = true;
  });
  play_->GameEvents.AddListener([this](const MatchClient::GameEventType& e) {
    if (e == MatchClient::GameEventType::Win) lastResult_ = FlowText(Core::LangIds::TXT_VICTORY);
    if (e == MatchClient::GameEventType::Defeat) lastResult_ = FlowText(Core::LangIds::TXT_DEFEAT);
    if (e == MatchClient::GameEventType::EndStep) lastResult_ = FlowText(Core::StringHelper::Hash("TXT_VIEW_LAST_TURN_OVER"));
  });

  OfflineHost::OfflineGameServices g;
  g.Views = views_;
  g.Toasts = &services_->toasts;
  g.Main = &services_->main;
  g.Scheduler = &services_->scheduler;
  g.Loader = &Core::App::Get<Core::ThreadsApi>()->Get(Core::ThreadType::Loader);
  g.Store = store_;
  g.CorePlay = play_.get();
  // Signed in to a meta server, the server's profile plays (its unit levels, technologies,
  // experience and name); offline, a profile of no meta game. The seat keeps the device's one
  // local id either way, so that a match stored in one session resumes in the next.
  g.Profile = [this, tribe = options_.Tribe] {
    OfflineHost::OfflineProfile p;
    p.UserId = LocalUser();
    auto* profile = metaLink_ != nullptr && metaLink_->SignedIn() ? entry_.manager->Get<Core::Adapters::Profile>() : nullptr;
    if (profile != nullptr && profile->PlayerMeta.Get() != nullptr) {
      p.PlayerMeta = Utils::Serializable::BinarySerialization::GetCopy(profile->PlayerMeta.Get());
      p.EloRating = profile->EloRating.Get();
    } else {
      p.PlayerMeta = std::make_shared<CommonsEntity::MetaGame::PlayerMeta>();
    }
    p.PlayerMeta->Id = LocalUser().ToString();
    if (!p.PlayerMeta->Name || p.PlayerMeta->Name->empty()) p.PlayerMeta->Name = "You";
    // The tribe the player chose on the tribe screen (the server keeps it), else the options'.
    const auto chosen = profile != nullptr ? profile->SelectedTribe.Get() : CommonsEntity::CoreGame::TribesEnum::Non;
    p.SelectedTribe = chosen != CommonsEntity::CoreGame::TribesEnum::Non ? chosen : tribe;
    return p;
  };
  g.GameStateSettings = [settings = settings_] { return settings->GetDefaultGameSettings(); };
  g.SynchronizedTime = [] { return Common::DateTime::UtcNow(); };
  g.TextResource = [](std::string_view name) { return Platform::Resources::LoadText(name); };
  g.MakeTransport = [this](std::shared_ptr<ServerGameState> state, std::shared_ptr<const SingleStoredGameState> resumedFrom) {
    OfflineHost::OfflineCorePlayController::Options o;
    o.ResumedFrom = std::move(resumedFrom);
    // Every match keeps its battle log in the data folder (torvane-logs reads it).
    o.BattleLogFolder = engine_.PersistentDataPath() / "BattleLogs";
    auto host = std::make_shared<OfflineHost::OfflineCorePlayController>(
        std::move(state), OfflineHost::OfflineServices{&services_->main, &services_->scheduler,
                                                       &Core::App::Get<Core::ThreadsApi>()->Get(Core::ThreadType::Loader),
                                                       store_, logger_},
        std::move(o));
    host_ = host;
    return host;
  };
  // The menu tutorial: its flows start as the menus open (before the meta link, which it sends
  // the completions to).
  menuTutorial_ = std::make_unique<GameMenuTutorial>(*entry_.manager, *views_);
  telemetry_ = std::make_unique<GameTelemetry>(engine_.PersistentDataPath(), engine_.Prefs(), *entry_.manager, *play_);
  game_ = std::make_unique<OfflineHost::OfflineGame>(std::move(g));
  // The developer screen's services of the running game (GameDebugServices.h).
  debugServices_ = std::make_unique<GameDebugServices>(*entry_.manager, menuTutorial_.get(), game_.get());
  game_->OfflinePresetName = options_.Preset;
  game_->Load();

  // The raid deck keeps its slots in the engine's preferences (restored at login).
  if (auto* raid = entry_.manager->Get<Core::Adapters::RaidGameAdapter>()) raid->preferences = &engine_.Prefs();
  // The named meta server, else the game's own on loopback (its certificate pinned); a game
  // whose own server cannot start plays offline and says why.
  std::string metaUrl = options_.Offline ? std::string() : options_.MetaServer;
  Api::HttpOptions http;
  std::string roomCa;  // the certificates a room server's must chain to (none: the system's)
  if (!options_.Offline && metaUrl.empty()) {
    try {
      // With the room server beside it, for the PvP lobby (PvpWiring.h).
      localServer_ = LocalMetaServer::StartOrReuse(LocalMetaServer::ProgramBesideThisOne(), engine_.PersistentDataPath() / "meta-server",
                                                   LocalMetaServer::ProgramBesideThisOne("torvane-room-server"));
      metaUrl = localServer_->Url();
      http.CaFile = localServer_->Certificate().string();
      roomCa = *http.CaFile;
      Core::Log::Debug(std::string(localServer_->Started() ? "Started" : "Found") + " the game's own meta server at " + metaUrl);
    } catch (const std::exception& e) {
      Core::Log::Warn(std::string("Offline: the game's own meta server is not running: ") + e.what());
    }
  }
  if (!metaUrl.empty()) {
    auto* profile = entry_.manager->Get<Core::Adapters::Profile>();
    auto* meta = entry_.manager->Get<Core::Adapters::MetaGameAdapter>();
    if (profile == nullptr || meta == nullptr) throw std::logic_error("the game has no profile or meta-game adapter");
    // The servers' notices ask the same host about maintenance (GameServerNotices.h).
    const Api::HttpOptions noticeHttp = http;
    metaLink_ = std::make_unique<GameMetaLink>(metaUrl, std::move(http), *profile, *meta,
                                              entry_.manager->Get<Core::Adapters::PresetsHolder>());
    metaLink_->loginDays = entry_.manager->Get<Core::Adapters::LoginMechanic>();
    ConnectMetaAdapters(metaLink_.get());
    metaLink_->OnSignedIn = [this] { ConnectStore(metaLink_.get()); };
    serverNotices_ = std::make_unique<GameServerNotices>(*views_, *metaLink_, metaUrl, noticeHttp, localServer_ != nullptr);
    metaLink_->SignIn();
  }
  menuStarts_ = std::make_unique<MenuStarts>(*this);
  menuServices_.OfflineGame = menuStarts_.get();
  InstallMenus(metaUrl, roomCa);
  // The maintenance question once the menus and the browser are up.
  if (serverNotices_) serverNotices_->Start();
  // The end the host computed for this device's player, from the host's own match state.
  services_->ReportEndsTo(metaLink_.get(), [this]() -> std::optional<CommonsEntity::NetworkCommunication::ServerClientDataEntities::PlayerEndSingleGameRequest> {
    const auto host = host_.lock();
    if (!host || !host->coreGameController().ServerGameState) return std::nullopt;
    try {
      return OfflineHost::SingleGameReport::End(*host->coreGameController().ServerGameState, LocalUser(), Common::Guid());
    } catch (const std::invalid_argument&) {
      return std::nullopt;
    }
  });
}

GameFlow::~GameFlow() { Close(); }

// The battle tutorial over the flow's match: it runs the journey level's scenario when a match
// starts, and its views reach it through their context.
void GameFlow::InstallBattleTutorial() {
  auto* journey = entry_.manager->Get<Core::Adapters::JourneyAdapter>();
  battleTutorial_ = std::make_unique<::Project::Scripts::Torvane::Core::CorePlay::BattleTutorial>(
      *views_, *play_, Platform::Resources::Root() / ::Project::Scripts::Torvane::Core::CorePlay::Scenario::ScenarioController::settingsPath,
      [journey](const std::string& chapter, const std::string& level) { return journey != nullptr && journey->IsEqualsGame(chapter, level); },
      &tutorialSlot_);
  Quarn::View::Toast::TutorialViewContext::Current().controller = &battleTutorial_->Controller;
  // The tutorial's completed steps go to the game's analytics.
  if (auto* analytics = entry_.manager->Get<Core::Analytics::AnalyticsAdapter>()) {
    battleTutorial_->Analytics.Send = [analytics](const auto& event) {
      analytics->LogEvent(event.Name, Core::Analytics::Bundle().PutString("task_name", event.TaskName));
    };
  }
}

void GameFlow::Close() {
  if (closed_) return;
  closed_ = true;
  Quarn::View::Toast::MenuTutorialContext::Current() = {};
  loginStatus_.StartLogin = nullptr;
  if (hookedScreen_ != nullptr && Screen() == hookedScreen_ && hookedScreen_->selectionController != nullptr) {
    hookedScreen_->selectionController->OnTap = nullptr;
  }
  if (play_ && play_->Playing.Get()) play_->QuitGame();
  // The tutorial's views lose their controller before it goes.
  Quarn::View::Toast::TutorialViewContext::Current().controller = nullptr;
  battleTutorial_.reset();
  if (views_ != nullptr) {
    views_->Events.RemoveListener(viewListener_);
    views_->Playing = nullptr;
    views_->DefaultModels = nullptr;
    // Every view goes back to its pool while the scene is whole (the pool hangs under the
    // entry object, which the engine's shutdown takes first).
    views_->GetViewManager().HideAll();
  }
  // The PvP lobby and its room client go while the views, the match and the link are whole.
  menuServices_.Pvp = nullptr;
  menuServices_.StartQuickGame = nullptr;
  pvp_.reset();
  serverNotices_.reset();
  ConnectMetaAdapters(nullptr);
  menuScope_.reset();
  Quarn::View::Popups::SystemBrowser::Opener = nullptr;
  // The services let the adapters go while the registry is there.
  telemetry_.reset();
  debugServices_.reset();
  menuTutorial_.reset();
  DisconnectMatchAdapters();
  Services::UninstallResultsMeta();
  Quarn::View::Popups::PopupContext::Install(nullptr, nullptr);
  rewardIcons_.reset();
  Quarn::View::Popups::PopupContext::InstallProfile(nullptr);
  Quarn::View::Popups::PopupContext::InstallDeck(nullptr);
  Quarn::View::Popups::PopupContext::InstallMeta(nullptr, nullptr);
  Quarn::View::Popups::BuildingPopupContext::Install(nullptr);
  Quarn::View::Popups::ShopPopupServices::Current() = {};
  Quarn::View::Popups::HelpPopupView::RateAndReview = nullptr;
  Quarn::View::Popups::FirstUnitSelectionPopup::RewardedAds = nullptr;
  Quarn::View::Debug::DebugMetaCurrenciesView::OpenAllCrates = nullptr;
  Core::View::MenuGameMode::SetCurrent(nullptr);
}

}  // namespace Torvane::Apps::Game
