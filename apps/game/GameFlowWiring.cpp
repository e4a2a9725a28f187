// The game flow's wiring of the menus and of the meta link: the menus' services, the shop's
// popups, the PvP lobby and the web pages, and the meta adapters handed the link's client and
// clock. Apart from the set-up (GameFlowSetup.cpp) so that neither compiles against every
// adapter's header.
#include "game/GameFlow.h"
#include "app/TorvaneAppManager.h"
#include "game/GameFlowServices.h"
#include "game/GameMenuTutorial.h"
#include "game/GameTelemetry.h"
#include "game/StandInViews.h"
#include "match_popups/ShopPopupContext.h"
#include "match_popups/PopupContext.h"
#include "match_popups/HelpPopupView.h"

#include <map>

#include "EntryWiring.h"
#include "app/App.h"
#include "app/Log.h"
#include "game/GameMetaLink.h"
#include "match_popups/BuildingPopupContext.h"
#include "match_popups/EmptyDeckWarningPopupView.h"
#include "match_popups/OpenRewardContainerPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/HelpPopupView.h"
#include "ads_service/AdsApi.h"
#include "ads_service/OwnAdsService.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/CratesAdapter.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
#include "meta_adapters/PlayerMessageAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_adapters/Profile.h"
// The lobby popup queue and the unlock announcements need no wiring: their registration in
// the adapter table comes with their headers.
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/RateUs.h"
#include "meta_adapters/RecentlyUnlockedStuffNotification.h"
#include "meta_adapters/TessaryLogging.h"
#include "menus/MainCameraController.h"
#include "menus/MainMenuController.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "meta_adapters/Settings.h"
#include "meta_adapters/TribeShop.h"
#include "platform/WebBrowser.h"
#include "store_service/MetaStore.h"
#include "platform_services/ClientGameStateLoggerApi.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace Torvane::Apps::Game {

using Core::View::ViewType;

