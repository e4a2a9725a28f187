#include "match_hud/actions/ActionsBarView.h"
#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"
#include "ScriptedPlayer.h"
#include "BotOrders.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>

#include <unistd.h>

#include "EntryWiring.h"
#include "ads_service/AdsApi.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game/GameFlow.h"
#include "game/GameMenuTutorial.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "game/GameMetaLink.h"
#include "game/StandInViews.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/CinematicCamera.h"
#include "app/App.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "menus/JourneyChapterContentView.h"
#include "menus/JourneyChapterView.h"
#include "menus/JourneyLevelView.h"
#include "menus/JourneyTemplates.h"
#include "menus/JourneyView.h"
#include "menus/MainMenuController.h"
#include "model/meta_types/Journey.h"
#include "model/meta_types/PlayerMeta.h"
#include "tutorial/ScenarioRecords.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseEventManager.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "match_client/CreateActions.h"
#include "match_client/ICorePlayController.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_hud/Footer.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/ActionsBarCityItemView.h"
#include "match_hud/actions/ActionsBarTileItemView.h"
#include "match_hud/actions/UnitBar.h"
#include "match_hud/PhaseViews.h"
#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeButtonView.h"
#include "match_hud/tech/TechTreeView.h"
#include "match_popups/FirstUnitSelectionPopup.h"
#include "match_popups/RewardedAdPopupView.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/MapData.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "model/state/unit/UnitRoundData.h"
#include "rules/technologies/TechnologyTable.h"
#include "rules/cities/CityPopulationExtension.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform_templates/TemplateStore.h"
#include "platform_render/Window.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/EventSystem.h"
#include "rules/ruins/ExploreRuinRules.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/generic/InfoPopupView.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game::Testing {

namespace {
using CommonsEntity::CoreGame::Tile;
using MatchClient::CorePlayState;
using Platform::Vector2;
using Platform::Vector3;
using Core::View::ViewType;

// Refusals that two players' simultaneous orders can cause and the player cannot foresee: a
// move onto a tile another player's unit took in the same planning phase. (intent type, a text
// the refusal's data holds; empty: any data)
struct AllowedRefusal {
  std::int32_t TypeIntent;
  const char* DataHolds;
};
// The views the game may still show as stand-ins (their templates are to come): none now.
// Any stand-in is a view the game opened without a template: a failure.
const std::set<ViewType> kStillToCome = {};

// The main menu's pages in the tour: each page's tab and the screenshot's name.
struct TourPage {
  const char* Tab;
  Core::Adapters::MenuScreen Screen;
  const char* Shot;
};
constexpr TourPage kTourPages[] = {{"ShopTab", Core::Adapters::MenuScreen::Shop, "shop"},
                                   {"DeckTab", Core::Adapters::MenuScreen::Deck, "deck"},
                                   {"LobbyTab", Core::Adapters::MenuScreen::Lobby, "lobby"},
                                   {"JourneyTab", Core::Adapters::MenuScreen::Journey, "journey"},
                                   {"LandTab", Core::Adapters::MenuScreen::Land, "lands"}};

// The buttons of the menus' road into a match.
constexpr const char* kSinglePlayerButton = "SinglePlayerButton";
constexpr const char* kPreferencesPlayButton = "PlayButton";
constexpr const char* kTribeSelectButton = "SelectButton";

constexpr AllowedRefusal kSimultaneousRaces[] = {
    {1, "NoExistPath"},  // a move whose path a unit of another player stepped into meanwhile
};

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A descendant of `root` (or itself) by its object's name, breadth first.
const Platform::SceneObject* FindNamed(const Platform::Transform& root, const std::string& name) {
  std::vector<const Platform::Transform*> queue{&root};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (queue[i]->Object().Name() == name) return &queue[i]->Object();
    for (const auto* child : queue[i]->Children()) queue.push_back(child);
  }
  return nullptr;
}

std::optional<Vector2> CentreOf(const Platform::SceneObject& object) {
  const auto* rect = object.GetComponent<Platform::UI::RectTransform>();
  std::array<Vector2, 4> corners;
  if (rect == nullptr || !object.ActiveInHierarchy() || !rect->ScreenCorners(corners)) return std::nullopt;
  return (corners[0] + corners[2]) * 0.5f;
}

// The client's copy of a tile as a line of a failure report: the city on it (its id, its owner
// and whether the user's city list holds it) or none, and whether the map lists a city site there.
std::string DescribeTile(const MatchClient::CorePlay& play, const Tile& tile) {
  namespace CG = CommonsEntity::CoreGame;
  const auto& state = *play.GameState;
  std::string text = "tile " + tile.ToString() + ": ";
  const auto city = CG::GameStateExtention::GetCityInTile(state, tile);
  if (city && city != CG::City::None()) {
    text += "city " + city->Id().ToString() + " of " + city->PlayerId.ToString() +
            (play.UserPlayer().Cities.ContainsKey(city->Id()) ? " (in the player's list)" : " (not in the player's list)");
  } else {
    text += "no city";
  }
  const auto& sites = state.Map->CityPositions;
  if (std::find(sites.begin(), sites.end(), tile) != sites.end()) text += ", a city site";
  return text;
}

}  // namespace

double Figures::Median() const { return Percentile(50); }

double Figures::Percentile(double p) const {
  if (FrameMs.empty()) return 0;
  std::vector<double> sorted = FrameMs;
  std::sort(sorted.begin(), sorted.end());
  const auto index = static_cast<std::size_t>(std::min<double>(static_cast<double>(sorted.size() - 1),
                                                               p / 100.0 * static_cast<double>(sorted.size() - 1) + 0.5));
  return sorted[index];
}

ScriptedPlayer::ScriptedPlayer(PlayerPlan plan) : plan_(std::move(plan)), random_(plan_.Seed) {
  // The log: every line still reaches the previous sink; errors and missing assets are kept.
  auto previous = std::make_shared<Platform::EngineLog::Sink>();
  *previous = Platform::EngineLog::SetSink([this, previous](Platform::LogType type, const std::string& message, const std::string& stack) {
    if (*previous) {
      (*previous)(type, message, stack);
    } else {
      std::cerr << "[" << Platform::LogTypeName(type) << "] " << message << "\n";
    }
    const bool error = type == Platform::LogType::Error || type == Platform::LogType::Exception || type == Platform::LogType::Assert;
    if (error || message.find("asset not found") != std::string::npos) {
      std::lock_guard lock(logMutex_);
      logFailures_.push_back(std::string(Platform::LogTypeName(type)) + " line in the log: " + message);
    }
  });
  restoreSink_ = [previous] { Platform::EngineLog::SetSink(*previous); };

  // What to tap, by the view that offers it; the first that acts takes the frame.
  menuTutorial_ = std::make_unique<MenuTutorialPlayer>([this](Vector2 at) { Tap(at); }, [this](const std::string& why) { Fail(why); });
  strategies_ = {
      // A running menu tutorial holds the screen under its tint: its stages come first.
      {"MenuTutorial", [this](GameFlow& f, Platform::Render::Window&) { return OnMenuTutorial(f); }},
      {"BattleTutorial", [this](GameFlow& f, Platform::Render::Window&) { return tutorial_.Act(f); }},
      {"OwnSteps", [this](GameFlow& f, Platform::Render::Window& w) { return plan_.OwnSteps && plan_.OwnSteps(*this, f, w); }},
      {"Popups", [this](GameFlow& f, Platform::Render::Window& w) { return OnPopup(f, w); }},
      {"Menus", [this](GameFlow& f, Platform::Render::Window& w) { return OnMenus(f, w); }},
      {"Game/BattleResultsScreen", [this](GameFlow& f, Platform::Render::Window& w) { return OnResultsScreen(f, w); }},
      {"Hud/PhaseButton", [this](GameFlow& f, Platform::Render::Window& w) { return OnPhaseButton(f, w); }},
      {"Map", [this](GameFlow& f, Platform::Render::Window& w) { return OnMap(f, w); }},
  };

  // A confirmation's action once, then (the card still open: short of coins) its close button.
  const auto act = [this](const char* action) {
    return popupPresses_ == 0 ? std::vector<std::string>{action, "CloseButton"} : std::vector<std::string>{"CloseButton"};
  };
  // The real popups the match opens, by what a player presses in each.
  popupButtons_ = {
      {ViewType::Popup_ContinueSavedGameDialogPopup,
       [this]() -> std::vector<std::string> {
         figures_.SawContinue = true;
         // Closed once first: with no menu behind it, the dialog must come back.
         if (figures_.Answered.count("Popup_ContinueSavedGameDialogPopup/CloseButton") == 0) return {"CloseButton"};
         return {plan_.ExpectResume ? "ContinueGameButton" : "NewGameButton"};
       }},
      {ViewType::Popup_ExploreRuinsRewardPopup, [] { return std::vector<std::string>{"CloseButton"}; }},
      // A journey level's information, opened by its button on the Journey page: play it.
      {ViewType::Popup_JourneyInfoPopup, [] { return std::vector<std::string>{"PlayButton"}; }},
      // The tour's harbour upgrade popup: closed (an upgrade would spend the tour's gold).
      {ViewType::Popup_HarbourAndShipUpgradePopup,
       [this] {
         harbourPopupSeen_ = true;
         return std::vector<std::string>{"CloseButton"};
       }},
      {ViewType::Popup_MeetEnemyBonusPopup, [] { return std::vector<std::string>{"CloseButton"}; }},
      {ViewType::Popup_PlayerEliminatedPopup, [] { return std::vector<std::string>{"CloseButton"}; }},
      {ViewType::Popup_InspirationPopup, [] { return std::vector<std::string>{"SingleCloseButton", "CloseButton"}; }},
      // The free unit once its countdown is over (or the advertisement's unit), then its claim.
      {ViewType::Popup_FirstUnitSelectionPopup, [this] { return OnFirstUnitChoice(); }},
      // The advertisement's waiting popup closes by itself; the ad closes once watched.
      {ViewType::Popup_WaitingPopup, [] { return std::vector<std::string>{}; }},
      {ViewType::Popup_RewardedAdPopup, [this] { return OnRewardedAd(); }},
      {ViewType::Popup_CityLevelUpPopup,
       [this] { return std::vector<std::string>{random_() % 2 == 0 ? "Left" : "Right"}; }},
      // The confirmations of the actions bar: act (the card asks the rules first; a refused
      // action leaves its button unclickable, then the card is closed).
      {ViewType::Popup_UnitDeployPopup, [act] { return act("ActionButton"); }},
      {ViewType::Popup_BuildingDeployPopup, [act] { return act("ActionButton"); }},
      {ViewType::Popup_HarvestPopup, [act] { return act("ActionButton"); }},
      {ViewType::Popup_TerraformingPopup, [act] { return act("ActionButton"); }},
      {ViewType::Popup_LayRoadPopup, [act] { return act("ActionButton"); }},
      {ViewType::Popup_DisassemblePopup, [act] { return act("DisassembleButton"); }},
      // A technology's card from the tech tree: research it once (research closes the card and
      // the tree), else (short of coins, or information only) back to the tree.
      {ViewType::Popup_TechnologyInfoPopup,
       [this] {
         return popupPresses_ == 0 ? std::vector<std::string>{"ActionButton", "MiddleBackButton", "BackButton"}
                                   : std::vector<std::string>{"MiddleBackButton", "BackButton"};
       }},
      // A pillaged city's reward: one of the three plain choices (drawn once per popup; each
      // asks the rules first), then its close button when the choice left it open.
      {ViewType::Popup_PillageBonusPopup,
       [this] {
         static const char* const kChoices[] = {"BattleBonusButton", "SummonTokenButton", "UnitsButton"};
         if (popupPresses_ > 0) return std::vector<std::string>{"CloseButton"};
         return std::vector<std::string>{kChoices[popupPick_ % 3], "CloseButton"};
       }},
      {ViewType::Popup_SelectChampionToSummonPopup, [] { return std::vector<std::string>{"CloseButton"}; }},
      // The welcome of a first start: its rate button asks for the rating and closes it.
      {ViewType::Popup_TutorialWelcomePopup, [] { return std::vector<std::string>{"ActionButton"}; }},
      // The tech tree (a card's research way, the footer's button): closed again.
      // The inspiration button once a run where the tree shows it; the leave button in the match
      // that is left through it.
      {ViewType::Popup_TechTreeView,
       [this] {
         if (leaving_ > 0) return std::vector<std::string>{"Settings"};
         if (!technologyTapped_) return std::vector<std::string>{};
         if (figures_.Answered.count("Popup_TechTreeView/Inspiration") == 0) return std::vector<std::string>{"Inspiration", "Close"};
         return std::vector<std::string>{"Close"};
       }},
      // The in-match menu (opened once a match from the HUD's menu button): back to the match.
      // The settings once a run (the settings screen is still to come: its stand-in closes).
      {ViewType::Popup_MenuPopup,
       [this] {
         if (figures_.Answered.count("Popup_MenuPopup/SettingsButton") == 0) return std::vector<std::string>{"SettingsButton", "BackButton"};
         return std::vector<std::string>{"BackButton"};
       }},
      // The settings screen over the match (from the in-match menu): back to the match.
      {ViewType::Menu_SettingsScreen, [] { return std::vector<std::string>{"BackButton"}; }},
      // The battle results: the score table, then on to the results screen.
      {ViewType::Game_BattleResultsTransitionScreen, [] { return std::vector<std::string>{"DoneButton"}; }},
  };
}

ScriptedPlayer::~ScriptedPlayer() {
  if (restoreSink_) restoreSink_();
}

void ScriptedPlayer::Fail(const std::string& why) {
  if (failures_.size() < 20) failures_.push_back(why);
  std::cerr << "play-test: FAIL: " << why << "\n";
}

void ScriptedPlayer::Tap(Vector2 at) {
  pending_.push_back([at](Platform::Render::Window& w) {
    w.PostPointerMove(at);
    w.PostButton(0, true, at);
  });
  pending_.push_back([at](Platform::Render::Window& w) { w.PostButton(0, false, at); });
}

