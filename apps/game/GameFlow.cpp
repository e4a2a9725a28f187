// The game flow's own steps: the intro, the main menu, the starts of a match, the views' events
// and the per-frame work. Its set-up and the adapters' wiring are in GameFlowSetup.cpp.
#include "game/GameFlow.h"
#include "game/GameFlowServices.h"
#include "game/GameMenuTutorial.h"
#include "game/GameTelemetry.h"

#include <map>
#include <random>

#include "EntryWiring.h"
#include "app/App.h"
#include "app/Log.h"
#include "app/TorvaneAppManager.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "game/GameMetaLink.h"
#include "game/PvpWiring.h"
#include "game/StandInViews.h"
#include "game/TapChain.h"
#include "map_scene/SelectionController.h"
#include "match_hud/GameViewController.h"
#include "match_popups/PopupContext.h"
#include "match_popups/RankReachedPopupView.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "offline_host/OfflineGame.h"
#include "tutorial/BattleTutorial.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game {

namespace {
using Core::View::ViewLayer;
using Core::View::ViewsEventType;
using Core::View::ViewType;
using MatchClient::CorePlayState;

// The rank-reached popup: shown on a return to the main menu once the signed-in player's rank
// differs from the one seen at an earlier return in this run (the first look only notes it).
class SeenRank final : public Meta::Rules::IRankPreferences {
 public:
  std::optional<std::string> GetString(const std::string& key) const override {
    auto found = values_.find(key);
    return found != values_.end() ? std::optional(found->second) : std::nullopt;
  }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  void Save() override {}

 private:
  std::map<std::string, std::string> values_;
};
void AnnounceNewRank(Core::View::Views& views, Meta::Rules::IRankPreferences& seen) {
  auto* profile = Quarn::View::Popups::PopupContext::Profile();
  if (profile == nullptr || !profile->Logined.Get()) return;
  if (!Quarn::View::Popups::RankReachedPopupView::ShouldAnnounce(profile, seen)) return;
  views.Show(ViewType::Popup_RankReachedPopup, Core::View::ViewModel::Value(profile), ViewLayer::Popups, false);
}

}  // namespace

bool GameFlow::Ready() const { return game_->Loaded(); }

Core::AdaptersManager& GameFlow::Adapters() const { return *entry_.manager; }

void GameFlow::Begin() {
  if (auto* menu = entry_.manager->Get<Core::Adapters::Menu>()) {
    menu->StartIntro();
  } else {
    AfterIntro();
  }
}

void GameFlow::AfterIntro() {
  if (FirstFightDue()) {
    firstFightDue_ = true;
    firstFightAsked_ = std::chrono::steady_clock::now();
    return;
  }
  ShowMainMenu();
}

void GameFlow::ShowMainMenu() {
  if (views_->IsShown(ViewType::Game_CoreGameScreen)) views_->Hide(ViewType::Game_CoreGameScreen);
  if (auto* menu = entry_.manager->Get<Core::Adapters::Menu>()) {
    menu->ShowStartView();
  } else {
    views_->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
  }
}

void GameFlow::SyncLoginStatus() {
  const auto* login = metaLink_ != nullptr ? &metaLink_->Login() : nullptr;
  loginStatus_.OfflineMode.Set(login == nullptr || login->OfflineMode());
  loginStatus_.Loggining.Set(login != nullptr && login->Loggining());
}

bool GameFlow::FirstFightDue() const {
  auto* ftue = entry_.manager->Get<Core::Adapters::FTUE>();
  auto* journey = entry_.manager->Get<Core::Adapters::JourneyAdapter>();
  if (!metaLink_ || ftue == nullptr || journey == nullptr || journey->presets == nullptr || ftue->FirstFightComplete.Get()) return false;
  try {
    journey->presets->GetJourneyLevelSettings(ftue->FirstFightChapterId, ftue->FirstFightLevelId);
  } catch (const std::out_of_range& e) {
    Core::Log::Warn(std::string("No first fight: ") + e.what());
    return false;
  }
  return true;
}