// The menus' services: the adapters of the registry, the meta link's calls and clock, the shop's
// popups, the PvP lobby and the web pages.
void GameFlow::InstallMenus(const std::string& metaUrl, const std::string& roomCa) {
  // The menus: the profile, the menu state and the presets of the registry, the login's marks,
  // the step after the intro and the footer's line.
  menuServices_.Profile = entry_.manager->Get<Core::Adapters::Profile>();
  menuServices_.Menu = entry_.manager->Get<Core::Adapters::Menu>();
  menuServices_.Presets = entry_.manager->Get<Core::Adapters::PresetsHolder>();
  menuServices_.Login = &loginStatus_;
  if (metaLink_) loginStatus_.StartLogin = [this] { metaLink_->SignIn(); };
  SyncLoginStatus();
  menuServices_.IntroShown = [this] { AfterIntro(); };
  // The lands page: the quests' badge, the deck's empty-cell warning, the match controller (its
  // PvP button: StartPvp below).
  if (auto* quests = entry_.manager->Get<Core::Adapters::QuestsAdapter>()) {
    menuServices_.QuestsBadge = &quests->IsBadgeEnabled;
    menuServices_.Quests = quests;
  }
  if (auto* deck = entry_.manager->Get<Core::Adapters::DeckAdapter>()) {
    menuServices_.IsNeedShowEmptyDeckPopup = [deck] { return deck->IsNeedShowEmptyDeckPopup(); };
  }
  // The empty-deck warning's deck button: the main menu it was opened over slides to the Deck page.
  Quarn::View::Popups::EmptyDeckWarningPopupView::OpenDeck = &Quarn::View::MainMenuController::SwitchActiveToDeck;
  if (auto* journey = entry_.manager->Get<Core::Adapters::JourneyAdapter>()) {
    menuServices_.StartTutorialIfCan = [journey] { return journey->StartTutorialIfCan(); };
  }
  menuServices_.Play = play_.get();
  // The tribe screen and the settings: the meta server's calls (none offline), the settings, the
  // text tables, the store's restore.
  menuServices_.MetaServer = metaLink_ != nullptr ? &metaLink_->MetaServer() : nullptr;
  menuServices_.MetaGame = entry_.manager->Get<Core::Adapters::MetaGameAdapter>();
  menuServices_.Settings = entry_.manager->Get<Core::Adapters::Settings>();
  menuServices_.Locale = Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>();
  menuServices_.Purchases = entry_.manager->Get<Core::Adapters::PurchaseAdapter>();
  // The chest row and the quests' cards count down on the meta server's clock (the device's
  // offline); the chest row checks the gems through the shop.
  if (metaLink_ != nullptr) {
    menuServices_.ServerNow = [link = metaLink_.get()] { return link->ServerClock().GetSynchronizedTime(); };
    menuServices_.Time = &metaLink_->ServerClock();
  }
  menuServices_.Shop = entry_.manager->Get<Core::Adapters::ShopAdapter>();
  // The deck page and the deck's unit popups; the shop's ads and tribes; the journey page, whose
  // open levels start as the first fight does.
  auto* deck = entry_.manager->Get<Core::Adapters::DeckAdapter>();
  menuServices_.Deck = deck;
  Quarn::View::Popups::PopupContext::InstallDeck(deck);
  menuServices_.Ads = entry_.manager->Get<Core::Adapters::AdsAdapter>();
  tribeShop_ = std::make_unique<Core::Adapters::TribeShop>();
  tribeShop_->profile = menuServices_.Profile;
  tribeShop_->presets = menuServices_.Presets;
  tribeShop_->metaServerApi = menuServices_.MetaServer;
  tribeShop_->metaGame = menuServices_.MetaGame;
  tribeShop_->views = views_;
  try {
    tribeShop_->Fill();
    menuServices_.TribeShop = tribeShop_.get();
  } catch (const std::logic_error& e) {
    Core::Log::Warn(std::string("The shop has no tribes: ") + e.what());
  }
  menuServices_.MetaTechnologies = entry_.manager->Get<Core::Adapters::MetaTechnologiesAdapter>();
  // The fortress and harbour-and-ship screens and the buildings' popups: the buildings' adapter.
  menuServices_.MetaBuildings = entry_.manager->Get<Core::Adapters::MetaBuildingsAdapter>();
  Quarn::View::Popups::BuildingPopupContext::Install(menuServices_.MetaBuildings);
  // The lands board under the Lands page, and the queue its won-match popups wait in.
  menuServices_.Lands = entry_.manager->Get<Core::Adapters::LandGameAdapter>();
  menuServices_.LobbyPopups = entry_.manager->Get<Core::Adapters::LobbyPopupsQueue>();
  menuServices_.Sounds = entry_.manager->Get<Core::Audio::Audio>();
  auto* journey = entry_.manager->Get<Core::Adapters::JourneyAdapter>();
  menuServices_.Journey = journey;
  Quarn::View::Popups::PopupContext::InstallMeta(journey, menuServices_.Presets);
  // The shop's purchase, offer and payment popups.
  auto& shopPopups = Quarn::View::Popups::ShopPopupServices::Current();
  shopPopups.Shop = menuServices_.Shop;
  shopPopups.Ads = menuServices_.Ads;
  shopPopups.Deck = deck;
  shopPopups.Presets = menuServices_.Presets;
  shopPopups.MetaGame = menuServices_.MetaGame;
  shopPopups.Offers = entry_.manager->Get<Core::Adapters::OffersAdapter>();
  shopPopups.MetaServer = menuServices_.MetaServer;
  shopPopups.Purchases = Core::App::Get<Api::PurchaseApi>();
  shopPopups.Payments = menuServices_.Purchases;
  // PvP: the lobby, its invitations and the room client, over the meta link.
  if (metaLink_ != nullptr) StartPvp(roomCa);
  if (auto* boards = entry_.manager->Get<Core::Adapters::JourneyLeaderboardsAdapter>()) boards->views = views_;
  Quarn::View::Popups::OpenRewardContainerPopupView::DefaultSounds = entry_.manager->Get<Core::Audio::Audio>();
  // Web pages open in the desktop's browser, only the addresses the game's settings name.
  std::vector<std::string> pages;
  if (const auto& core = settings_->DefaultCoreSettings(); core != nullptr && core->SocialsUrls != nullptr) {
    const auto& urls = *core->SocialsUrls;
    for (const auto* url : {&urls.FeedbackUrl, &urls.DiscordUrl, &urls.SkarnUrl, &urls.TwitterUrl, &urls.RedditUrl, &urls.InstagramUrl, &urls.TiktokUrl}) {
      if (*url && !(*url)->empty()) pages.push_back(**url);
    }
  }
  browser_ = std::make_unique<Platform::WebBrowser>(std::move(pages));
  menuServices_.OpenUrl = [browser = browser_.get()](const std::string& url) { browser->Open(url); };
  Quarn::View::Popups::SystemBrowser::Opener = menuServices_.OpenUrl;
  menuServices_.HasScreen = [provider = provider_](ViewType type) { return provider == nullptr || !provider->IsStandIn(type); };
  const std::string serverName = metaLink_ == nullptr ? "offline" : localServer_ != nullptr ? "own server" : "server";
  menuServices_.BuildLine = Quarn::View::Menus::MenuContext::BuildLine(false, "1.0", serverName, metaUrl, "1", false);
  menuScope_ = std::make_unique<Quarn::View::Menus::MenuContext::Scope>(&menuServices_);
  // The menus' camera, which the intro hides until its start.
  if (Quarn::View::Menus::MainCameraController::Instance == nullptr)
    engine_.NewObject("MainCamera").AddComponent<Quarn::View::Menus::MainCameraController>();
}