void ScriptedPlayer::Drag(Vector2 from, Vector2 to) {
  pending_.push_back([from](Platform::Render::Window& w) {
    w.PostPointerMove(from);
    w.PostButton(0, true, from);
  });
  for (int i = 1; i <= 4; ++i) {
    const Vector2 at = from + (to - from) * (static_cast<float>(i) / 4.0f);
    pending_.push_back([at](Platform::Render::Window& w) { w.PostPointerMove(at); });
  }
  // Held still before the release, so the drag ends without a glide.
  for (int i = 0; i < 4; ++i) pending_.push_back([to](Platform::Render::Window& w) { w.PostPointerMove(to); });
  pending_.push_back([to](Platform::Render::Window& w) { w.PostButton(0, false, to); });
}

bool ScriptedPlayer::TapObject(const Platform::SceneObject& object) {
  const auto at = CentreOf(object);
  if (!at) return false;
  Tap(*at);
  return true;
}

std::optional<Vector2> ScriptedPlayer::ScreenOf(GameFlow& flow, const Tile& tile) const {
  auto* screen = flow.Screen();
  if (screen == nullptr || screen->cameraNavigation == nullptr || screen->mapRender == nullptr) return std::nullopt;
  const auto& dim = screen->mapRender->mapDimension;
  const auto camera = screen->cameraNavigation->CurrentCamera();
  // The centre of the tile's drawn top, or, where a raised tile in front hides it, another point
  // of its top that the map's tap finds it at; none when it is hidden whole.
  const Vector3 top = dim.GetTilePosition(tile.X, tile.Y);
  const float d = dim.PrefabSize * 0.35f;
  std::optional<Vector2> first;
  for (const Vector3 offset : {Vector3{0, 0, 0}, Vector3{0, 0, -d}, Vector3{0, 0, d}, Vector3{-d, 0, 0}, Vector3{d, 0, 0},
                               Vector3{-d, 0, -d}, Vector3{d, 0, -d}, Vector3{-d, 0, d}, Vector3{d, 0, d}}) {
    const auto p = camera.WorldToScreenPoint(top + offset);
    const Vector2 at{p.x, p.y};
    if (!first) first = at;
    if (screen->cameraNavigation->CalculateTileForPoint(at) == tile) return at;
  }
  // Off the screen the tap's tile is not known: the centre, for the camera to be brought to it.
  if (first && (first->x < 0 || first->y < 0 || first->x > 1280 || first->y > 720)) return first;
  return std::nullopt;
}

// An element of the interface takes a tap there (a city's indicator over the map selects its
// city), so the tap does not reach the tile under it.
bool ScriptedPlayer::OnInterface(GameFlow& flow, Vector2 at) const {
  auto* screen = flow.Screen();
  return screen != nullptr && screen->Host().System<Platform::UI::EventSystem>().RaycastTop(at) != nullptr;
}

// Inside the window and clear of the HUD's bars and its phase button.
bool ScriptedPlayer::Tappable(GameFlow& flow, Vector2 at) const {
  (void)flow;
  return at.x > 40 && at.x < 1280 - 230 && at.y > 170 && at.y < 720 - 110;
}

bool ScriptedPlayer::CameraStill(GameFlow& flow) {
  auto* screen = flow.Screen();
  if (screen == nullptr || screen->cameraNavigation == nullptr || screen->mapRender == nullptr) return true;
  const auto& navigation = *screen->cameraNavigation;
  const auto& dim = screen->mapRender->mapDimension;
  const auto camera = navigation.CurrentCamera();
  // Two far points of the map stand for the whole view: a glide, a zoom and a turn all move them.
  std::array<Vector2, 2> now{};
  const Tile ends[2] = {Tile(0, 0), Tile(std::max(dim.Width() - 1, 0), std::max(dim.Height() - 1, 0))};
  for (std::size_t i = 0; i < now.size(); ++i) {
    const auto p = camera.WorldToScreenPoint(dim.GetTilePosition(ends[i].X, ends[i].Y));
    now[i] = {p.x, p.y};
  }
  const bool animating = navigation.cinematic != nullptr && navigation.cinematic->IsAnimation();
  bool still = !animating && lastCameraPoints_.has_value();
  for (std::size_t i = 0; still && i < now.size(); ++i) {
    still = std::abs((*lastCameraPoints_)[i].x - now[i].x) < 0.25f && std::abs((*lastCameraPoints_)[i].y - now[i].y) < 0.25f;
  }
  lastCameraPoints_ = now;
  if (still || ++cameraWaits_ > 240) {
    if (!still) std::cerr << "play-test: the map's camera did not stand still in 240 frames; the step goes on\n";
    cameraWaits_ = 0;
    return true;
  }
  return false;
}

bool ScriptedPlayer::BringIntoView(GameFlow& flow, const Tile& tile) {
  const auto at = ScreenOf(flow, tile);
  if (!at) return false;
  if (Tappable(flow, *at)) return true;
  const Vector2 centre{520, 400};
  Vector2 shift = centre - *at;
  const float length = std::sqrt(shift.x * shift.x + shift.y * shift.y);
  if (length > 300) shift = shift * (300 / length);
  Drag(centre - shift * 0.5f, centre + shift * 0.5f);
  wait_ = 12;
  return false;
}

void ScriptedPlayer::Shot(Platform::Render::Window& window, const std::string& name) {
  if (plan_.Shots.empty()) return;
  std::filesystem::create_directories(plan_.Shots);
  if (!window.SaveScreenshot(plan_.Shots / (name + ".png"))) Fail("could not write the screenshot " + name);
}

void ScriptedPlayer::Watch(GameFlow& flow) {
  auto& play = flow.Play();
  const auto now = std::chrono::steady_clock::now();
  const bool inMatch = play.Playing.Get() && !play.Loading.Get() && play.GameState &&
                       static_cast<int>(play.State.Get()) >= static_cast<int>(CorePlayState::PlaningPhase);
  if (unmeasured_ > 0) {
    // The test's own work (making every template at once) is not the game standing still: its
    // frames move the stall clocks on as they go, so a slow machine does not fail the phase.
    --unmeasured_;
    lastChange_ += now - lastFrame_;
    lastInMatch_ += now - lastFrame_;
  } else if (inMatch && inMatch_) {
    const double ms = std::chrono::duration<double, std::milli>(now - lastFrame_).count();
    figures_.FrameMs.push_back(ms);
    if (ms > plan_.MaxFrameMs) {
      Fail("a frame took " + std::to_string(static_cast<int>(ms)) + " ms in state " + std::to_string(static_cast<int>(play.State.Get())) +
           " (turn " + std::to_string(play.TurnNumber.Get()) + ")");
    }
  }
  inMatch_ = inMatch;
  lastFrame_ = now;
  if (figures_.FrameMs.size() % 30 == 0) figures_.MaxResidentMiB = std::max(figures_.MaxResidentMiB, ResidentMiB());
  if (!figures_.StartSeconds && flow.LastStartSeconds()) figures_.StartSeconds = flow.LastStartSeconds();
  WatchFirstUnit(flow);

  if (play.Playing.Get() && !listening_ && play.CoreController) {
    listening_ = true;
    // The offline transport tells of every seat's refused intents, the bots' too: only the
    // player's own are judged; the others are counted and logged.
    play.CoreController->GetNotValidIntentResponse().AddListener([this, &play](const MatchClient::OnNotValidIntentResponse& r) {
      if (r.PlayerId != play.PlayerId.ToString()) {
        ++figures_.OthersRefusals;
        std::cerr << "play-test: a bot's intent of type " << r.TypeIntent << " was refused (" << r.Data << ")\n";
        return;
      }
      ++figures_.Refusals;
      for (const auto& allowed : kSimultaneousRaces) {
        if (allowed.TypeIntent == r.TypeIntent && r.Data.find(allowed.DataHolds) != std::string::npos) {
          std::cerr << "play-test: a simultaneous move was refused (" << r.Data << ")\n";
          return;
        }
      }
      Fail("the player's intent of type " + std::to_string(r.TypeIntent) + " was refused: " + r.Data + " (turn " +
           std::to_string(play.TurnNumber.Get()) + ")");
    });
  }
  if (!play.Playing.Get()) listening_ = false;
  // The match a journey level's button began must be that level's.
  if (journeyAwaitingMatch_ && play.Playing.Get() && play.GameState && play.GameState->GameInfo) {
    journeyAwaitingMatch_ = false;
    const auto* journey = flow.Adapters().Get<Core::Adapters::JourneyAdapter>();
    const std::string current =
        journey != nullptr ? CommonsEntity::MetaGame::Journey::GetKey(journey->currentChapterId, journey->currentLevelId) : std::string();
    if (play.GameState->GameInfo->TypeGame != CommonsEntity::CoreGame::Enums::GameTypeEnum::Journey || current != journeyLevel_) {
      Fail("the Journey page's button of " + journeyLevel_ + " began another match (" + current + ")");
    }
  }

  // A phase that does not end.
  const std::pair<int, int> phase{play.TurnNumber.Get(), static_cast<int>(play.State.Get())};
  if (phase != lastPhase_ || !play.Playing.Get()) {
    lastPhase_ = phase;
    lastChange_ = now;
  } else if (std::chrono::duration<double>(now - lastChange_).count() > plan_.StallSeconds) {
    // With what the phase sequencer waits for and what is on the screen.
    const auto waits = play.AnimationController ? static_cast<int>(play.AnimationController->AnimationRailsBarPhaseState.Get()) : -1;
    Fail("the phase " + std::to_string(phase.second) + " of turn " + std::to_string(phase.first) + " did not end in " +
         std::to_string(static_cast<int>(plan_.StallSeconds)) + " s (rails animation " + std::to_string(waits) + ", top view " +
         Core::View::ViewTypeName(flow.Views().GetTopView()) + ", turn " +
         (play.PhaseController && play.PhaseController->FinishedTurn.Get() ? "sent" : "not sent") + ", " +
         std::to_string(steps_.size()) + " steps left" +
         (steps_.empty() ? std::string() : ", next " + std::to_string(static_cast<int>(steps_.back().kind))) +
         (pending_.empty() ? std::string() : ", " + std::to_string(pending_.size()) + " inputs pending") + ")");
    done_ = true;
  }
  // Menus that lead nowhere: no match for three minutes (the start, the tour and the wait for
  // the last answers take well under one; a run with its own menu steps may allow more).
  if (play.Playing.Get() || play.Loading.Get() || flow.Views().IsShownLoading()) {
    lastInMatch_ = now;
  } else if (!done_ && std::chrono::duration<double>(now - lastInMatch_).count() > plan_.MenuStallSeconds) {
    Fail("no match for " + std::to_string(static_cast<int>(plan_.MenuStallSeconds)) + std::string(" s in the menus (main view ") + Core::View::ViewTypeName(flow.Views().GetMainView()) +
         ", top view " + Core::View::ViewTypeName(flow.Views().GetTopView()) + ")");
    done_ = true;
  }
  {
    std::lock_guard lock(logMutex_);
    for (auto& line : logFailures_) Fail(line);
    logFailures_.clear();
  }
}