void GameFlow::StartNew() {
  leftDue_ = false;
  lastResult_.clear();
  game_->botCount = options_.Bots;
  game_->offlineMapSize = options_.Size.value_or(CommonsEntity::GameSettings::Map::MapSizeEnum::M);
  game_->sizeRowChoice = options_.Size;
  game_->OfflinePresetName = options_.Preset;
  const auto profile = game_->Services().Profile();
  const std::int32_t seed = options_.Seed ? *options_.Seed : static_cast<std::int32_t>(std::random_device{}() & 0x7fffffff);
  const auto difficulty = options_.Difficulty;
  const std::int32_t turns = options_.Turns;
  Core::Log::Debug("Starting a match: " + std::to_string(options_.Bots) + " bots, seed " + std::to_string(seed));
  startAt_ = std::chrono::steady_clock::now();
  timingStart_ = true;
  startSeconds_.reset();
  ++started_;
  if (metaLink_) metaLink_->StartMatch();
  OfflineHost::OfflineGame* game = game_.get();
  game_->StartOfflineGame(std::make_shared<OfflineHost::OfflineGSPreparer>(
      [game, profile, seed, difficulty, turns, type = startType_](const CommonsEntity::CoreGame::PlayerId&) {
        // Every draw of the set-up (the map, the seats, the ids) comes from the seed, so the
        // same seed and options give the same match.
        Core::RandomExtension stream(seed);
        Core::MatchRandom::Scope scope(stream);
        auto state = game->CreateLocalGameState(profile, game->SettingsCopy(), type, difficulty);
        if (turns > 0) state->GameInfo->MaxCountStep = turns;
        return state;
      }));
}

void GameFlow::Resume() {
  leftDue_ = false;
  timingStart_ = false;
  ++started_;
  if (metaLink_) metaLink_->ForgetMatch();
  game_->LoadConquestGame();
}

Quarn::Game::Ui::GameViewController* GameFlow::Screen() const {
  const EntryViews* wiring = CurrentEntryViews();
  if (wiring == nullptr) return nullptr;
  auto instance = views_->GetViewManager().Find(ViewType::Game_CoreGameScreen);
  return instance ? dynamic_cast<Quarn::Game::Ui::GameViewController*>(wiring->Adapter->ViewOf(instance)) : nullptr;
}

void GameFlow::OnState(CorePlayState state) {
  if (state == CorePlayState::PlaningPhase && timingStart_) {
    timingStart_ = false;
    startSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - startAt_).count();
    Core::Log::Debug("Match started in " + std::to_string(*startSeconds_) + " s");
  }
}

void GameFlow::OnViewEvent(ViewsEventType type, ViewType view) {
  if (type != ViewsEventType::OpenView) return;
  // The results screen counts the match as ended; its way back to base leads to the main menu.
  if (view == ViewType::Game_BattleResultsScreen) {
    if (!resultsShown_) ++ended_;
    resultsShown_ = true;
    return;
  }
  if (view == ViewType::Menu_MainMenuScreen) {
    resultsShown_ = false;
    if (!seenRank_) seenRank_ = std::make_unique<SeenRank>();
    AnnounceNewRank(*views_, *seenRank_);  // the rank-reached popup
    // A new player's first-time offer runs from their first main menu on the server's clock
    // (signed in: the offline game has no server time and no store).
    if (auto* offers = entry_.manager->Get<Core::Adapters::OffersAdapter>(); offers != nullptr && metaLink_ != nullptr && metaLink_->SignedIn()) {
      offers->StartFirstOfferOnce();
    }
    // A start that failed comes back to the main menu with a popup that says it could not be
    // made; what went wrong goes to the log for whoever looks into it.
    if (const auto& failure = game_->ExceptionOnLoading(); failure && failure != loggedFailure_) {
      loggedFailure_ = failure;
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        Core::Log::Debug(std::string("The match could not be made: ") + e.what());
      } catch (...) {
        Core::Log::Debug("The match could not be made");
      }
    }
    return;
  }
  // Every other view still to come closes itself on the next frame, as a player who read it
  // would close it.
  if (provider_ != nullptr && provider_->IsStandIn(view)) standInsToClose_.push_back(view);
}