// The meta adapters that call the server take the link's client and clock, or let them go
// (null) before the link does; without a link they stay offline and refuse their commands with
// the failure toast.
void GameFlow::ConnectMetaAdapters(GameMetaLink* link) {
  auto* manager = entry_.manager;
  Api::MetaServerApi* api = link != nullptr ? &link->MetaServer() : nullptr;
  auto* meta = manager->Get<Core::Adapters::MetaGameAdapter>();
  if (meta != nullptr) meta->metaServerApi = api;
  if (auto* research = manager->Get<Core::Adapters::MetaTechnologiesAdapter>()) {
    if (link != nullptr) {
      research->updatePlayerMeta = [meta] {
        if (meta != nullptr) meta->UpdatePlayerMeta();
      };
      research->Connect(*api, link->ServerClock());
    } else {
      research->Disconnect();
    }
  }
  if (auto* buildings = manager->Get<Core::Adapters::MetaBuildingsAdapter>()) {
    if (link != nullptr) {
      buildings->Connect(*api, link->ServerClock());
    } else {
      buildings->Disconnect();
    }
  }
  if (auto* deck = manager->Get<Core::Adapters::DeckAdapter>()) deck->metaServerApi = api;
  if (auto* quests = manager->Get<Core::Adapters::QuestsAdapter>()) quests->metaServerApi = api;
  if (auto* shop = manager->Get<Core::Adapters::ShopAdapter>(); shop != nullptr && link != nullptr) {
    shop->updatePlayerMeta = [meta] { if (meta != nullptr) meta->UpdatePlayerMeta(); };
    shop->Connect(*api, link->ServerClock());
  } else if (shop != nullptr) {
    shop->Disconnect();
  }
  if (auto* lands = manager->Get<Core::Adapters::LandGameAdapter>()) {
    lands->metaServerApi = api;
    lands->synchronizedTime = link != nullptr ? &link->ServerClock() : nullptr;
  }
  if (telemetry_) telemetry_->Connect(link);
  if (menuTutorial_) menuTutorial_->Connect(api);
  auto* journey = manager->Get<Core::Adapters::JourneyAdapter>();
  if (journey != nullptr) {
    journey->metaServerApi = api;
    journey->offlineGame = link != nullptr ? game_.get() : nullptr;
  }
  if (auto* boards = manager->Get<Core::Adapters::JourneyLeaderboardsAdapter>()) boards->metaServerApi = api;
  services_->FinishJourneysWith(link != nullptr ? journey : nullptr);
  if (auto* purchases = manager->Get<Core::Adapters::PurchaseAdapter>()) purchases->metaServerApi = api;
  if (auto* offers = manager->Get<Core::Adapters::OffersAdapter>()) offers->synchronizedTime = link != nullptr ? &link->ServerClock() : nullptr;
  // The ad service stands on the meta link (its stand-in ad provider); offline there is none.
  auto* adsApi = Core::App::Get<Api::AdsApi>();
  if (adsApi != nullptr) adsApi->SetService(nullptr);
  adsService_ = link != nullptr && views_ != nullptr ? std::make_unique<Api::OwnAdsService>(*api, *views_) : nullptr;
  if (adsApi != nullptr) adsApi->SetService(adsService_.get());
  if (auto* ads = manager->Get<Core::Adapters::AdsAdapter>()) {
    ads->metaServerApi = api;
    ads->adsApi = adsApi;
    // The ads' limits are counted on the server's clock, as the server counts the views.
    auto* clock = link != nullptr ? &link->ServerClock() : nullptr;
    ads->localNow = clock != nullptr ? Core::Adapters::AdsAdapter::Clock([clock] { return clock->GetSynchronizedTime(); })
                                     : Core::Adapters::AdsAdapter::Clock();
  }
  if (auto* crates = manager->Get<Core::Adapters::CratesAdapter>()) crates->metaServerApi = api;
  if (auto* messages = manager->Get<Core::Adapters::PlayerMessageAdapter>()) {
    messages->metaServerApi = api;
    messages->synchronizedTime = link != nullptr ? &link->ServerClock() : nullptr;
    if (api != nullptr) api->SetPlayerMessageHandler([messages](const auto& m) { messages->CheckPlayerMessage(m); });
  }
  if (auto* matchLog = Core::App::Get<Api::ClientGameStateLoggerApi>()) matchLog->SetApi(api);
  if (link == nullptr) ConnectStore(nullptr);
}

void GameFlow::ConnectStore(GameMetaLink* link) {
  auto* purchases = Core::App::Get<Api::PurchaseApi>();
  if (link == nullptr) {
    if (purchases != nullptr) purchases->ConnectStore(nullptr);
    purchaseStore_.reset();
    return;
  }
  if (purchaseStore_ != nullptr || purchases == nullptr) return;  // a later sign-in keeps the store
  purchaseStore_ = std::make_unique<Api::Store::MetaStore>(link->MetaServer(), views_, engine_.PersistentDataPath() / "store-pending.txt",
                                                           engine_.Language());
  purchases->ConnectStore(purchaseStore_.get());
}

}  // namespace Torvane::Apps::Game