void ScriptedPlayer::AfterFrame(GameFlow& flow, Platform::Render::Window& window) {
  Watch(flow);
  if (const EntryViews* entry = CurrentEntryViews(); entry != nullptr && entry->Provider != nullptr &&
                                                      entry->Provider->StandInsShown().size() != standIns_.size()) {
    standIns_.clear();
    for (const auto type : entry->Provider->StandInsShown()) {
      standIns_.emplace_back(Core::View::ViewTypeName(type));
      if (kStillToCome.count(type) == 0) Fail(std::string("the game opened ") + Core::View::ViewTypeName(type) + ", which has no template");
    }
  }
  if (done_) return;
  // The checked templates go on the frame after the one that made them, whatever else is on the
  // screen by then: the run ends with them.
  if (!checkedViews_.empty()) {
    const EntryViews* entry = CurrentEntryViews();
    for (auto* view : checkedViews_) {
      view->Unbind();
      entry->Pool->ReleaseView(*view);
    }
    checkedViews_.clear();
    done_ = true;
    return;
  }
  // In the match and its results: the menus' road is walked, not escaped from.
  const bool inMatch = flow.Play().Playing.Get() || flow.Views().IsShown(ViewType::Game_BattleResultsScreen);
  if (plan_.Escapes && (inMatch || escapeDown_)) {
    // Held one frame, then let go; pressed again after a few frames, whatever is on the screen,
    // but for every other popup, which is left to its close controls.
    const bool leftToItsControls = popupShown_ != ViewType::None && (popupPick_ >> 8) % 2 == 1;
    if (escapeDown_) {
      window.PostKey(Platform::KeyCode::Escape, false);
      escapeDown_ = false;
    } else if (--escapeIn_ <= 0 && !leftToItsControls) {
      window.PostKey(Platform::KeyCode::Escape, true);
      escapeDown_ = true;
      ++figures_.Escapes;
      escapeIn_ = 4 + static_cast<int>(random_() % 12);
    }
  }
  if (!pending_.empty()) {
    auto step = std::move(pending_.front());
    pending_.erase(pending_.begin());
    step(window);
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  for (auto& strategy : strategies_) {
    if (strategy.Act(flow, window)) return;
  }
}

// ---- popups

const Platform::SceneObject* ViewObject(GameFlow& flow, ViewType type) {
  const EntryViews* entry = CurrentEntryViews();
  if (entry == nullptr) return nullptr;
  auto instance = flow.Views().GetViewManager().Find(type);
  auto* view = instance ? entry->Adapter->ViewOf(instance) : nullptr;
  return view != nullptr ? &view->Object() : nullptr;
}

std::vector<std::string> ScriptedPlayer::OnTechTree(GameFlow& flow) {
  const EntryViews* entry = CurrentEntryViews();
  auto instance = flow.Views().GetViewManager().Find(ViewType::Popup_TechTreeView);
  auto* tree = instance && entry != nullptr ? dynamic_cast<Quarn::Game::Ui::TechTreeView*>(entry->Adapter->ViewOf(instance)) : nullptr;
  technologyTapped_ = true;
  if (tree == nullptr) return {};
  std::vector<const Platform::SceneObject*> open, towardRoads;
  // The roads and what leads to them, when the run lays a road.
  using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  std::vector<TechnologyEnum> roadsWay{TechnologyEnum::Roads};
  if (const auto& list = flow.Play().Settings().Core->TechnologySettingsList; list && plan_.ExpectRoad) {
    if (const auto* roads = list->Find(TechnologyEnum::Roads); roads != nullptr && *roads) {
      roadsWay.insert(roadsWay.end(), (*roads)->Parents.begin(), (*roads)->Parents.end());
    }
  }
  for (const auto* element : tree->Elements()) {
    if (element == nullptr || element->techInfoButton == nullptr) continue;
    if (element->Status() != CoreGameLogic::CoreRules::Technology::TechnologyStatus::Available ||
        element->BlockReason() != CoreGameLogic::CoreRules::Technology::ActionBlockReasonResearchTechnology::None) {
      continue;
    }
    const auto at = CentreOf(element->techInfoButton->Object());
    if (at && at->x > 20 && at->x < 1260 && at->y > 120 && at->y < 700) {
      open.push_back(&element->techInfoButton->Object());
      if (plan_.ExpectRoad && element->GetModel() &&
          std::find(roadsWay.begin(), roadsWay.end(), element->GetModel()->Id) != roadsWay.end()) {
        towardRoads.push_back(&element->techInfoButton->Object());
      }
    }
  }
  // Toward the roads only, while the run lays a road and they are still to come (the coins are
  // kept for them); likewise toward the tier-1 start technologies when the run presses the
  // inspiration button.
  if (plan_.ExpectRoad && !roadsKnown_) open = towardRoads;
  // The technologies the bot researches this turn, when it plans for the player.
  if (!botResearch_.empty()) {
    std::vector<const Platform::SceneObject*> wanted;
    for (const auto* element : tree->Elements()) {
      if (element == nullptr || element->techInfoButton == nullptr || !element->GetModel()) continue;
      if (std::find(botResearch_.begin(), botResearch_.end(), element->GetModel()->Id) == botResearch_.end()) continue;
      if (std::find(open.begin(), open.end(), &element->techInfoButton->Object()) != open.end()) wanted.push_back(&element->techInfoButton->Object());
    }
    open = wanted;
    if (!open.empty()) ++figures_.BotOrdersTaken;
  }
  // Once the tier-1 technologies are known, the tree is left to its inspiration button (a
  // research would close the tree before the button is pressed).
  if (plan_.ExpectInspiration && tierOneKnown_ && figures_.Answered.count("Popup_TechTreeView/Inspiration") == 0) return {};
  if (plan_.ExpectInspiration && !tierOneKnown_) {
    const auto tierOne = TierOneStartTechnologies(flow.Play());
    open.clear();
    std::optional<Vector2> away;  // one that the tree must be dragged to, when none is in view
    for (const auto* element : tree->Elements()) {
      if (element == nullptr || element->techInfoButton == nullptr || !element->GetModel()) continue;
      if (std::find(tierOne.begin(), tierOne.end(), element->GetModel()->Id) == tierOne.end()) continue;
      if (element->Status() != CoreGameLogic::CoreRules::Technology::TechnologyStatus::Available) continue;
      const auto at = CentreOf(element->techInfoButton->Object());
      if (!at) continue;
      if (at->x > 20 && at->x < 1260 && at->y > 120 && at->y < 700) {
        open.push_back(&element->techInfoButton->Object());
      } else if (!away) {
        away = at;
      }
    }
    // The tree is a pinch-and-drag area: dragged until the technology is in view, then tapped.
    if (open.empty() && away && treeDrags_ < 8) {
      ++treeDrags_;
      const Vector2 centre{640, 400};
      Vector2 shift = centre - *away;
      const float length = std::sqrt(shift.x * shift.x + shift.y * shift.y);
      if (length > 250) shift = shift * (250 / length);
      Drag(centre - shift * 0.5f, centre + shift * 0.5f);
      technologyTapped_ = false;
      wait_ = 8;
      return {};
    }
    treeDrags_ = 0;
  }
  if (!open.empty() && TapObject(*open[random_() % open.size()])) {
    ++figures_.TechnologiesLookedAt;
    wait_ = 10;
  }
  return {};
}

int ScriptedPlayer::TapWhenStill(const Platform::SceneObject& object) {
  const auto at = CentreOf(object);
  if (!at || at->x < 0 || at->x > 1280 || at->y < 0 || at->y > 720) return -1;
  const bool still = lastButtonAt_ && std::abs(lastButtonAt_->x - at->x) < 0.5f && std::abs(lastButtonAt_->y - at->y) < 0.5f;
  lastButtonAt_ = at;
  if (!still) return 0;
  lastButtonAt_.reset();
  Tap(*at);
  return 1;
}

bool ScriptedPlayer::PressButton(GameFlow& flow, ViewType type, const std::vector<std::string>& names) {
  const auto* root = ViewObject(flow, type);
  if (root == nullptr) return false;
  for (const auto& name : names) {
    // A name may be a path ("OpponentsContainer/Next"): each part found under the one before.
    const Platform::SceneObject* object = root;
    for (std::size_t from = 0; object != nullptr && from <= name.size();) {
      const auto slash = std::min(name.find('/', from), name.size());
      object = FindNamed(object->GetTransform(), name.substr(from, slash - from));
      from = slash + 1;
    }
    // A button or a toggle (the navigation bar's tabs).
    const auto* button = object != nullptr ? object->GetComponent<Platform::UI::Selectable>() : nullptr;
    if (button == nullptr || !button->IsInteractable()) continue;
    const auto at = CentreOf(*object);
    if (!at) continue;
    // Pressed once it stands where it stood a frame ago (the popups scale in).
    const bool still = lastButtonAt_ && std::abs(lastButtonAt_->x - at->x) < 0.5f && std::abs(lastButtonAt_->y - at->y) < 0.5f;
    lastButtonAt_ = at;
    if (!still) return true;
    lastButtonAt_.reset();
    Tap(*at);
    ++figures_.Answered[std::string(Core::View::ViewTypeName(type)) + "/" + name];
    if (type == ViewType::Popup_TechnologyInfoPopup && name == "ActionButton") ++figures_.Researches;
    if (type == ViewType::Popup_FirstUnitSelectionPopup && name == "ClaimButton" && !firstUnitClaimed_) {
      firstUnitClaimed_ = firstUnitChoice_;
      firstUnitFrames_ = 0;
    }
    if (type == ViewType::Popup_TechTreeView && name == "Inspiration") {
      std::cerr << "play-test: the inspiration button pressed in turn " << flow.Play().TurnNumber.Get() + 1 << "\n";
    }
    if (type == ViewType::Popup_LayRoadPopup && name == "ActionButton" && roadTile_) {
      // Laid on the client's map once the press has gone through.
      pending_.push_back([this, &flow, tile = *roadTile_](Platform::Render::Window&) {
        const auto& map = flow.Play().MapData();
        if (map && map->MapCells.Get(tile)->HaveRoad) {
          ++figures_.Roads;
          roadLaid_ = true;
        }
      });
      roadTile_.reset();
    }
    return true;
  }
  return false;
}

void ScriptedPlayer::AfterMatchEnded() {
  shotStart_ = shotMiddle_ = shotResults_ = shotBattle_ = shotTechTree_ = zoomed_ = menuOpened_ = roadLaid_ = roadsKnown_ =
      tierOneKnown_ = false;
  zoomFrames_ = startFrames_ = battleFrames_ = 0;
  plannedTurn_ = -1;
}

std::vector<std::string> ScriptedPlayer::OnFirstUnitChoice() {
  const EntryViews* entry = CurrentEntryViews();
  auto* popup = entry != nullptr ? dynamic_cast<Quarn::View::Popups::FirstUnitSelectionPopup*>(entry->Adapter->GetTopView()) : nullptr;
  if (popup != nullptr && popup->Model()) {
    const auto& at = popup->Model()->PopupParameter;
    firstUnitChoice_ = {popup->SelectedStartType(), CommonsEntity::CoreGame::Tile(at.x, at.y)};
  }
  adShownAt_.reset();
  // The claim shows once a unit is chosen; the watch button goes with its press.
  if (plan_.WatchFirstUnitAd) return {"ClaimButton", "WatchButton"};
  return {"ClaimButton", "FreeButton"};
}

std::vector<std::string> ScriptedPlayer::OnRewardedAd() {
  const EntryViews* entry = CurrentEntryViews();
  auto* ad = entry != nullptr ? dynamic_cast<Quarn::View::Popups::RewardedAdPopupView*>(entry->Adapter->GetTopView()) : nullptr;
  const auto now = std::chrono::steady_clock::now();
  if (!adShownAt_) adShownAt_ = now;
  if (ad != nullptr && ad->countdownText != nullptr && ad->countdownText->Text() == "0") {
    if (ad->Model()) figures_.FirstUnitAdSeconds = ad->Model()->CountdownSeconds;
    return {"CloseButton"};
  }
  // Held open while it counts down (a minute at most), as a player waits for the reward.
  if (now - *adShownAt_ < std::chrono::seconds(60)) popupFrames_ = 3;
  return {};
}

void ScriptedPlayer::WatchFirstUnit(GameFlow& flow) {
  if (!firstUnitClaimed_ || !figures_.FirstUnit.empty()) return;
  auto& play = flow.Play();
  if (!play.Playing.Get() || !play.GameState) return;
  const auto [type, tile] = *firstUnitClaimed_;
  const std::string what = std::string(Common::IO::Serialize::EnumName(type)) + " at " + std::to_string(tile.X) + "," + std::to_string(tile.Y);
  for (const auto& [id, unit] : play.UserPlayer().Units) {
    if (unit->UnitType != type || unit->Position != tile) continue;
    figures_.FirstUnit = what;
    const auto* ads = Core::App::Get<Api::AdsApi>();
    if (ads != nullptr && ads->Service() != nullptr) {
      figures_.FirstUnitAdProof = ads->Service()->CompletedViewProof(Quarn::View::Popups::FirstUnitSelectionPopup::AdsPlacementId);
    }
    std::cout << "play-test: the first unit claimed: the " << what
              << (figures_.FirstUnitAdSeconds > 0 ? ", for a rewarded ad of " + std::to_string(figures_.FirstUnitAdSeconds) + " s watched" : "")
              << " (turn " << play.TurnNumber.Get() << ")\n";
    return;
  }
  if (++firstUnitFrames_ > 600) {
    Fail("the first unit claimed, a " + what + ", does not stand there");
    firstUnitClaimed_.reset();
  }
}

bool ScriptedPlayer::OnPopup(GameFlow& flow, Platform::Render::Window& window) {
  auto& views = flow.Views();
  // The welcome of a first start stands on the toast layer, over everything else.
  const bool welcome = views.IsShown(ViewType::Popup_TutorialWelcomePopup);
  if (!views.IsShownPopup() && !welcome) {
    popupFrames_ = popupPresses_ = 0;
    popupShown_ = ViewType::None;
    return false;
  }
  ViewType top = welcome ? ViewType::Popup_TutorialWelcomePopup : views.GetTopView();
  // The top bar and the footer come over a menu screen shown over the match (the settings from
  // the in-match menu): the screen is what is answered.
  if ((top == ViewType::Common_FooterScreen || top == ViewType::Common_TopBarScreen) && views.IsShown(ViewType::Menu_SettingsScreen)) {
    top = ViewType::Menu_SettingsScreen;
  }
  if (top != popupShown_) {
    popupShown_ = top;
    popupFrames_ = popupPresses_ = 0;
    popupPick_ = random_();
    lastButtonAt_.reset();
  }
  ++popupFrames_;
  // The new-turn banner closes itself.
  if (top == ViewType::Popup_NewTurnPopup && popupFrames_ < 600) return true;
  if (const auto it = popupButtons_.find(top); it != popupButtons_.end()) {
    if (top == ViewType::Game_BattleResultsTransitionScreen && !shotResults_ && popupFrames_ >= 30) {
      shotResults_ = true;
      Shot(window, "play-results");
    }
    if (top == ViewType::Popup_TechTreeView && !shotTechTree_ && popupFrames_ >= 10) {
      shotTechTree_ = true;
      Shot(window, "play-tech-tree");
    }
    if (top == ViewType::Popup_TechTreeView && !technologyTapped_ && leaving_ == 0 && popupFrames_ >= 10) {
      OnTechTree(flow);
      return true;
    }
    if (popupFrames_ >= 3 && (top != ViewType::Game_BattleResultsTransitionScreen || shotResults_)) {
      const auto pending = pending_.size();
      std::vector<std::string> names = it->second();
      if (plan_.Escapes && popupPresses_ == 0 && leaving_ == 0 && top != ViewType::Popup_MenuPopup) {
        // Closed first wherever the popup has a close control; what has none is answered (the
        // in-match menu's own answers are its settings and its way back).
        names.insert(names.begin(), {"CloseButton", "BackButton", "MiddleBackButton", "SingleCloseButton", "Close"});
      }
      if (PressButton(flow, top, names) && pending_.size() != pending) {
        // A press that leaves the popup open (the next reward of a city's levels, a countdown)
        // is answered again; a popup that never goes fails below.
        ++popupPresses_;
        popupFrames_ = popupPresses_ < 8 ? 3 : popupFrames_;
        wait_ = 10;
      }
    }
    if (popupFrames_ >= 240) {
      Fail("the popup " + std::string(Core::View::ViewTypeName(top)) + " did not close when its buttons were pressed");
      done_ = true;
    }
    return true;
  }
  const EntryViews* entry = CurrentEntryViews();
  auto* popup = entry != nullptr ? dynamic_cast<Common::Quarn::Generic::InfoPopupView*>(entry->Adapter->GetTopView()) : nullptr;
  if (popup != nullptr && popup->Model() && popupFrames_ >= 3) {
    const auto& data = *popup->Model();
    if (flow.Play().State.Get() == CorePlayState::GapPhase && data.Buttons.Count() == 2) {
      // The gap's "units can still shoot" notice: end the gap all the same.
      if (TapObject(popup->Buttons->Views()[1].second->Button->Object())) {
        wait_ = 10;
        return true;
      }
    }
  }
  if (popupFrames_ == 240) {
    Fail("a popup nobody expected stayed open: view " + std::string(Core::View::ViewTypeName(top)) +
         (popup != nullptr && popup->Model() ? " \"" + popup->Model()->Title + "\"" : std::string()));
  }
  return true;
}

// ---- every template in the running game

void ScriptedPlayer::CheckTemplates() {
  const EntryViews* entry = CurrentEntryViews();
  if (entry == nullptr || entry->Pool == nullptr) {
    Fail("no view pool to check the templates with");
    return;
  }
  Platform::Templates::TemplateStore store;
  const auto root = Platform::Resources::Root();
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root / "Templates/UI")) {
    if (file.path().extension() != ".json") continue;
    names.push_back(std::filesystem::relative(file.path(), root).replace_extension().generic_string());
  }
  std::sort(names.begin(), names.end());
  const auto began = std::chrono::steady_clock::now();
  std::cerr << "play-test: the template check starts "
            << std::chrono::duration<double>(began - lastChange_).count() << " s into the phase\n";
  for (const auto& name : names) {
    Common::Quarn::Bind::BindableMono<>* view = nullptr;
    try {
      view = &entry->Pool->ObtainView(store.Load(name), nullptr, nullptr, false, true);
      std::vector<std::string> missing;
      view->MissingReferences(missing);
      if (!missing.empty()) Fail(name + ": the link " + missing.front() + " is empty");
      // The match screen's pieces are bound by the match screen the match shows.
      if (name.rfind("Templates/UI/Game/", 0) != 0) view->BindRaw(view->SampleModel());
      checkedViews_.push_back(view);
      ++figures_.TemplatesChecked;
    } catch (const std::exception& e) {
      Fail(name + ": " + e.what());
      if (view != nullptr) checkedViews_.push_back(view);
    }
  }
  std::cerr << "play-test: " << figures_.TemplatesChecked << " templates made and bound in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() << " s\n";
}