void GameFlow::AfterFrame() {
  if (telemetry_) telemetry_->AfterFrame();
  if (pvp_) pvp_->AfterFrame(Screen());
  SyncLoginStatus();
  if (firstFightDue_) {
    if (metaLink_->SignedIn()) {
      firstFightDue_ = false;
      ++started_;
      startAt_ = std::chrono::steady_clock::now();
      timingStart_ = true;
      startSeconds_.reset();
      Core::Log::Debug("Starting the first fight");
      entry_.manager->Get<Core::Adapters::FTUE>()->Decide();
    } else if (std::chrono::steady_clock::now() - firstFightAsked_ > std::chrono::seconds(15)) {
      firstFightDue_ = false;
      Core::Log::Warn("Not signed in to the meta server: the first fight waits for a later start");
      ShowMainMenu();
    }
  }
  if (auto* screen = Screen(); screen != hookedScreen_) {
    hookedScreen_ = screen;
    if (screen != nullptr && screen->selectionController != nullptr) {
      taps_ = std::make_unique<TapChain>(*play_, [views = views_, engine = &engine_] {
        return views->IsShownLoading() || views->IsShownPopup() ||
               Quarn::Game::Interaction::PointerOverUiChecker::IsPointerOverUIObject(*engine);
      });
      // A tap on the tile the battle tutorial awaits lets its pointer go.
      taps_->OnTutorialTap = [tutorial = battleTutorial_.get()](const CommonsEntity::CoreGame::Tile& t) {
        tutorial->Controller.Blocker().CheckEqualsTileActionForTutor(t);
      };
      screen->selectionController->OnTap = [taps = taps_.get()](const CommonsEntity::CoreGame::Tile& t) { taps->OnTap(t); };
    }
  }
  auto toClose = std::move(standInsToClose_);
  standInsToClose_.clear();
  for (const ViewType view : toClose) {
    if (views_->IsShown(view)) views_->Hide(view);
  }
  if (leftDue_) {
    leftDue_ = false;
    // The results, the main menu's way (in-match menu, an aborted match) or a new start lead on
    // by themselves; a match left without any of them (the tech tree's leave button) returns
    // to the main menu.
    const bool ledOn = resultsShown_ || play_->Playing.Get() || views_->IsShownLoading() || views_->IsShown(ViewType::Menu_MainMenuScreen) ||
                       views_->IsShown(ViewType::Game_BattleResultsScreen) || views_->IsShown(ViewType::Game_RaidResultScreen);
    if (!ledOn) ShowMainMenu();
  }
}


// The PvP lobby and its invitations over the meta link (the meta server hands out the room
// server's address with each room); the menus' Lobby page, PvP button and room screens use it.
// A lobby that cannot be made leaves the game without PvP and says why.
void GameFlow::StartPvp(const std::string& caFile) {
  try {
    pvp_ = std::make_unique<PvpWiring>(PvpWiring::Services{metaLink_->MetaServer(), metaLink_->ServerClock(), *views_,
                                                           services_->toasts, services_->texts, services_->scheduler, *play_,
                                                           *entry_.manager, &Core::App::Instance().ApiHolder(), caFile});
    menuServices_.Pvp = &pvp_->Menu();
    menuServices_.StartQuickGame = [pvp = pvp_.get()](std::int32_t players) { pvp->StartQuickGame(players); };
  } catch (const std::exception& e) {
    Core::Log::Warn(std::string("No PvP: ") + e.what());
  }
}

}  // namespace Torvane::Apps::Game