// ---- the menus: the intro, the main menu's lands page, the game preferences, the tribes

bool ScriptedPlayer::OnMenus(GameFlow& flow, Platform::Render::Window& window) {
  auto& views = flow.Views();
  if (flow.Play().Playing.Get() || views.IsShownLoading()) return false;
  if (views.IsShown(ViewType::Menu_IntroScreen)) {
    // Looked at once it has come in.
    if (++introFrames_ < 30) return true;
    if (!shotIntro_) {
      shotIntro_ = true;
      Shot(window, "play-intro");
    }
    PressButton(flow, ViewType::Menu_IntroScreen, {"StartButton"});
    return true;
  }
  if (views.IsShown(ViewType::Menu_SettingsScreen) && views.GetMainView() == ViewType::Menu_SettingsScreen) {
    // The tour's settings: a screenshot, the language switched to Spanish (the texts follow) and
    // back, then the footer's back to the main menu.
    auto* locale = Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>();
    if (++settingsFrames_ < 30) return true;
    const std::string key = "Menu_SettingsScreen/Language/Button";
    const int switched = figures_.Answered[key];
    if (settingsFrames_ == 30) Shot(window, "road-settings");
    if (switched == 0 || (switched == 1 && locale != nullptr && locale->LangCurrent == "ES" && settingsFrames_ > 60)) {
      if (switched == 1 && settingsFrames_ == 61) Shot(window, "road-settings-es");
      if (switched == 0 || settingsFrames_ > 61) PressButton(flow, ViewType::Menu_SettingsScreen, {"Language/Button"});
      return true;
    }
    if (switched == 1 && (locale == nullptr || locale->LangCurrent != "ES") && settingsFrames_ > 200) {
      Fail("the settings' language button did not switch the game to Spanish");
      done_ = true;
      return true;
    }
    if (switched >= 2) {
      if (locale != nullptr && locale->LangCurrent != "EN") {
        if (settingsFrames_ > 400) {
          Fail("the settings' language button did not switch the game back to English");
          done_ = true;
        }
        return true;
      }
      settingsToured_ = true;
      PressButton(flow, ViewType::Common_FooterScreen, {"BackButton"});
    }
    return true;
  }
  settingsFrames_ = 0;
  if (views.IsShown(ViewType::Menu_LeaderboardsScreen)) {
    // The tour's leaderboards: a screenshot once the board has come, then the footer's back.
    if (++leaderboardsFrames_ == 60) Shot(window, "road-leaderboards");
    if (leaderboardsFrames_ > 60) {
      leaderboardsToured_ = true;
      PressButton(flow, ViewType::Common_FooterScreen, {"BackButton"});
    }
    return true;
  }
  leaderboardsFrames_ = 0;
  if (views.IsShown(ViewType::Menu_HarbourAndShipUpgradeScreen)) {
    // The tour's harbour and ship: a screenshot, the harbour's upgrade popup (the popups' answers
    // close it), then the footer's back to the Lands page.
    if (++harbourFrames_ == 30) Shot(window, "road-harbour");
    if (harbourFrames_ <= 30) return true;
    if (!harbourPopupSeen_ && harbourFrames_ <= 200) {
      PressButton(flow, ViewType::Menu_HarbourAndShipUpgradeScreen, {"Harbour/UpgradeButton"});
    } else {
      if (!harbourPopupSeen_) Fail("the harbour's upgrade button did not open its popup");
      harbourToured_ = true;
      PressButton(flow, ViewType::Common_FooterScreen, {"BackButton"});
    }
    return true;
  }
  if (views.IsShown(ViewType::Menu_TribeSelectionScreen)) {
    // The tour's tribes: a screenshot, the player's tribe selected (the server keeps it), then
    // the footer's back to the game preferences.
    if (++tribeFrames_ == 30) Shot(window, "road-tribe-selection");
    if (tribeFrames_ <= 30) return true;
    // "Select" where it can be pressed (the player's own tribe shows "Selected" instead).
    if (figures_.Answered.count("Menu_TribeSelectionScreen/SelectButton") == 0 && tribeFrames_ <= 90) {
      PressButton(flow, ViewType::Menu_TribeSelectionScreen, {kTribeSelectButton});
    } else if (tribeFrames_ > 90) {
      tribeToured_ = true;
      PressButton(flow, ViewType::Common_FooterScreen, {"BackButton"});
    }
    return true;
  }
  tribeFrames_ = 0;
  if (views.IsShown(ViewType::Menu_GamePreferencesScreen)) {
    // The run's opponents and difficulty through the selectors' arrows (each showing starts on
    // the first page: one opponent, easy), then play.
    if (++prefsFrames_ < 20) return true;
    using Difficulty = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
    const auto d = flow.Options().Difficulty;
    const int difficultyPage = d == Difficulty::Medium ? 1 : d == Difficulty::Harder || d == Difficulty::Hard ? 2 : d == Difficulty::VeryHard ? 3 : 0;
    const int opponentsPage = std::clamp(flow.Options().Bots, 1, 3) - 1;
    const auto press = [&](const char* name, int& done) {
      const std::string key = std::string("Menu_GamePreferencesScreen/") + name;
      const int before = figures_.Answered[key];
      PressButton(flow, ViewType::Menu_GamePreferencesScreen, {name});
      if (figures_.Answered[key] > before) {
        ++done;
        wait_ = 15;  // the selector slides to its page
      }
    };
    if (plan_.ExpectResume && !resumePressed_) {
      // The stored match is offered by the load button: resumed.
      const int before = figures_.Answered["Menu_GamePreferencesScreen/LoadGameButton"];
      if (PressButton(flow, ViewType::Menu_GamePreferencesScreen, {"LoadGameButton"})) figures_.SawContinue = true;
      if (figures_.Answered["Menu_GamePreferencesScreen/LoadGameButton"] > before) resumePressed_ = true;
      if (prefsFrames_ > 200 && !figures_.SawContinue) {
        Fail("the game preferences did not offer the stored match");
        done_ = true;
      }
    } else if (prefsOpponents_ < opponentsPage) {
      press("OpponentsContainer/Next", prefsOpponents_);
    } else if (prefsDifficulty_ < difficultyPage) {
      press("DifficultyContainer/Next", prefsDifficulty_);
    } else if (plan_.Tour && !tribeToured_) {
      PressButton(flow, ViewType::Menu_GamePreferencesScreen, {"TribeButton"});
    } else {
      if (!shotPreferences_) {
        shotPreferences_ = true;
        Shot(window, "road-game-preferences");
      }
      PressButton(flow, ViewType::Menu_GamePreferencesScreen, {kPreferencesPlayButton});
    }
    return true;
  }
  prefsFrames_ = prefsOpponents_ = prefsDifficulty_ = 0;
  if (!views.IsShown(ViewType::Menu_MainMenuScreen) || views.GetMainView() != ViewType::Menu_MainMenuScreen) {
    menuFrames_ = 0;
    return false;
  }
  if (++menuFrames_ == 30) Shot(window, "play-main-menu");
  if (menuFrames_ < 30) return true;
  auto* menu = flow.Adapters().Get<Core::Adapters::Menu>();
  if (plan_.Tour && menu != nullptr && tourStep_ < static_cast<int>(std::size(kTourPages))) {
    // Each page through its tab, with a screenshot once it has slid in.
    const auto& page = kTourPages[tourStep_];
    if (menu->CurrentMenuScreen.Get() != page.Screen) {
      PressButton(flow, ViewType::Menu_MainMenuScreen, {page.Tab});
      tourFrames_ = 0;
      return true;
    }
    if (++tourFrames_ >= 40) {
      Shot(window, std::string("road-page-") + page.Shot);
      ++tourStep_;
      tourFrames_ = 0;
    }
    return true;
  }
  if (plan_.Tour && !settingsToured_) {
    // The settings from the top bar.
    PressButton(flow, ViewType::Common_TopBarScreen, {"SettingsButton"});
    return true;
  }
  if (plan_.Tour && !leaderboardsToured_) {
    // The leaderboards from the top bar.
    PressButton(flow, ViewType::Common_TopBarScreen, {"LeaderboardsButton"});
    return true;
  }
  if (plan_.Tour && !harbourToured_) {
    // The harbour and ship from the Lands page's button; a game that leaves it out skips it.
    if (menu != nullptr && menu->CurrentMenuScreen.Get() != Core::Adapters::MenuScreen::Land) {
      PressButton(flow, ViewType::Menu_MainMenuScreen, {"LandTab"});
      return true;
    }
    if (!PressButton(flow, ViewType::Menu_MainMenuScreen, {"HarbourButton"})) harbourToured_ = true;
    wait_ = 5;
    return true;
  }
  if (OnJourneyPage(flow, window)) return true;
  if (leaving_ > 0) {
    // The match left through the tech tree came back to the main menu: the run ends.
    if (figures_.Answered.count("Popup_TechTreeView/Settings") != 0) figures_.LeftThroughTechTree = true;
    done_ = true;
    return true;
  }
  const bool leave = matchesEnded_ >= plan_.Matches && plan_.LeaveThroughTechTree;
  if (matchesEnded_ >= plan_.Matches && !leave) {
    // Answers still due hold the end; then the player leaves the game.
    if (plan_.HoldQuit && plan_.HoldQuit()) return false;
    done_ = true;
    return true;
  }
  // To the lands page, then its single-player button.
  if (menu != nullptr && menu->CurrentMenuScreen.Get() != Core::Adapters::MenuScreen::Land) {
    PressButton(flow, ViewType::Menu_MainMenuScreen, {"LandTab"});
    return true;
  }
  const int before = figures_.Answered[std::string("Menu_MainMenuScreen/") + kSinglePlayerButton];
  if (PressButton(flow, ViewType::Menu_MainMenuScreen, {kSinglePlayerButton}) &&
      figures_.Answered[std::string("Menu_MainMenuScreen/") + kSinglePlayerButton] > before && leave) {
    leaving_ = 1;
  }
  wait_ = 5;
  return true;
}

// ---- the Journey page: the first fight's chapter, level after level

void ScriptedPlayer::AskServerWhetherPassed(GameFlow& flow, const std::string& chapterId, const std::string& levelId) {
  auto answer = std::make_shared<std::optional<bool>>();
  journeyServerPassed_ = answer;
  auto* link = flow.MetaLink();
  if (link == nullptr || !link->SignedIn()) {
    *answer = false;
    Fail("the journey needs the game signed in to a meta server");
    return;
  }
  namespace W = Api::Wire;
  link->MetaServer().SyncPlayerMeta(
      std::make_shared<W::GetPlayerMetaDataRequest>(),
      [answer, chapterId, levelId](const std::shared_ptr<W::GetPlayerMetaDataResponse>& reply) {
        *answer = reply && reply->MetaData && reply->MetaData->Journey && reply->MetaData->Journey->GetLevelResult(chapterId, levelId)->Passed;
      },
      [this, answer](const Api::ServerError& error) {
        *answer = false;
        Fail("the meta server did not give the stored profile: " + error.ToString());
      });
}

bool ScriptedPlayer::OnMenuTutorial(GameFlow& flow) {
  const bool acted = menuTutorial_->Act(flow);
  figures_.MenuTutorialFinished = menuTutorial_->Finished();
  if (acted || !plan_.ExpectMenuTutorial || figures_.MenuTutorialFinished.empty()) return acted;
  auto* tutorial = flow.MenuTutorial();
  if (tutorial != nullptr && tutorial->Adapter().IsRunTutorFlow()) return false;  // waiting for a view
  if (!menuTutorialServer_) {
    // Every flow followed: what the server holds is asked once.
    namespace W = Api::Wire;
    menuTutorialServer_ = std::make_shared<std::optional<std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType>>>();
    auto* link = flow.MetaLink();
    if (link == nullptr || !link->SignedIn()) {
      Fail("the menu tutorial's check needs the game signed in to a meta server");
      *menuTutorialServer_ = std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType>{};
      return false;
    }
    link->MetaServer().SyncPlayerMeta(
        std::make_shared<W::GetPlayerMetaDataRequest>(),
        [answer = menuTutorialServer_](const std::shared_ptr<W::GetPlayerMetaDataResponse>& reply) {
          std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType> done;
          if (reply && reply->MetaData) {
            for (int i = 0; i < static_cast<int>(reply->MetaData->CompletedTutorial.Count()); ++i) done.push_back(reply->MetaData->CompletedTutorial[i]);
          }
          *answer = done;
        },
        [this, answer = menuTutorialServer_](const Api::ServerError& error) {
          *answer = std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType>{};
          Fail("the meta server did not give the stored profile: " + error.ToString());
        });
  }
  if (!menuTutorialServer_->has_value()) return true;  // the answer is due
  figures_.MenuTutorialOnServer = **menuTutorialServer_;
  return false;
}

bool ScriptedPlayer::OnJourneyPage(GameFlow& flow, Platform::Render::Window& window) {
  if (journeyDone_ || plan_.JourneyLevels <= 0) return false;
  auto* ftue = flow.Adapters().Get<Core::Adapters::FTUE>();
  auto* menu = flow.Adapters().Get<Core::Adapters::Menu>();
  auto* profile = flow.Adapters().Get<Core::Adapters::Profile>();
  if (ftue == nullptr || menu == nullptr || profile == nullptr) {
    Fail("the game has no journey (no first-time flow, menu or profile)");
    done_ = true;
    return true;
  }
  if (journeyAwaitingMatch_) {
    // The level's button was tapped: its match must begin (the loading screen comes first).
    if (++journeyAwaitFrames_ > 600) {
      Fail("the Journey page's button of " + journeyLevel_ + " did not begin a match");
      done_ = true;
    }
    return true;
  }
  // The first fight's chapter, its levels in order: the next one to look at follows the first
  // fight and the levels started here.
  const std::string& chapterId = ftue->FirstFightChapterId;
  const std::vector<std::string>* levels = nullptr;
  for (const auto& chapter : Quarn::View::Menus::JourneyTemplates::Chapters()) {
    if (chapter.Id == chapterId) levels = &chapter.Levels;
  }
  std::size_t next = 0;  // 0: the first fight's level is not in the chapter
  for (std::size_t i = 0; levels != nullptr && i < levels->size(); ++i) {
    if ((*levels)[i] == ftue->FirstFightLevelId) next = i + 1 + static_cast<std::size_t>(journeyStarts_);
  }
  if (levels == nullptr || next == 0 || next >= levels->size()) {
    Fail("the journey's chapter " + chapterId + " has no level " + std::to_string(journeyStarts_ + 2));
    done_ = true;
    return true;
  }
  const std::string& before = (*levels)[next - 1];
  const std::string& levelId = (*levels)[next];
  const std::string key = CommonsEntity::MetaGame::Journey::GetKey(chapterId, levelId);
  // The page through its tab.
  if (menu->CurrentMenuScreen.Get() != Core::Adapters::MenuScreen::Journey) {
    journeyFrames_ = 0;
    PressButton(flow, ViewType::Menu_MainMenuScreen, {"JourneyTab"});
    return true;
  }
  if (++journeyFrames_ < 40) return true;  // the page slides in
  // What the meta server holds of the level before, asked once a visit.
  if (!journeyAsked_) {
    journeyAsked_ = true;
    AskServerWhetherPassed(flow, chapterId, before);
  }
  const EntryViews* entry = CurrentEntryViews();
  const auto instance = flow.Views().GetViewManager().Find(ViewType::Menu_MainMenuScreen);
  auto* main = entry != nullptr && instance ? dynamic_cast<Quarn::View::MainMenuController*>(entry->Adapter->ViewOf(instance)) : nullptr;
  const Quarn::View::Menu::Journey::JourneyLevelView *shownBefore = nullptr, *shown = nullptr;
  if (main != nullptr && main->journeyView != nullptr && main->journeyView->scrollView != nullptr) {
    for (const auto& [data, panel] : main->journeyView->scrollView->Views()) {
      if (data->TemplateName != chapterId || panel->chapterContent == nullptr) continue;
      for (const auto* level : panel->chapterContent->levels) {
        if (level != nullptr && level->levelId == before) shownBefore = level;
        if (level != nullptr && level->levelId == levelId) shown = level;
      }
    }
  }
  if (shownBefore == nullptr || shown == nullptr || shown->button == nullptr) {
    Fail("the Journey page does not show the levels " + before + " and " + levelId + " of " + chapterId);
    done_ = true;
    return true;
  }
  // The level before won (the game's copy of the profile is the server's answer to its end, and
  // the server itself holds it passed); the level open, not locked.
  const bool wonHere = profile->Journey->GetLevelResult(chapterId, before)->Passed;
  const bool open = shown->available && shown->blockedBackground != nullptr && !shown->blockedBackground->Object().ActiveSelf() &&
                    shown->button->IsInteractable();
  if (!journeyServerPassed_ || !journeyServerPassed_->has_value() || !wonHere || !open) {
    if (journeyFrames_ < 600) return true;
    Fail("after " + chapterId + ":" + before + " the Journey page does not show " + levelId + " open (" + before + " " +
         (wonHere ? "won" : "not won") + " on the device, " +
         (!journeyServerPassed_ || !journeyServerPassed_->has_value() ? "no answer from the meta server"
          : **journeyServerPassed_                                    ? "passed on the meta server"
                                                                      : "not passed on the meta server") +
         ")");
    done_ = true;
    return true;
  }
  if (!**journeyServerPassed_) {
    Fail("the meta server does not hold " + chapterId + ":" + before + " passed, though the game shows it won");
    done_ = true;
    return true;
  }
  if (figures_.JourneyOpen.empty() || figures_.JourneyOpen.back() != key) {
    figures_.JourneyOpen.push_back(key);
    std::cerr << "play-test: the Journey page shows " << key << " open after " << before << " was won\n";
    Shot(window, "journey-" + levelId + "-open");
  }
  if (journeyStarts_ == plan_.JourneyLevels) {
    // The level after the last one played is open: the journey's part of the run is done.
    journeyDone_ = true;
    return false;
  }
  // Dragged into the page's view (between the top bar and the navigation bar), then tapped.
  const auto at = CentreOf(shown->button->Object());
  if (!at || at->y < 170 || at->y > 580) {
    if (journeyDrags_++ > 12) {
      Fail("the level " + key + " could not be brought into the Journey page's view");
      done_ = true;
      return true;
    }
    // The first chapter is at the page's foot: up, unless the level is above the view.
    const bool up = !at || at->y > 580;
    Drag({640, up ? 520.0f : 220.0f}, {640, up ? 220.0f : 520.0f});
    wait_ = 20;
    return true;
  }
  // The tap opens the level's information popup, whose play button (popupButtons_) starts it.
  if (TapWhenStill(shown->button->Object()) == 1) {
    ++journeyStarts_;
    journeyLevel_ = key;
    journeyAwaitingMatch_ = true;
    journeyAwaitFrames_ = journeyFrames_ = journeyDrags_ = 0;
    journeyAsked_ = false;
    journeyServerPassed_.reset();
    figures_.JourneyStarted.push_back(key);
    wait_ = 5;
  }
  return true;
}

// ---- the results screen (the main layer's, after the transition screen)

bool ScriptedPlayer::OnResultsScreen(GameFlow& flow, Platform::Render::Window& window) {
  if (!flow.Views().IsShown(ViewType::Game_BattleResultsScreen)) {
    resultsFrames_ = 0;
    return false;
  }
  ++resultsFrames_;
  if (resultsFrames_ == 20) Shot(window, "play-results-screen");
  if (resultsFrames_ > 20 && PressButton(flow, ViewType::Game_BattleResultsScreen, {"BackToBaseButton"}) &&
      figures_.Answered["Game_BattleResultsScreen/BackToBaseButton"] > backToBase_) {
    backToBase_ = figures_.Answered["Game_BattleResultsScreen/BackToBaseButton"];
    ++matchesEnded_;
    std::cerr << "play-test: match " << matchesEnded_ << " ended: " << flow.LastResult() << "\n";
    if (plan_.ExpectRoad && !roadLaid_) {
      Fail("no road was laid in match " + std::to_string(matchesEnded_) +
           (roadsKnown_ ? " (the roads were researched)" : " (the roads were never researched)"));
    }
    AfterMatchEnded();
  }
  if (resultsFrames_ == 600) Fail("the battle results screen did not lead on when back to base was pressed");
  return true;
}

// ---- the phase button

bool ScriptedPlayer::OnPhaseButton(GameFlow& flow, Platform::Render::Window& window) {
  (void)window;
  auto& play = flow.Play();
  auto* screen = flow.Screen();
  if (!play.Playing.Get() || play.Loading.Get() || screen == nullptr || screen->gameUiView == nullptr) return false;
  const auto state = play.State.Get();
  if (state != CorePlayState::GapPhase) return false;
  if (play.PhaseController->FinishedTurn.Get()) return true;
  if (Shoot(flow)) return true;
  auto* button = screen->gameUiView->phaseButtonView != nullptr ? screen->gameUiView->phaseButtonView->phaseButton : nullptr;
  if (button != nullptr && !button->Object().ActiveInHierarchy() && play.Selection->Unit_()) {
    // The phase button stands aside while a unit is selected: the unit bar's close lets go.
    auto* bar = screen->gameUiView->unitBarView;
    if (bar != nullptr && bar->closeButton != nullptr && TapObject(bar->closeButton->Object())) {
      wait_ = 5;
      return true;
    }
  }
  if (button == nullptr || !TapObject(button->Object())) return false;
  wait_ = 20;
  return true;
}

bool ScriptedPlayer::Shoot(GameFlow& flow) {
  auto& play = flow.Play();
  const auto& user = play.UserPlayer();
  const int turn = play.TurnNumber.Get();
  if (gapTurn_ != turn) {
    // Each unit that can shoot in this gap, once.
    gapTurn_ = turn;
    shooters_.clear();
    shooterTries_ = 0;
    for (const auto& [id, unit] : user.Units) {
      if (play.Selection->IsUnitCanRangeAttack(*unit)) shooters_.push_back(unit->Id.ToString());
    }
  }
  while (!shooters_.empty()) {
    std::shared_ptr<CommonsEntity::CoreGame::Unit> unit;
    for (const auto& [id, candidate] : user.Units) {
      if (candidate->Id.ToString() == shooters_.back()) unit = candidate;
    }
    if (!unit || !play.Selection->IsUnitCanRangeAttack(*unit) || shooterTries_ > 3) {
      shooters_.pop_back();
      shooterTries_ = 0;
      continue;
    }
    if (play.Selection->Unit_() != unit) {
      ++shooterTries_;
      if (!BringIntoView(flow, unit->Position)) {
        if (pending_.empty()) shooterTries_ = 4;  // no camera: the unit is left
        return true;
      }
      Tap(*ScreenOf(flow, unit->Position));
      wait_ = 3;
      return true;
    }
    shooters_.pop_back();
    shooterTries_ = 0;
    std::vector<Tile> targets;
    for (const Tile& t : play.AvailableTiles->SelectedUnitAvailableRangeTiles) {
      const auto at = ScreenOf(flow, t);
      if (at && Tappable(flow, *at)) targets.push_back(t);
    }
    if (targets.empty()) continue;
    if (plan_.Advance && user.Cities.Count() > 0) {
      // The enemy nearest to one of the player's cities first: the one that would take it.
      std::vector<Tile> cities;
      for (const auto& [cid, city] : user.Cities) cities.push_back(city->Position);
      int nearest = std::numeric_limits<int>::max();
      for (const Tile& t : targets) nearest = std::min(nearest, StepsToAGoal(cities, t));
      std::erase_if(targets, [&](const Tile& t) { return StepsToAGoal(cities, t) != nearest; });
    }
    Tap(*ScreenOf(flow, targets[random_() % targets.size()]));
    ++figures_.Shots;
    wait_ = 10;
    return true;
  }
  return false;
}

// ---- the map

void ScriptedPlayer::PlanTurn(GameFlow& flow) {
  auto& play = flow.Play();
  steps_.clear();
  claimed_.clear();
  // The match to leave: the tech tree and its leave button, nothing else.
  if (leaving_ > 0) {
    steps_.push_back({Step::OpenTechTree, Tile::None, {}});
    return;
  }
  // Once a match, in its second turn: the in-match menu and back.
  if (!menuOpened_ && play.TurnNumber.Get() >= 1) {
    menuOpened_ = true;
    steps_.push_back({Step::OpenMenu, Tile::None, {}});
  }
  // Every other turn from the second: the tech tree, a technology that can be researched, back;
  // every turn from the second until the roads are researched, when the run lays a road.
  roadsKnown_ = play.UserPlayer().Technologies.Contains(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Roads);
  const auto tierOne = TierOneStartTechnologies(play);
  tierOneKnown_ = std::all_of(tierOne.begin(), tierOne.end(), [&](auto t) { return play.UserPlayer().Technologies.Contains(t); });
  const bool toRoads = plan_.ExpectRoad && !roadsKnown_;
  // Saving for the tier-1 technologies, then once more for the inspiration button.
  const bool toInspiration = plan_.ExpectInspiration && figures_.Answered.count("Popup_TechTreeView/Inspiration") == 0;
  const bool saving = toRoads || (plan_.ExpectInspiration && !tierOneKnown_);
  // The game's own bot plans the player's turn when the units advance; its failure leaves the
  // turn to the scripted choices.
  botResearch_.clear();
  std::optional<BotOrders> bot;
  const auto& user = play.UserPlayer();
  if (plan_.Advance) {
    bot = AskTheBot(*play.GameState, play.PlayerId, plan_.Seed + 7919u * static_cast<std::uint32_t>(play.TurnNumber.Get()));
    for (const auto& [kind, count] : bot->Skipped) figures_.BotSkipped[kind] += count;
    if (!bot->Errors.empty()) {
      std::cerr << "play-test: turn " << play.TurnNumber.Get() << ": the bot's planning failed: " << bot->Errors.front() << "\n";
      bot.reset();
    }
  }
  if (plan_.Advance) {
    // What the player sees of each side, for the report of a level that is not won.
    std::cerr << "play-test: turn " << play.TurnNumber.Get() << ": " << user.Coins.GetValue() << " coins; seen:";
    for (const auto& [pid, player] : play.GameState->Players) {
      std::cerr << " [" << (player->Id == play.PlayerId ? std::string("player") : player->Id.ToString()) << " cities";
      for (const auto& [cid, city] : player->Cities) std::cerr << " " << city->Position.ToString();
      std::cerr << ", units";
      for (const auto& [uid, unit] : player->Units) {
        if (player->Id == play.PlayerId || user.VisibleTerritory.Contains(unit->Position)) {
          std::cerr << " " << Common::IO::Serialize::EnumName(unit->UnitType) << unit->Position.ToString();
        }
      }
      std::cerr << "]";
    }
    std::cerr << "\n";
  }
  if (bot) {
    std::cerr << "play-test: turn " << play.TurnNumber.Get() << ": the bot orders " << bot->Units.size() << " unit moves or actions, "
              << bot->Recruits.size() << " recruits, " << bot->Research.size() << " researches\n";
    botResearch_ = bot->Research;  // the tech tree after the recruits (see below)
  } else if (play.TurnNumber.Get() % 2 == 1 || ((toRoads || toInspiration) && play.TurnNumber.Get() >= 1)) {
    steps_.push_back({Step::OpenTechTree, Tile::None, {}});
  }
  std::vector<std::shared_ptr<CommonsEntity::CoreGame::Unit>> units;
  for (const auto& [id, unit] : user.Units) {
    if (!CommonsEntity::CoreGame::RailsExtention::IsDidAction(*unit)) units.push_back(unit);
  }
  std::shuffle(units.begin(), units.end(), random_);
  // The bot's unit orders first, in its order (a unit it sends twice is tapped where the first
  // order leaves it); then the units it left alone.
  std::vector<std::string> ordered;
  std::map<std::string, Tile> at;
  for (const auto& unit : units) at[unit->Id.ToString()] = unit->Position;
  // The bot holds its units back near home where a level is won only by taking the other side's
  // cities: a move of its that neither attacks nor comes nearer to one of them is left out, and
  // the unit is one of those it leaves alone.
  const auto goals = CityGoals(play);
  // A city full as the engine counts it (the units that belong to it) recruits nothing: once the
  // second level's script had given the capital its hammerdude, the actions bar still offered a
  // recruit there that the engine refused over the city's population limit.
  // The client's copy learns of a unit the upkeep made by script (the second level's
  // hammerdude) only after the next move phase: such a unit of the last results is counted too.
  std::set<Common::Guid> full;
  std::map<Common::Guid, std::int32_t> unseen;
  if (play.PhaseEvents) {
    for (const auto& event : play.PhaseEvents->PhaseEvents) {
      const auto* made = dynamic_cast<const CommonsEntity::PhaseEvents::Items::CreateUnitPhaseEvent*>(event.get());
      if (made == nullptr || made->PlayerId != play.PlayerId || user.Units.ContainsKey(made->UnitId)) continue;
      unseen[made->CityId] += MatchClient::UserUnitAttribute(play, made->UnitType)->PopulationCost;
    }
  }
  for (const auto& [cid, city] : user.Cities) {
    std::int32_t used = unseen.count(city->Id()) != 0 ? unseen[city->Id()] : 0;
    for (const auto& [uid, unit] : user.Units) {
      if (unit->CityId == city->Id() && unit->RealAttribute) used += unit->RealAttribute->PopulationCost;
    }
    if (used >= CoreGameLogic::Extentions::CityPopulationExtension::GetCityPopulationLimit(*city, *play.GameState)) {
      full.insert(city->Id());
    }
  }
  std::set<Common::Guid> recruiting;  // the cities with a recruit planned this turn
  // The player's cities are held before anything else is done (a level is lost with its last
  // city): a threatened city with no unit on it and none in reach recruits one on its tile, the
  // units DefendTheCities sends go where it says, and the one on each threatened city stays; the
  // bot's orders for all of them are left out.
  std::set<std::string> holders;
  bool threatened = false;
  if (plan_.Advance) {
    // The cities that could recruit but for the unit standing on them (the city's offers say so).
    std::vector<Common::Guid> replaceable;
    for (const auto& [cid, city] : user.Cities) {
      // The capital only: the last city of a level's start (a village taken holds its taker).
      if (full.count(cid) != 0 || cid != user.IdCapitalCity) continue;
      // The unit on it makes room only for one at least as dear (as strong): a stronger unit
      // holding the capital is not swapped for a weaker one.
      std::int32_t holderCost = 0;
      for (const auto& [uid, unit] : user.Units) {
        if (unit->Position == city->Position && unit->RealAttribute) holderCost = std::max(holderCost, unit->RealAttribute->Cost);
      }
      for (const auto& action : play.ActionsBar->GetCityActions(*city)) {
        const auto& reasons = *action.BlockReasonsList;
        if (reasons.size() == 1 && reasons.front() == MatchClient::UnitCreateAction::Reason::TileBlockedByOtherUnit &&
            action.CostInCoins >= holderCost) {
          replaceable.push_back(cid);
          break;
        }
      }
    }
    const auto defence = DefendTheCities(*play.GameState, play.PlayerId, replaceable);
    threatened = defence.Threatened;
    for (const auto& id : defence.Holders) holders.insert(id.ToString());
    for (const auto& cityId : defence.Recruits) {
      const auto* city = user.Cities.Find(cityId);
      if (city == nullptr || full.count(cityId) != 0) continue;
      steps_.push_back({Step::SelectCity, (*city)->Position, {}});
      steps_.push_back({Step::Recruit, (*city)->Position, {}});
      recruiting.insert(cityId);
    }
    for (const auto& order : defence.Orders) {
      const std::string id = order.Unit.ToString();
      const auto where = at.find(id);
      if (where == at.end()) continue;
      Step move{Step::MoveUnit, where->second, id};
      move.target = order.Target;
      move.defend = true;
      steps_.push_back({Step::SelectUnit, where->second, id});
      steps_.push_back(move);
      holders.insert(id);
    }
    // A unit leaving its city to a recruit with no order above moves as the scripted choice
    // says; the city recruits once it has left (the window offers the recruit only then).
    for (const auto& [cityId, unitId] : defence.Replaced) {
      const std::string id = unitId.ToString();
      const auto where = at.find(id);
      const auto* city = user.Cities.Find(cityId);
      if (where == at.end() || city == nullptr) continue;
      if (holders.count(id) == 0) {
        steps_.push_back({Step::SelectUnit, where->second, id});
        steps_.push_back({Step::MoveUnit, where->second, id});
        holders.insert(id);
      }
      steps_.push_back({Step::SelectCity, (*city)->Position, {}});
      steps_.push_back({Step::Recruit, (*city)->Position, {}});
      recruiting.insert(cityId);
    }
    if (!holders.empty()) {
      std::cerr << "play-test: turn " << play.TurnNumber.Get() << ": the cities are held by " << defence.Holders.size() << " units, "
                << defence.Orders.size() << " sent to defend them, " << defence.Replaced.size() << " leaving to a recruit, "
                << recruiting.size() << " recruits\n";
    }
  }
  for (const auto& order : bot ? bot->Units : std::vector<BotOrders::UnitOrder>{}) {
    const std::string id = order.Unit.ToString();
    const auto where = at.find(id);
    if (where == at.end()) continue;
    if (holders.count(id) != 0) {
      ++figures_.BotSkipped["HoldACity"];
      continue;
    }
    // While a city is threatened a unit does not go out to a dearer enemy: it loses that fight
    // and is missing when the enemy comes for the city. It stays where it is.
    if (threatened && order.Target != Tile::None) {
      const auto* mine = user.Units.Find(order.Unit);
      const std::int32_t cost = mine != nullptr && (*mine)->RealAttribute ? (*mine)->RealAttribute->Cost : 0;
      bool dearer = false;
      for (const auto& other : CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*play.GameState, order.Target)) {
        dearer = dearer || (other && other->PlayerId != play.PlayerId && other->RealAttribute && other->RealAttribute->Cost > cost);
      }
      if (dearer) {
        ++figures_.BotSkipped["AttackADearerEnemyWhileThreatened"];
        holders.insert(id);
        continue;
      }
    }
    if (order.Target != Tile::None && !goals.empty() && !OthersHold(play, order.Target) &&
        StepsToAGoal(goals, order.Target) >= StepsToAGoal(goals, where->second)) {
      ++figures_.BotSkipped["MoveAwayFromTheCities"];
      continue;
    }
    Step select{Step::SelectUnit, where->second, id};
    Step move{Step::MoveUnit, where->second, id};
    move.target = order.Target;
    steps_.push_back(select);
    steps_.push_back(move);
    if (order.Target != Tile::None) where->second = order.Target;
    ordered.push_back(id);
  }
  // The units the bot leaves alone advance (but the holders).
  for (const auto& unit : units) {
    const std::string id = unit->Id.ToString();
    if (std::find(ordered.begin(), ordered.end(), id) != ordered.end() || holders.count(id) != 0) continue;
    steps_.push_back({Step::SelectUnit, unit->Position, id});
    steps_.push_back({Step::MoveUnit, unit->Position, id});
  }
  if (bot) {
    // The bot's recruits, each from its city's actions bar; its tile actions are not taken.
    // When it recruits nothing (it spends the coins on buildings) while a city is threatened,
    // every city recruits the dearest unit it can. The research comes after: the coins go to the
    // units first.
    for (const auto& recruit : bot->Recruits) {
      for (const auto& [id, city] : user.Cities) {
        if (city->Id() != recruit.City || full.count(city->Id()) != 0 || recruiting.count(city->Id()) != 0) continue;
        steps_.push_back({Step::SelectCity, city->Position, {}});
        Step take{Step::Recruit, city->Position, {}};
        // Under threat the dearest unit the coins allow (the strongest) rather than the bot's.
        if (!threatened) take.recruit = recruit.Type;
        steps_.push_back(take);
      }
    }
    // Its buildings (the second level's armory opens its archers), each through the tile's card;
    // none, and no research, while a city is threatened: the coins are kept for its recruits.
    // Nor a building while a city stands empty (the second level's capital at its start: the
    // coins a building takes there are the peasants that hold it later).
    const bool unguarded = std::any_of(user.Cities.begin(), user.Cities.end(), [&](const auto& entry) {
      return std::none_of(user.Units.begin(), user.Units.end(),
                          [&](const auto& unit) { return unit.second->Position == entry.second->Position; });
    });
    if (threatened) {
      figures_.BotSkipped["ResearchWhileThreatened"] += static_cast<int>(botResearch_.size());
      botResearch_.clear();
    }
    if (threatened || unguarded) figures_.BotSkipped["BuildWhileACityIsThreatenedOrEmpty"] += static_cast<int>(bot->Builds.size());
    for (const auto& build : threatened || unguarded ? std::vector<BotOrders::Build>{} : bot->Builds) {
      Step select{Step::SelectLand, build.Tile, {}};
      select.building = build.Type;
      Step take{Step::Develop, build.Tile, {}};
      take.building = build.Type;
      steps_.push_back(select);
      steps_.push_back(take);
    }
    // With no city threatened the coins are kept for the recruits a threat calls for.
    if (bot->Recruits.empty() && threatened) {
      for (const auto& [id, city] : user.Cities) {
        if (full.count(city->Id()) != 0 || recruiting.count(city->Id()) != 0) continue;
        steps_.push_back({Step::SelectCity, city->Position, {}});
        steps_.push_back({Step::Recruit, city->Position, {}});
      }
    }
    if (!botResearch_.empty()) steps_.push_back({Step::OpenTechTree, Tile::None, {}});
    steps_.push_back({Step::EndPhase, Tile::None, {}});
    std::reverse(steps_.begin(), steps_.end());  // popped from the back
    return;
  }
  // One of the cities is looked at each turn.
  std::vector<Tile> cities;
  for (const auto& [id, city] : user.Cities) cities.push_back(city->Position);
  // One of the cities each turn: selected, a free recruit of the actions bar taken, then a
  // tile of its land selected and one of its free developments taken.
  // While the run still saves its coins (for the roads, or the tier-1 technologies), the city is
  // only looked at.
  if (!cities.empty()) {
    const Tile city = cities[random_() % cities.size()];
    if (saving) {
      steps_.push_back({Step::SelectCity, city, {}});
    } else {
      for (const auto kind : {Step::SelectCity, Step::Recruit, Step::SelectLand, Step::Develop}) steps_.push_back({kind, city, {}});
    }
  }
  steps_.push_back({Step::EndPhase, Tile::None, {}});
  std::reverse(steps_.begin(), steps_.end());  // popped from the back
}

std::vector<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum> ScriptedPlayer::TierOneStartTechnologies(MatchClient::CorePlay& play) {
  std::vector<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum> out;
  const auto& player = play.UserPlayer();
  if (!player.PlayerStartData || !play.GameState || !play.GameState->GameSettings) return out;
  for (const auto technology : player.PlayerStartData->Technologies) {
    const auto* row = CoreGameLogic::CoreRules::Technology::TechnologyTable::Find(*play.GameState->GameSettings, technology);
    if (row != nullptr && row->Tier == 1) out.push_back(technology);
  }
  return out;
}

bool ScriptedPlayer::OthersHold(MatchClient::CorePlay& play, const Tile& tile) {
  for (const auto& u : CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*play.GameState, tile)) {
    if (u->PlayerId != play.PlayerId) return true;
  }
  const auto city = CommonsEntity::CoreGame::GameStateExtention::GetCityInTile(*play.GameState, tile);
  return city && city != CommonsEntity::CoreGame::City::None() && city->PlayerId != play.PlayerId;
}

bool ScriptedPlayer::TapWouldAct(MatchClient::CorePlay& play, const Tile& tile) {
  if (!play.Selection->Unit_() || play.AvailableTiles == nullptr) return false;
  const auto& targets = *play.AvailableTiles;
  return targets.SelectedUnitAvailableMoveTiles.Contains(tile) || targets.SelectedUnitAvailableTeleportTiles.Contains(tile) ||
         targets.SelectedUnitAvailableRangeTiles.Contains(tile);
}

std::string ScriptedPlayer::SelectionText(MatchClient::CorePlay& play) {
  const auto& s = *play.Selection;
  std::string text;
  if (s.Unit_()) text += " a unit";
  if (s.City_()) text += " a city";
  if (s.SelectedTile.Get() != Tile::None) text += " the tile " + s.SelectedTile.Get().ToString();
  if (!CommonsEntity::CoreGame::BuildingExt::IsNull(s.SelectedBuilding.Get())) text += " a building";
  return text;
}

std::vector<Tile> ScriptedPlayer::CityGoals(MatchClient::CorePlay& play) {
  namespace CG = CommonsEntity::CoreGame;
  // The cities of the others the player knows of (the neutral ones too: a level is won only once
  // the other side holds no city, and a village it takes first keeps it in the match) and the
  // sites the map lists that are not the player's.
  std::vector<Tile> goals;
  for (const auto& [id, player] : play.GameState->Players) {
    if (player->Id == play.PlayerId) continue;
    for (const auto& [cityId, city] : player->Cities) goals.push_back(city->Position);
  }
  for (const Tile& site : play.GameState->Map->CityPositions) {
    const auto city = CG::GameStateExtention::GetCityInTile(*play.GameState, site);
    if (!city || city == CG::City::None() || city->PlayerId != play.PlayerId) goals.push_back(site);
  }
  // None known yet: the tile facing the player's capital across the map's centre, where the
  // scripted maps put the other capital.
  const auto& user = play.UserPlayer();
  if (const auto* capital = user.Cities.Find(user.IdCapitalCity); goals.empty() && capital != nullptr && *capital != nullptr) {
    const auto& map = *play.GameState->Map;
    goals.push_back(Tile(map.Width - 1 - (*capital)->Position.X, map.Height - 1 - (*capital)->Position.Y));
  }
  return goals;
}

int ScriptedPlayer::StepsToAGoal(const std::vector<Tile>& goals, const Tile& from) {
  int best = std::numeric_limits<int>::max();
  for (const Tile& g : goals) best = std::min(best, std::max(std::abs(g.X - from.X), std::abs(g.Y - from.Y)));
  return best;
}

std::vector<Tile> ScriptedPlayer::NearestToACity(MatchClient::CorePlay& play, const std::vector<Tile>& targets) {
  const auto goals = CityGoals(play);
  if (goals.empty()) return targets;
  int nearest = std::numeric_limits<int>::max();
  for (const Tile& t : targets) nearest = std::min(nearest, StepsToAGoal(goals, t));
  std::vector<Tile> out;
  for (const Tile& t : targets) {
    if (StepsToAGoal(goals, t) == nearest) out.push_back(t);
  }
  return out;
}

std::optional<Tile> ScriptedPlayer::EmptyTile(GameFlow& flow) {
  auto& play = flow.Play();
  const auto& data = play.MapData();
  if (!data) return std::nullopt;
  std::vector<Tile> free;
  for (int y = 0; y < data->Height; ++y) {
    for (int x = 0; x < data->Width; ++x) {
      const Tile t(x, y);
      const auto at = ScreenOf(flow, t);
      if (!at || !Tappable(flow, *at) || OnInterface(flow, *at)) continue;
      if (!CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*play.GameState, t).empty()) continue;
      const auto city = CommonsEntity::CoreGame::GameStateExtention::GetCityInTile(*play.GameState, t);
      if (city && city != CommonsEntity::CoreGame::City::None()) continue;
      if (!CommonsEntity::CoreGame::BuildingExt::IsNull(CommonsEntity::CoreGame::GameStateExtention::GetBuildingInTile(*play.GameState, t))) continue;
      if (TapWouldAct(play, t)) continue;
      free.push_back(t);
    }
  }
  if (free.empty()) return std::nullopt;
  return free[random_() % free.size()];
}

namespace {
// Whether any unit of the match is fighting a melee battle this round.
bool InMeleeBattle(const MatchClient::CorePlay& play) {
  if (!play.GameState) return false;
  for (const auto& [id, player] : play.GameState->Players) {
    if (!player) continue;
    for (const auto& [unitId, unit] : player->Units) {
      if (unit && unit->RoundData && unit->RoundData->IsTakingPartInMeleeBattle) return true;
    }
  }
  return false;
}
}  // namespace

bool ScriptedPlayer::OnMap(GameFlow& flow, Platform::Render::Window& window) {
  auto& play = flow.Play();
  auto* screen = flow.Screen();
  if (!play.Playing.Get() || play.Loading.Get() || screen == nullptr || flow.Views().IsShownLoading()) return false;
  const auto state = play.State.Get();
  const int turn = play.TurnNumber.Get();
  // A melee battle as the player watches it, once its fighting is under way.
  if (!shotBattle_ && state == CorePlayState::MeleePhase && InMeleeBattle(play) && ++battleFrames_ == 30) {
    shotBattle_ = true;
    Shot(window, "play-battle");
  }
  if (state != CorePlayState::PlaningPhase) return false;
  if (figures_.ResumedAtTurn < 0 && plan_.ExpectResume) figures_.ResumedAtTurn = turn;

  // The template check needs no view of the map: it runs at once, without the start's shot and
  // zoom, whose hundreds of frames only stretch the phase on a loaded machine.
  if (plan_.CheckTemplates) {
    // Made and bound on one frame, let go of after the next one drew them (AfterFrame). Making
    // every template at once is the check's own work, not the game's: the frames that make, draw
    // and let go of them are not measured.
    unmeasured_ = 3;
    CheckTemplates();
    if (checkedViews_.empty()) done_ = true;
    return true;
  }
  // The first planning phase as the match opens it, once the camera has come to rest (before the
  // map is zoomed out below).
  if (!shotStart_) {
    if (++startFrames_ < 30 || !CameraStill(flow)) return true;
    shotStart_ = true;
    Shot(window, "play-start");
  }
  // At the first planning phase the map is zoomed out until its corners are in view.
  if (!zoomed_) {
    const auto& data = play.MapData();
    const int w = data ? data->Width : 1, h = data ? data->Height : 1;
    bool inside = true;
    for (const Tile corner : {Tile(0, 0), Tile(w - 1, 0), Tile(0, h - 1), Tile(w - 1, h - 1)}) {
      const auto at = ScreenOf(flow, corner);
      inside = inside && at && Tappable(flow, *at);
    }
    // Enough wheel notches (5% each) to take the start view out to the farthest zoom; a board
    // whose corners never all fit is brought back to the start zoom by as many.
    constexpr int kOutNotches = 32;
    if (!inside && zoomFrames_ < 2 * kOutNotches) {
      ++zoomFrames_;
      window.PostWheel(zoomFrames_ <= kOutNotches ? -1.0f : 1.0f);
      wait_ = 2;
      return true;
    }
    zoomed_ = true;
    wait_ = 20;
    return true;
  }

  if (turn != plannedTurn_ || state != plannedState_) {
    plannedTurn_ = turn;
    plannedState_ = state;
    frameInTurn_ = 0;
    ++figures_.Turns;
    PlanTurn(flow);
    if (plan_.KillAtTurn > 0 && turn + 1 == plan_.KillAtTurn) killFrame_ = static_cast<int>(random_() % 4);
  }
  ++frameInTurn_;
  if (killFrame_ >= 0 && frameInTurn_ > killFrame_) {
    std::cerr << "play-test: killing the game in turn " << turn + 1 << ", " << frameInTurn_ << " actions into its planning\n";
    std::cerr.flush();
    ::raise(SIGKILL);
  }
  const int limit = play.GameState->GameInfo ? play.GameState->GameInfo->MaxCountStep : 0;
  const bool middle = turn >= std::max(2, limit / 2);
  if (!shotMiddle_ && middle && frameInTurn_ == 1) {
    wait_ = 60;  // the turn's banner and the rails bar settle first
    return true;
  }
  if (!shotMiddle_ && middle) {
    shotMiddle_ = true;
    Shot(window, "play-middle");
  }
  if (leaving_ > 0 && steps_.empty()) steps_.push_back({Step::OpenTechTree, Tile::None, {}});  // closed by an Escape
  if (play.PhaseController->FinishedTurn.Get() || steps_.empty()) return true;
  if (plan_.Advance && !CameraStill(flow)) return true;

  Step step = steps_.back();
  steps_.pop_back();
  switch (step.kind) {
    case Step::OpenMenu: {
      auto* button = screen->gameUiView != nullptr ? screen->gameUiView->settingsButton : nullptr;
      if (button == nullptr || !TapObject(button->Object())) {
        Fail("the HUD's menu button is not on the screen");
        break;
      }
      wait_ = 5;
      return true;
    }
    case Step::OpenTechTree: {
      // The HUD's research button (the tutorial's "TechTreeButton").
      auto* tech = screen->gameUiView != nullptr
                       ? dynamic_cast<Quarn::Game::Ui::TechTreeButtonView*>(static_cast<Quarn::Game::Ui::HudView*>(screen->gameUiView->techTreeButton))
                       : nullptr;
      auto* button = tech != nullptr ? static_cast<Platform::UI::Button*>(tech->mainButton) : nullptr;
      // It slides in at each planning's start and takes no tap until it rests: a tap in the
      // slide would open nothing. Waited for (a slide is a second; bounded all the same).
      if (button != nullptr && button->Object().ActiveInHierarchy() &&
          (tech->slide.currentState.Get() != Quarn::Game::RailsBar::GameUiElementAnimationState::Shown || !button->IsInteractable()) &&
          techButtonWaits_ < 40) {
        ++techButtonWaits_;
        steps_.push_back(step);
        wait_ = 3;
        return true;
      }
      techButtonWaits_ = 0;
      if (button == nullptr || !TapObject(button->Object())) {
        // A selection's bars may cover it: let go of the selection first.
        if (Selected(play) && deselects_ < 6) {
          ++deselects_;
          steps_.push_back(step);
          steps_.push_back({Step::Deselect, Tile::None, {}});
          return true;
        }
        deselects_ = 0;
        std::cerr << "play-test: the research button is not on the screen; the tech tree is left for this turn\n";
        break;
      }
      deselects_ = 0;
      technologyTapped_ = false;
      ++figures_.TechTreeOpened;
      wait_ = 5;
      return true;
    }
    case Step::SelectUnit: {
      if (!BringIntoView(flow, step.tile)) {
        // No camera, or a tile the camera's bounds keep under the HUD however far the map is
        // dragged: the unit is skipped.
        if (pending_.empty() || ++viewTries_ > 8) {
          std::cerr << "play-test: the unit on " << step.tile.X << "," << step.tile.Y << " could not be brought into view\n";
          viewTries_ = 0;
          break;
        }
        steps_.push_back(step);  // again once the map is moved
        return true;
      }
      viewTries_ = 0;
      if (auto at = ScreenOf(flow, step.tile)) Tap(*at);
      wait_ = 3;
      return true;
    }
    case Step::MoveUnit: {
      auto unit = play.Selection->Unit_();
      if (!unit || unit->Id.ToString() != step.unitId) {  // the tap selected something else
        if (plan_.Advance) {
          std::cerr << "play-test: turn " << play.TurnNumber.Get() << ": the tap on " << step.tile.ToString() << " for unit " << step.unitId
                    << " selected" << (SelectionText(play).empty() ? std::string(" nothing") : SelectionText(play)) << "\n";
        }
        break;
      }
      if (stepTries_ == 0) ++figures_.Selections;
      // A special action the unit bar offers (capture a city, explore ruins, pillage, destroy a
      // building) is taken rather than a move, through its slot once the bar stands still.
      auto* unitBar = screen->gameUiView != nullptr ? screen->gameUiView->unitBarView : nullptr;
      const auto offered = play.ActionsBar->GetUnitAllowedActions(unit);
      std::optional<std::size_t> special;
      for (std::size_t i = 0; i < offered.size() && i < 3; ++i) {
        if (offered[i] != MatchClient::UnitAllowedActionType::Rest) special = i;
      }
      if (special && !step.defend && unitBar != nullptr && unitBar->actions[*special].button != nullptr) {
        const int tapped = TapWhenStill(unitBar->actions[*special].button->Object());
        if (tapped == 0 && stepTries_++ < 60) {
          steps_.push_back(step);
          wait_ = 1;
          return true;
        }
        stepTries_ = 0;
        if (tapped == 1) {
          const std::string action(Common::IO::Serialize::EnumName(offered[*special]));
          ++figures_.UnitActions[action];
          // Kept for the report of a refusal: what the client's copy showed when it was given.
          std::cerr << "play-test: turn " << play.TurnNumber.Get() << ": " << action << " by unit " << unit->Id.ToString()
                    << " on " << DescribeTile(play, unit->Position) << "\n";
          wait_ = 10;
          return true;
        }
      }
      stepTries_ = 0;
      // A move target: one that attacks another player's unit, steps into a city not the
      // player's or onto ruins, when there is one, else any.
      // Not onto a tile another of the player's units left this phase: the orders are carried
      // out one after another when the planning ends, so if that unit's own move is refused (a
      // unit of another player took its path meanwhile) it still stands there, and this move is
      // refused too, as onto a tile the player's own unit holds.
      std::set<Tile, bool (*)(const Tile&, const Tile&)> vacated(
          [](const Tile& a, const Tile& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
      for (const auto& [id, other] : play.UserPlayer().Units) {
        const Tile left = other->RoundData->StartRoundPosition;
        if (other->Id != unit->Id && left != other->Position) vacated.insert(left);
      }
      // A ranged unit goes first to a tile from which it can shoot at a unit of another player
      // it sees (in its firing ring, not on the unit's tile), so that the gap has a shot.
      const bool ranged = CommonsEntity::CoreGame::UnitExt::IsRange(*unit) && unit->RealAttribute &&
                          unit->RealAttribute->ManualRangedDistance;
      const auto inFiringRing = [&](const Tile& from) {
        const auto& ring = *unit->RealAttribute->ManualRangedDistance;
        for (const auto& [pid, player] : play.GameState->Players) {
          if (player->Id == play.PlayerId) continue;
          for (const auto& [uid, enemy] : player->Units) {
            const Tile& e = enemy->Position;
            const int d = std::max(std::abs(e.X - from.X), std::abs(e.Y - from.Y));
            if (d >= std::max(1, ring.Min) && d <= ring.Max && play.UserPlayer().VisibleTerritory.Contains(e)) return true;
          }
        }
        return false;
      };
      std::vector<Tile> targets, attacks, firingPlaces;
      std::optional<Tile> hiddenAttack;  // an enemy or its city in reach under the HUD or off the screen
      for (const Tile& t : play.AvailableTiles->SelectedUnitAvailableMoveTiles) {
        if (t == unit->Position || vacated.count(t) != 0) continue;
        const auto at = ScreenOf(flow, t);
        if (!at || !Tappable(flow, *at)) {
          if (plan_.Advance && !hiddenAttack && OthersHold(play, t)) hiddenAttack = t;
          continue;
        }
        targets.push_back(t);
        if (ranged && CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*play.GameState, t).empty() && inFiringRing(t)) {
          firingPlaces.push_back(t);
        }
        const bool other = OthersHold(play, t) || CoreGameLogic::CoreRules::ExploreRuinRules::IsRuinsInTile(*play.GameState, &play.UserPlayer(), unit.get(), t);
        if (other) attacks.push_back(t);
      }
      // Advancing: an enemy (or its city) in reach that the screen does not show where it can be
      // tapped (the map's edge rows lie under the HUD) is brought into view first, the unit still
      // selected, rather than left for a move elsewhere.
      if (attacks.empty() && hiddenAttack && !step.defend && viewTries_ < 8) {
        ++viewTries_;
        BringIntoView(flow, *hiddenAttack);
        steps_.push_back(step);
        return true;
      }
      viewTries_ = 0;
      // Advancing: a city of the other side in reach with no unit on it is stepped into whatever
      // the bot says (the capture follows in the next planning), rather than fighting on.
      if (plan_.Advance && !step.defend) {
        const auto goals = CityGoals(play);
        std::vector<Tile> open;
        for (const Tile& t : targets) {
          if (std::find(goals.begin(), goals.end(), t) == goals.end()) continue;
          if (!CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*play.GameState, t).empty()) continue;
          const auto city = CommonsEntity::CoreGame::GameStateExtention::GetCityInTile(*play.GameState, t);
          if (city && city != CommonsEntity::CoreGame::City::None() && city->PlayerId != play.PlayerId) open.push_back(t);
        }
        if (!open.empty() && std::find(claimed_.begin(), claimed_.end(), open.front()) == claimed_.end()) {
          Tap(*ScreenOf(flow, open.front()));
          claimed_.push_back(open.front());
          ++figures_.UnitMoves;
          wait_ = 3;
          return true;
        }
      }
      // The bot's target, when it is one of them.
      if (step.target != Tile::None && std::find(targets.begin(), targets.end(), step.target) != targets.end()) {
        Tap(*ScreenOf(flow, step.target));
        claimed_.push_back(step.target);
        ++figures_.UnitMoves;
        if (!step.defend) ++figures_.BotOrdersTaken;
        wait_ = 3;
        return true;
      }
      if (step.defend) {
        std::cerr << "play-test: turn " << play.TurnNumber.Get() << ": the defence's move of unit " << step.unitId << " to "
                  << step.target.ToString() << " is not offered; it stays\n";
        break;
      }
      if (!attacks.empty()) targets = attacks;
      if (!firingPlaces.empty()) targets = firingPlaces;
      if (targets.empty()) break;
      if (plan_.Advance) {
        // Not where another of the player's units is sent this phase.
        std::vector<Tile> free;
        for (const Tile& t : targets) {
          if (std::find(claimed_.begin(), claimed_.end(), t) == claimed_.end()) free.push_back(t);
        }
        if (!free.empty()) targets = free;
        if (attacks.empty() && firingPlaces.empty()) targets = NearestToACity(play, targets);
      }
      if (!shotSelected_ && shotMiddle_) {
        shotSelected_ = true;
        Shot(window, "play-unit-selected");
      }
      const Tile target = targets[random_() % targets.size()];
      Tap(*ScreenOf(flow, target));
      if (plan_.Advance) claimed_.push_back(target);
      ++figures_.UnitMoves;
      wait_ = 3;
      return true;
    }
    case Step::SelectCity: {
      const auto at = ScreenOf(flow, step.tile);
      if (!at || !Tappable(flow, *at)) break;
      // A tap on a target of the unit still selected would give it another order: the unit is
      // let go of first (a unit sent back onto the city's tile after another left it is
      // refused when that other unit's own move is).
      if (TapWouldAct(play, step.tile) && deselects_ < 6) {
        ++deselects_;
        steps_.push_back(step);
        steps_.push_back({Step::Deselect, Tile::None, {}});
        return true;
      }
      deselects_ = 0;
      Tap(*at);
      // A unit on the city's tile takes the first tap; a second reaches the city.
      pending_.push_back([this, &flow](Platform::Render::Window&) {
        if (flow.Play().Selection->City_()) ++figures_.CitySelections;
      });
      wait_ = 3;
      return true;
    }
    case Step::Recruit:
    case Step::Develop: {
      auto* bar = screen->gameUiView != nullptr ? screen->gameUiView->actionsBarView : nullptr;
      if (bar == nullptr) break;
      if (step.kind == Step::Recruit && !play.Selection->City_()) {
        // A unit on the city's tile took the tap: once more reaches the city.
        if (stepTries_++ < 1) {
          steps_.push_back(step);
          steps_.push_back({Step::SelectCity, step.tile, {}});
          return true;
        }
        stepTries_ = 0;
        break;
      }
      std::vector<const Platform::SceneObject*> free;
      const Platform::SceneObject* wanted = nullptr;  // the recruit of the bot's kind
      std::int32_t dearest = -1;
      const Platform::SceneObject* road = nullptr;  // a road to lay, taken first while the match has none
      std::optional<Tile> roadAt;
      for (auto* item : bar->Items()) {
        if (step.kind == Step::Recruit) {
          const auto* recruit = dynamic_cast<Quarn::Game::ActionsBar::ActionsBarCityItemView*>(item);
          if (recruit != nullptr && recruit->button != nullptr && recruit->Model() &&
              recruit->Model()->BlockReasonCreateUnit == MatchClient::UnitCreateAction::Reason::None) {
            free.push_back(&recruit->button->Object());
            if (step.recruit && recruit->Model()->Type == *step.recruit) wanted = &recruit->button->Object();
            // Advancing without the bot's choice: the dearest unit the coins allow (the strongest).
            if (plan_.Advance && !step.recruit && recruit->Model()->CostInCoins > dearest) {
              dearest = recruit->Model()->CostInCoins;
              wanted = &recruit->button->Object();
            }
          }
        } else {
          const auto* development = dynamic_cast<Quarn::Game::ActionsBar::ActionsBarTileItemView*>(item);
          if (development != nullptr && development->button != nullptr && development->Model().TileAction &&
              development->Model().ActionBlockReason == MatchClient::CityCreateAction::Reason::None) {
            free.push_back(&development->button->Object());
            if (const auto* build = development->Model().TileAction->As<CoreGameLogic::CoreRules::TileBuildAction>();
                step.building && build != nullptr && build->BuildingType == *step.building) {
              wanted = &development->button->Object();
            }
            if (plan_.ExpectRoad && !roadLaid_ && development->Model().TileAction->As<CoreGameLogic::CoreRules::TileRoadAction>() != nullptr) {
              road = &development->button->Object();
              roadAt = development->Model().TileAction->Tile;
            }
          }
        }
      }
      if (free.empty()) {
        // The bar fills as it slides in: looked at again a few times.
        if (stepTries_++ < 10) {
          steps_.push_back(step);
          wait_ = 2;
          return true;
        }
        stepTries_ = 0;
        // Not every tile has a development the player can take: another tile of the land.
        if (step.kind == Step::Develop && !step.building && landTries_++ < 5) {
          steps_.push_back(step);
          steps_.push_back({Step::SelectLand, step.tile, {}});
          return true;
        }
        landTries_ = 0;
        break;
      }
      if (road == nullptr && step.kind == Step::Develop && plan_.ExpectRoad && !roadLaid_ && roadLooks_ < 8 &&
          play.UserPlayer().Technologies.Contains(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Roads)) {
        // A road is looked for on a few more tiles of the land first.
        ++roadLooks_;
        stepTries_ = 0;
        steps_.push_back(step);
        steps_.push_back({Step::SelectLand, step.tile, {}});
        return true;
      }
      roadLooks_ = 0;
      landTries_ = 0;
      if (step.building && wanted == nullptr) {
        stepTries_ = 0;
        break;  // the bot's building is not offered on the tile: no other development instead
      }
      const auto* pick = road != nullptr ? road : wanted != nullptr ? wanted : free[stepPick_ % free.size()];
      // Tapped once the bar has slid in and stands still.
      const int tapped = TapWhenStill(*pick);
      if (tapped != 1 && stepTries_++ < 90) {
        steps_.push_back(step);
        wait_ = 1;
        return true;
      }
      stepTries_ = 0;
      stepPick_ = random_();
      if (tapped == 1) {
        ++(step.kind == Step::Recruit ? figures_.Recruits : figures_.Developments);
        if (pick == wanted) ++figures_.BotOrdersTaken;
        if (pick == road) roadTile_ = roadAt;
        wait_ = 10;
        return true;
      }
      break;
    }
    case Step::SelectLand: {
      if (step.building) {
        // The bot's building's own tile.
        const auto at = ScreenOf(flow, step.tile);
        if (!at || !Tappable(flow, *at) || TapWouldAct(play, step.tile)) break;
        Tap(*at);
        wait_ = 5;
        return true;
      }
      const auto city = CommonsEntity::CoreGame::GameStateExtention::GetCityInTile(*play.GameState, step.tile);
      if (!city || city == CommonsEntity::CoreGame::City::None()) break;
      std::vector<Tile> land;
      for (const Tile& t : city->Territory) {
        if (t == step.tile) continue;
        if (!CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*play.GameState, t).empty()) continue;
        if (TapWouldAct(play, t)) continue;  // a unit still selected would be sent there
        const auto at = ScreenOf(flow, t);
        if (at && Tappable(flow, *at) && at->y < 720 - 260) land.push_back(t);
      }
      if (land.empty()) break;
      Tap(*ScreenOf(flow, land[random_() % land.size()]));
      wait_ = 5;
      return true;
    }
    case Step::Deselect: {
      // One tap per step, read again before the next: a bare tile selected is tapped itself
      // (which lets go of it); anything else is let go of by a tap on an empty tile, which
      // leaves that tile selected for the next step. An Escape that opens the menu between
      // two taps cannot leave the selection the wrong way round.
      const auto& s = *play.Selection;
      const Tile bare = s.SelectedTile.Get();
      const bool onlyTile = bare != Tile::None && !s.Unit_() && !s.City_() &&
                            CommonsEntity::CoreGame::BuildingExt::IsNull(s.SelectedBuilding.Get());
      const auto bareAt = onlyTile ? ScreenOf(flow, bare) : std::nullopt;
      if (bareAt && Tappable(flow, *bareAt) && !OnInterface(flow, *bareAt)) {
        Tap(*bareAt);
      } else {
        const auto empty = EmptyTile(flow);
        if (!empty) break;
        Tap(*ScreenOf(flow, *empty));
      }
      wait_ = 3;
      return true;
    }
    case Step::EndPhase: {
      auto* hud = screen->gameUiView;
      auto* button = hud != nullptr && hud->phaseButtonView != nullptr ? hud->phaseButtonView->phaseButton : nullptr;
      // The phase button stands aside while something is selected.
      if (button != nullptr && !button->Object().ActiveInHierarchy() && Selected(play) && deselects_ < 6) {
        ++deselects_;
        steps_.push_back(step);
        steps_.push_back({Step::Deselect, Tile::None, {}});
        return true;
      }
      deselects_ = 0;
      if (button == nullptr || !TapObject(button->Object())) {
        const auto* rect = button != nullptr ? button->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
        std::array<Vector2, 4> corners;
        const std::string selected = SelectionText(play);
        Fail(std::string("the phase button is not on the screen (") + (button == nullptr ? "none" : "found") +
             (rect == nullptr ? ", no rectangle" : "") + (button != nullptr && !button->Object().ActiveInHierarchy() ? ", inactive" : "") +
             (rect != nullptr && !rect->ScreenCorners(corners) ? ", not in front of its camera" : "") + "; selected:" +
             (selected.empty() ? " nothing" : selected) + "; state " + std::to_string(static_cast<int>(play.State.Get())) +
             ", turn " + std::to_string(play.TurnNumber.Get()) + ")");
        done_ = true;
        return true;
      }
      // Tapped again after a while when the first tap did not end the step.
      steps_.push_back({Step::EndPhase, Tile::None, {}});
      wait_ = 30;
      return true;
    }
  }
  return true;
}

}  // namespace Torvane::Apps::Game::Testing
