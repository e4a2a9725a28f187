#include "game/tests/FirstHour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <ostream>

#include <unistd.h>

#include "EntryWiring.h"
#include "app/App.h"
#include "game/GameFlow.h"
#include "game/GameMenuTutorial.h"
#include "game/GameMetaLink.h"
#include "game/tests/ScriptedPlayer.h"
#include "match_client/CorePlay.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "model/meta_types/PlayerMeta.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_render/Window.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Button.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/Label.h"
#include "platform_ui/LayoutAudit.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game::Testing {

namespace {

using Core::Adapters::MenuScreen;
using Core::View::ViewType;
using Platform::Vector2;
using Press = FirstHour::Press;

constexpr int PageOf(MenuScreen s) { return static_cast<int>(s); }

// The meta game's steps after the menu tutorial, in order. In each, what shows first is
// answered first: the popups a press opens come before the buttons that open them.
const std::vector<FirstHour::Step>& MetaSteps() {
  static const std::vector<FirstHour::Step> steps = {
      // The first-time offer of the Lands page (it starts at a new player's first main menu)
      // bought through the store: the meta server's stand-in store sells it, then the server
      // grants its gems, gold and shards; the payment popup's result closed.
      {"first-time offer bought through the store",
       PageOf(MenuScreen::Land),
       {{ViewType::Popup_PaymentProcessingPopup, "OkButton", "", "", false, true},
        {ViewType::Popup_InfoPopupView, "PopupButton", "Buttons", "", true},  // the store's "Buy"
        {ViewType::Popup_FirstOfferPopup, "PurchaseButton", "", "", true},
        {ViewType::Menu_MainMenuScreen, "FirstOfferButton", "", "", true, false, false, true}}},
      // The Shop page's free daily deal claimed from its popup.
      {"free daily deal claimed",
       PageOf(MenuScreen::Shop),
       {{ViewType::Popup_ShopDailyDealPurchasePopup, "PurchaseButton", "", "", true, true},
        {ViewType::Menu_MainMenuScreen, "Button", "ShopDailyDealItem", "Badge", true}}},
      // A chest of the Lands page's row: opened, sped up (or claimed when free), its reward
      // taken from the reward popup.
      {"chest opened and sped up",
       PageOf(MenuScreen::Land),
       {{ViewType::Popup_OpenRewardContainerPopup, "CloseButton", "", "", false, true},
        {ViewType::Popup_ChestOperationsPopup, "ClaimButton"},
        {ViewType::Popup_ChestOperationsPopup, "SpeedUpButton", "", "", true},
        {ViewType::Popup_ChestOperationsPopup, "OpenButton", "", "", true},
        {ViewType::Menu_MainMenuScreen, "Base", "Chests", "Icon"}}},
      // A quest done by the matches, claimed from the quests screen.
      {"quest claimed",
       PageOf(MenuScreen::Land),
       {{ViewType::Menu_QuestsScreen, "RewardButton*", "Claim", "", true, true},
        {ViewType::Menu_MainMenuScreen, "QuestsButton", "", "", true, false, false, true}}},
      // A crate bought on the Shop page (paid at once through the meta server).
      {"crate bought in the shop",
       PageOf(MenuScreen::Shop),
       {{ViewType::Popup_OpenRewardContainerPopup, "CloseButton", "", "", true},
        {ViewType::Menu_MainMenuScreen, "Button", "ShopCrateItem", "", true, true}}},
      // An opened unit of the collection put into the deck through its item menu (the deck lives
      // in the profile on the device). A collection item takes its unit's name once bound
      // ("ItemSpearman"); an opened unit shows its class badge.
      {"unit put into the deck",
       PageOf(MenuScreen::Deck),
       {{ViewType::Menu_MainMenuScreen, "SetInClassCell", "ItemMenu", "", true, true},
        {ViewType::Menu_MainMenuScreen, "SetInFreeTypeCell", "ItemMenu", "", true, true},
        {ViewType::Menu_MainMenuScreen, "Item*", "Units", "ClassBadge", false, false, true}}},
      // A unit with the shards and the gold for its next level upgraded through its item menu
      // (offered only when one has them: the items are only the way to the menu's entry).
      {"unit upgraded",
       PageOf(MenuScreen::Deck),
       {{ViewType::Popup_UnitUpgradePopup, "OkButton", "", "", true, true},
        {ViewType::Popup_DeckUnitPopup, "UpgradeButton", "", "", true},
        {ViewType::Menu_MainMenuScreen, "Upgrade", "ItemMenu", "", true},
        {ViewType::Menu_MainMenuScreen, "Item*", "Units", "ClassBadge", false, false, true, true}}},
      // A research of the laboratory: a technology chosen, its start pressed.
      {"research started in the laboratory",
       PageOf(MenuScreen::Land),
       {{ViewType::Menu_LaboratoryScreen, "ActionButton", "Info", "", true, true},
        {ViewType::Menu_LaboratoryScreen, "Button", "LaboratoryItem", "", false, false, true},
        {ViewType::Menu_MainMenuScreen, "LaboratoryButton", "", "", true, false, false, true}}},
  };
  return steps;
}

// The screens visited again in Spanish, each from a main menu page through the presses that
// open it (the popups a press opens first, as in the meta steps), until the screen key shows.
struct Visit {
  int Page;
  const char* Shows;  // the screen key (FirstHour::ScreenKey) it opens
  std::vector<Press> Way;
};
const std::vector<Visit>& VisitsAgain() {
  static const std::vector<Visit> visits = {
      {PageOf(MenuScreen::Shop), "Menu_MainMenuScreen-shop", {}},
      {PageOf(MenuScreen::Shop), "Menu_MainMenuScreen-shop+Popup_ShopDailyDealPurchasePopup",
       {{ViewType::Menu_MainMenuScreen, "Button", "ShopDailyDealItem", "", true}}},
      {PageOf(MenuScreen::Deck), "Menu_MainMenuScreen-deck", {}},
      {PageOf(MenuScreen::Deck), "Menu_MainMenuScreen-deck+Popup_DeckUnitPopup",
       {{ViewType::Menu_MainMenuScreen, "Info", "ItemMenu", "", true},
        {ViewType::Menu_MainMenuScreen, "Item*", "Units", "ClassBadge", true}}},
      {PageOf(MenuScreen::Lobby), "Menu_MainMenuScreen-lobby", {}},
      {PageOf(MenuScreen::Journey), "Menu_MainMenuScreen-journey", {}},
      {PageOf(MenuScreen::Land), "Menu_MainMenuScreen-lands", {}},
      {PageOf(MenuScreen::Land), "Menu_MainMenuScreen-lands+Popup_ChestOperationsPopup",
       {{ViewType::Menu_MainMenuScreen, "Base", "Chests", "Icon", true}}},
      {PageOf(MenuScreen::Land), "Menu_QuestsScreen", {{ViewType::Menu_MainMenuScreen, "QuestsButton", "", "", true}}},
      {PageOf(MenuScreen::Land), "Menu_LaboratoryScreen", {{ViewType::Menu_MainMenuScreen, "LaboratoryButton", "", "", true}}},
      {PageOf(MenuScreen::Land), "Menu_RaidDeckScreen", {{ViewType::Menu_MainMenuScreen, "RaidButton", "", "", true}}},
      // The single-player button warns first when the deck has an empty cell (its fight goes on).
      {PageOf(MenuScreen::Land), "Menu_GamePreferencesScreen",
       {{ViewType::Popup_EmptyDeckWarningPopup, "ToBattleButton", "", "", true},
        {ViewType::Menu_MainMenuScreen, "SinglePlayerButton", "", "", true}}},
      {PageOf(MenuScreen::Land), "Menu_TribeSelectionScreen",
       {{ViewType::Menu_GamePreferencesScreen, "TribeButton", "", "", true},
        {ViewType::Popup_EmptyDeckWarningPopup, "ToBattleButton", "", "", true},
        {ViewType::Menu_MainMenuScreen, "SinglePlayerButton", "", "", true}}},
      {PageOf(MenuScreen::Land), "Menu_SettingsScreen", {{ViewType::Common_TopBarScreen, "SettingsButton", "", "", true}}},
      {PageOf(MenuScreen::Land), "Menu_LeaderboardsScreen", {{ViewType::Common_TopBarScreen, "LeaderboardsButton", "", "", true}}},
  };
  return visits;
}

// What the English part passed that the Spanish part need not show again: the intro and the
// matches (only a new start and another match show them), and the popups that answer a purchase
// or a grant, which the player makes once.
bool ShownOnceOnly(const std::string& key) {
  if (key.rfind("match", 0) == 0 || key == "Menu_IntroScreen") return true;
  for (const char* answer : {"+Popup_PaymentProcessingPopup", "+Popup_UnlockedStuffPopup", "+Popup_OpenRewardContainerPopup"}) {
    const std::string tail = answer;
    if (key.size() > tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0) return true;
  }
  return false;
}

// The main menu's pages, by tab.
struct Page {
  MenuScreen Screen;
  const char* Tab;
  const char* Name;
};
constexpr Page kPages[] = {{MenuScreen::Shop, "ShopTab", "shop"},
                           {MenuScreen::Deck, "DeckTab", "deck"},
                           {MenuScreen::Lobby, "LobbyTab", "lobby"},
                           {MenuScreen::Journey, "JourneyTab", "journey"},
                           {MenuScreen::Land, "LandTab", "lands"}};

const char* PageName(MenuScreen screen) {
  for (const auto& page : kPages) {
    if (page.Screen == screen) return page.Name;
  }
  return "none";
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size()))) - 1;
  return values[std::min(at, values.size() - 1)];
}

const Platform::SceneObject* RootOf(GameFlow& flow, ViewType type) {
  const EntryViews* entry = CurrentEntryViews();
  if (entry == nullptr) return nullptr;
  auto instance = flow.Views().GetViewManager().Find(type);
  auto* view = instance ? entry->Adapter->ViewOf(instance) : nullptr;
  return view != nullptr ? &view->Object() : nullptr;
}

std::optional<Vector2> CentreOf(const Platform::SceneObject& object) {
  const auto* rect = object.GetComponent<Platform::UI::RectTransform>();
  std::array<Vector2, 4> corners;
  if (rect == nullptr || !object.ActiveInHierarchy() || !rect->ScreenCorners(corners)) return std::nullopt;
  return (corners[0] + corners[2]) * 0.5f;
}

// Whether `object` or one of its children is named `name` and shown.
bool ShowsChild(const Platform::SceneObject& object, const std::string& name) {
  for (const auto* child : object.GetTransform().Children()) {
    if (child->Object().Name() == name && child->Object().ActiveInHierarchy()) return true;
  }
  return false;
}

// The frames a meta step may take, its input and waits included (about 40 s at 60 frames a second).
constexpr int kStepFrames = 2400;

// How far from the screen's top and foot the bars over a page's column reach, at most.
constexpr float kEdge = 150;

// Whether a tap at `at` reaches `object`: the topmost element there is the object or one of its
// children (not an item menu opened over it, nor the footer or the top bar over a column's edge).
bool Reaches(const Platform::SceneObject& object, Vector2 at) {
  auto* engine = Platform::Engine::Current();
  if (engine == nullptr) return true;
  const auto* hit = engine->System<Platform::UI::EventSystem>().RaycastTop(at);
  for (const auto* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    if (&t->Object() == &object) return true;
  }
  return false;
}

// The buttons named `name` under `root` that take taps now, on the screen where a tap reaches
// them, under an ancestor whose name starts with `within` and showing a child or a sibling named
// `needs` (when given); in tree order. Those that would qualify but stand above or below the
// screen, or near its top or foot where a tap does not reach them (under a bar; a page's column
// not scrolled to them) go to `offScreen`, by their centres.
std::vector<const Platform::SceneObject*> Buttons(const Platform::SceneObject& root, const Press& press,
                                                  std::vector<Vector2>* offScreen = nullptr) {
  std::vector<const Platform::SceneObject*> found;
  const std::string within = press.Within, needs = press.Needs;
  std::vector<std::pair<const Platform::Transform*, bool>> queue{{&root.GetTransform(), within.empty()}};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const auto& object = queue[i].first->Object();
    if (!object.ActiveInHierarchy()) continue;
    const bool under = queue[i].second || object.Name().rfind(within, 0) == 0;
    const std::string name = press.Name;
    const bool named = !name.empty() && name.back() == '*' ? object.Name().rfind(name.substr(0, name.size() - 1), 0) == 0
                                                            : object.Name() == name;
    if (under && named) {
      const auto* button = object.GetComponent<Platform::UI::Selectable>();
      const auto* parent = object.GetTransform().Parent();
      const bool shows = needs.empty() || ShowsChild(object, needs) || (parent != nullptr && ShowsChild(parent->Object(), needs));
      const auto at = CentreOf(object);
      if (button != nullptr && button->IsInteractable() && shows && at && at->x > 0 && at->x < 1280) {
        // Covered near the screen's top or foot: under a bar, out of view as much as off it.
        const bool edge = at->y < kEdge || at->y > 720 - kEdge;
        if (at->y > 0 && at->y < 720 && Reaches(object, *at)) {
          found.push_back(&object);
        } else if ((at->y <= 0 || at->y >= 720 || edge) && offScreen != nullptr) {
          offScreen->push_back(*at);
        }
      }
    }
    for (const auto* child : object.GetTransform().Children()) queue.emplace_back(child, under);
  }
  return found;
}

std::string Key(const Press& press) { return std::string(Core::View::ViewTypeName(press.View)) + "/" + press.Name; }

// The texts of the labels under an object.
std::string LabelText(const Platform::SceneObject& object) {
  if (const auto* label = object.GetComponent<Platform::UI::Label>()) return label->Text();
  return {};
}

}  // namespace

FirstHour::FirstHour(std::filesystem::path shots, int matches, bool tutorials)
    : shots_(std::move(shots)), matches_(matches), tutorials_(tutorials) {}

void FirstHour::Fail(const std::string& why) {
  if (failures_.size() < 30) failures_.push_back(why);
  std::cerr << "first hour: FAIL: " << why << "\n";
}

void FirstHour::Tap(Vector2 at) {
  pending_.push_back([at](Platform::Render::Window& w) {
    w.PostPointerMove(at);
    w.PostButton(0, true, at);
  });
  pending_.push_back([at](Platform::Render::Window& w) { w.PostButton(0, false, at); });
}

void FirstHour::Drag(Vector2 from, Vector2 to) {
  pending_.push_back([from](Platform::Render::Window& w) {
    w.PostPointerMove(from);
    w.PostButton(0, true, from);
  });
  for (int i = 1; i <= 12; ++i) {
    const Vector2 at = from + (to - from) * (static_cast<float>(i) / 12.0f);
    pending_.push_back([at](Platform::Render::Window& w) { w.PostPointerMove(at); });
  }
  pending_.push_back([to](Platform::Render::Window& w) { w.PostButton(0, false, to); });
}

std::int64_t FirstHour::ProfileMark(GameFlow& flow) const {
  auto* link = flow.MetaLink();
  if (link == nullptr || !link->SignedIn()) return 0;
  const auto& meta = link->AccountProfile().PlayerMeta.Get();
  if (meta == nullptr) return 0;
  // What a step of the meta game changes on the server's profile (its version counts every change),
  // and the deck, which lives in the profile on the device.
  std::int64_t deck = 0;
  for (const auto& [cell, unit] : link->AccountProfile().DeckUnits) deck = deck * 131 + static_cast<std::int64_t>(unit) * 7 + static_cast<std::int64_t>(cell);
  return (static_cast<std::int64_t>(meta->ProfileVersion) << 32) ^ (static_cast<std::int64_t>(meta->Gold) << 16) ^
         (static_cast<std::int64_t>(meta->Gems) << 8) ^ meta->Hammers ^ (static_cast<std::int64_t>(meta->Experience) << 24) ^ (deck << 40);
}

std::string FirstHour::ScreenKey(GameFlow& flow) const {
  auto& views = flow.Views();
  if (views.IsShownLoading()) return "loading";
  std::string key;
  if (flow.Play().Playing.Get()) {
    key = "match";
  } else {
    key = Core::View::ViewTypeName(views.GetMainView());
    if (views.GetMainView() == ViewType::Menu_MainMenuScreen) {
      if (const auto* menu = flow.Adapters().Get<Core::Adapters::Menu>()) key += std::string("-") + PageName(menu->CurrentMenuScreen.Get());
    }
  }
  const auto top = views.GetTopView();
  if (views.IsShownPopup() && top != views.GetMainView() && top != ViewType::Common_TopBarScreen && top != ViewType::Common_FooterScreen) {
    key += std::string("+") + Core::View::ViewTypeName(top);
  }
  return key;
}

void FirstHour::Audit(const std::string& screen) {
  const char* mode = std::getenv("TORVANE_LAYOUT_AUDIT");
  const std::string how = mode != nullptr ? mode : "fail";
  auto* engine = Platform::Engine::Current();
  if (engine == nullptr || (how != "fail" && how != "report")) return;
  const auto findings = Platform::UI::AuditLayout(*engine, engine->System<Platform::Tweening::TweenManager>().MovingTargets());
  for (const auto& finding : findings) {
    const std::string line = screen + ": the layout audit found " + Platform::UI::Describe(finding);
    if (how == "fail") {
      Fail(line);
    } else {
      std::cout << "first hour: " << line << "\n";
    }
  }
}

void FirstHour::MeetInTheLobby(std::filesystem::path report, std::filesystem::path guestReport, std::function<void()> before) {
  pvp_ = std::make_unique<PvpSteps>(PvpSteps::Role::Host, std::move(report), std::move(guestReport));
  pvpBefore_ = std::move(before);
}

void FirstHour::Watch(GameFlow& flow, Platform::Render::Window& window) {
  const auto now = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - lastFrame_).count();
  lastFrame_ = now;
  auto& views = flow.Views();
  if (!introSeconds_ && views.IsShown(ViewType::Menu_IntroScreen)) introSeconds_ = std::chrono::duration<double>(now - began_).count();
  if (!menuSeconds_ && views.GetMainView() == ViewType::Menu_MainMenuScreen && !flow.Play().Playing.Get()) {
    menuSeconds_ = std::chrono::duration<double>(now - began_).count();
  }
  // An error popup, a request that failed (its overlay offers the retry): each once as it shows.
  const bool error = views.IsShown(ViewType::Popup_ErrorPopupView);
  if (error && !errorShown_) Fail("an error popup showed over " + screen_);
  errorShown_ = error;
  bool retry = false;
  if (const auto* overlay = RootOf(flow, ViewType::Common_NetworkInteraction)) {
    retry = !Buttons(*overlay, Press{ViewType::Common_NetworkInteraction, "RetryButton"}).empty();
  }
  if (retry && !retryShown_) Fail("a request failed (the overlay offers its retry) over " + screen_);
  retryShown_ = retry;

  const std::string key = ScreenKey(flow);
  if (key != "loading") {
    const std::string bucket = !scrolling_.empty() ? "scrolling " + scrolling_
                               : key == "match" && flow.Play().State.Get() >= MatchClient::CorePlayState::PlaningPhase ? "match"
                               : key.rfind("Menu_MainMenuScreen-", 0) == 0 && key.find('+') == std::string::npos ? key
                                                                                                                : std::string();
    if (!bucket.empty() && ms < 60000) frames_[bucket].push_back(ms);
  }
  if (key != screen_) {
    screen_ = key;
    stillFrames_ = 0;
  } else if (++stillFrames_ == 40 && key != "loading") {
    // Stood still: kept and audited once (once more in Spanish).
    const std::string name = key + (spanish_ ? "-es" : "");
    if (passed_.insert(name).second) {
      if (!shots_.empty()) {
        std::filesystem::create_directories(shots_);
        char number[8];
        std::snprintf(number, sizeof number, "%03zu", kept_.size() + 1);
        const auto file = shots_ / ("first-hour-" + std::string(number) + "-" + name + ".png");
        if (window.SaveScreenshot(file)) {
          kept_.push_back(file.filename().string());
        } else {
          Fail("could not write the screenshot " + file.string());
        }
      }
      Audit(name);
    }
  }
  if (spanish_ && ++frame_ % 4 == 0) {
    if (const auto* engine = Platform::Engine::Current()) texts_.Look(*engine);
  }
}

bool FirstHour::AtMainMenu(GameFlow& flow) const {
  auto& views = flow.Views();
  return !flow.Play().Playing.Get() && !views.IsShownLoading() && !views.IsShownPopup() &&
         views.GetMainView() == ViewType::Menu_MainMenuScreen && views.IsShown(ViewType::Menu_MainMenuScreen);
}

bool FirstHour::TryPress(GameFlow& flow, const Press& press, int pick) {
  auto& views = flow.Views();
  if (!views.IsShown(press.View)) return false;
  // A popup's buttons only while it is on top; a screen's only while no popup is over it.
  const auto isPopup = [](ViewType type) { return std::string(Core::View::ViewTypeName(type)).rfind("Popup_", 0) == 0; };
  const auto top = views.GetTopView();
  if (isPopup(press.View) ? top != press.View : views.IsShownPopup() && isPopup(top)) return false;
  const auto* root = RootOf(flow, press.View);
  if (root == nullptr) return false;
  std::vector<Vector2> offScreen;
  const auto buttons = Buttons(*root, press, &offScreen);
  if (buttons.empty()) {
    // A screen's button out of view: its column is dragged towards it, as a player scrolls.
    // At most a dozen drags a step: a column that does not bring it into view leaves the step
    // to its frame limit.
    if (offScreen.empty() || isPopup(press.View) || seekDrags_ >= 12) return false;
    // Screen points count upwards: a button below the screen or under the footer comes up with a
    // finger moving up, one above it or under the top bar comes down with a finger moving down.
    const bool above = offScreen.front().y >= 360;
    ++seekDrags_;
    std::cout << "first hour: dragging towards " << Key(press) << " at (" << offScreen.front().x << ", " << offScreen.front().y << ")\n";
    Drag({640, above ? 520.0f : 200.0f}, {640, above ? 200.0f : 520.0f});
    wait_ = 30;
    lastAt_.reset();
    return true;
  }
  const auto at = CentreOf(*buttons[static_cast<std::size_t>(pick) % buttons.size()]);
  if (!at) return false;
  // Pressed once it stands where it stood a frame ago (the popups scale in, the pages slide).
  const bool still = lastAt_ && std::abs(lastAt_->x - at->x) < 0.5f && std::abs(lastAt_->y - at->y) < 0.5f;
  lastAt_ = at;
  if (still) {
    lastAt_.reset();
    Tap(*at);
    ++pressed_[Key(press)];
    std::cout << "first hour: pressed " << Key(press) << "\n";
    wait_ = 20;
  }
  return true;
}

bool FirstHour::Leave(GameFlow& flow) {
  if (AtMainMenu(flow)) return false;
  auto& views = flow.Views();
  if (views.IsShownLoading() || flow.Play().Playing.Get()) return false;
  const auto top = views.GetTopView();
  for (const char* name : {"CloseButton", "BackButton", "OkButton", "BottomButton"}) {
    if (views.IsShownPopup() && TryPress(flow, Press{top, name}, 0)) return true;
  }
  if (TryPress(flow, Press{ViewType::Common_FooterScreen, "BackButton"}, 0)) return true;
  if (++leaveFrames_ % 600 == 0) {
    std::cout << "first hour: on the way back to the main menu, at " << ScreenKey(flow) << " (top "
              << Core::View::ViewTypeName(top) << ", main " << Core::View::ViewTypeName(views.GetMainView()) << ")\n";
  }
  return true;  // waiting for what it pressed
}

bool FirstHour::OpenPage(GameFlow& flow, int page) {
  auto* menu = flow.Adapters().Get<Core::Adapters::Menu>();
  if (menu == nullptr || PageOf(menu->CurrentMenuScreen.Get()) == page) return false;
  for (const auto& p : kPages) {
    if (PageOf(p.Screen) == page) TryPress(flow, Press{ViewType::Menu_MainMenuScreen, p.Tab}, 0);
  }
  return true;
}

bool FirstHour::RunStep(GameFlow& flow, const Step& step) {
  if (stepFrames_++ == 0) {
    std::cout << "first hour: step \"" << step.Name << "\"\n";
    pressed_.clear();
    seekDrags_ = 0;
    stepEnded_ = false;
    afterDone_ = 0;
    markBefore_ = ProfileMark(flow);
    lastAt_.reset();
  }
  if (stepEnded_) {
    // The answers of the server land, then back to the main menu.
    if (++afterDone_ < 90 || flow.Views().IsShown(ViewType::Common_NetworkInteraction)) return true;
    if (Leave(flow)) return true;
    std::string what = step.Name;
    what += ":";
    for (const auto& [key, count] : pressed_) what += " " + key + " x" + std::to_string(count);
    if (!unchangedAllowed_ && ProfileMark(flow) == markBefore_) Fail(std::string(step.Name) + ": the profile did not change (pressed" + what.substr(what.find(':') + 1) + ")");
    if (!unchangedAllowed_) done_.push_back(what);
    unchangedAllowed_ = false;
    ++step_;
    stepFrames_ = 0;
    return true;
  }
  if (stepFrames_ > kStepFrames) {
    // Offered (a press beyond the way to its screen went out) but not done: a fault. Never
    // offered to this player at this point: said, and left to later runs.
    std::string what;
    bool offered = false;
    for (const auto& [key, count] : pressed_) what += " " + key + " x" + std::to_string(count);
    for (const auto& press : step.Presses) offered = offered || (!press.Way && pressed_.count(Key(press)) != 0);
    if (offered) {
      Fail(std::string(step.Name) + ": not done in " + std::to_string(kStepFrames) + " frames (pressed" + what + "; on " + screen_ + ")");
    } else {
      notOffered_.push_back(std::string(step.Name) + " (on " + screen_ + ")");
      std::cout << "first hour: not offered: " << notOffered_.back() << "\n";
    }
    stepEnded_ = true;
    unchangedAllowed_ = !offered;
    afterDone_ = 90;
    return true;
  }
  if (flow.Views().IsShown(ViewType::Common_NetworkInteraction)) return true;  // a request is out
  if (AtMainMenu(flow) && OpenPage(flow, step.Page)) return true;
  for (const auto& press : step.Presses) {
    const std::string key = Key(press);
    const int count = pressed_.count(key) != 0 ? pressed_.at(key) : 0;
    if (press.Once && count > 0) continue;
    if (TryPress(flow, press, press.Cycle ? count : 0)) {
      if (press.Done && pressed_[key] > count) stepEnded_ = true;
      return true;
    }
  }
  // A popup the step does not answer: left to the scripted player (which fails what nobody
  // expects); anything else waits for the step.
  if (flow.Views().IsShownPopup()) {
    const auto top = flow.Views().GetTopView();
    return std::any_of(step.Presses.begin(), step.Presses.end(), [top](const Press& p) { return p.View == top; });
  }
  return true;
}

bool FirstHour::EndSteps(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  auto* menu = flow.Adapters().Get<Core::Adapters::Menu>();
  ++endFrames_;
  switch (endStep_) {
    case 0: {
      // The gold the matches paid, on the top bar as the profile holds it.
      auto* link = flow.MetaLink();
      const auto* bar = RootOf(flow, ViewType::Common_TopBarScreen);
      if (link == nullptr || !link->SignedIn() || link->AccountProfile().PlayerMeta.Get() == nullptr || bar == nullptr) {
        if (endFrames_ > 600) {
          Fail("the top bar or the signed-in profile was not there after the matches");
          ++endStep_;
        }
        return true;
      }
      if (endFrames_ < 60) return true;
      const auto gold = link->AccountProfile().PlayerMeta.Get()->Gold;
      std::string shown;
      std::vector<const Platform::Transform*> queue{&bar->GetTransform()};
      for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Object().Name() == "Value" && queue[i]->Parent() != nullptr && queue[i]->Parent()->Object().Name() == "GoldsButton") {
          shown = LabelText(queue[i]->Object());
        }
        for (const auto* child : queue[i]->Children()) queue.push_back(child);
      }
      std::string digits;
      for (char c : shown) {
        if (c >= '0' && c <= '9') digits += c;
      }
      if (digits != std::to_string(gold)) Fail("the top bar shows \"" + shown + "\" gold, the profile holds " + std::to_string(gold));
      goldSeen_ = gold;
      done_.push_back("the top bar shows the profile's " + std::to_string(gold) + " gold");
      ++endStep_;
      endFrames_ = 0;
      return true;
    }
    case 1: {
      // Each page scrolled up and down by a drag (its frames counted apart), the frames counted
      // from when the page is open: its opening takes more frames where frames are quicker.
      const int page = scrollPage_;
      if (page >= static_cast<int>(std::size(kPages))) {
        scrolling_.clear();
        ++endStep_;
        endFrames_ = 0;
        return true;
      }
      if (OpenPage(flow, PageOf(kPages[page].Screen))) {
        scrolling_.clear();
        pageFrames_ = 0;
        return true;
      }
      // A page opens at its top: the finger goes up first (the page scrolls down), then down.
      if (++pageFrames_ == 30) {
        scrolling_ = kPages[page].Name;
        Drag({640, 220}, {640, 560});
      } else if (pageFrames_ == 70) {
        Drag({640, 560}, {640, 220});
      } else if (pageFrames_ == 110) {
        scrolling_.clear();
        ++scrollPage_;
        pageFrames_ = 0;
      }
      return true;
    }
    case 2: {
      // The Shop page visited ten times from the Lands page: the memory at the second and tenth.
      if (menu == nullptr) return true;
      const bool atShop = menu->CurrentMenuScreen.Get() == MenuScreen::Shop;
      if (endFrames_ % 50 != 0) return true;
      if (atShop) {
        ++visits_;
        if (visits_ == 2) residentSecond_ = ResidentMiB();
        if (visits_ == 10) {
          residentTenth_ = ResidentMiB();
          ++endStep_;
          endFrames_ = 0;
          return true;
        }
        TryPress(flow, Press{ViewType::Menu_MainMenuScreen, "LandTab"}, 0);
        lastAt_.reset();
        TryPress(flow, Press{ViewType::Menu_MainMenuScreen, "LandTab"}, 0);
      } else {
        lastAt_.reset();
        TryPress(flow, Press{ViewType::Menu_MainMenuScreen, "ShopTab"}, 0);
        TryPress(flow, Press{ViewType::Menu_MainMenuScreen, "ShopTab"}, 0);
      }
      return true;
    }
    case 3: {
      // The raid deck from the Lands page's raid button (the raids open with the lands'
      // introduction, the menu tutorial's last flow). A raid takes units of the raid pool onto
      // the deck's board, and the deck's power comes from the harbour's level; the first hour
      // gives neither (no reward of its matches, chests, crates, quests or shop deals holds a
      // raid unit, and the harbour starts at level 0), so the deck is looked at and left. A pool
      // that holds units here means the first hour can raid: a raid step is due.
      auto& views = flow.Views();
      if (!tutorials_) {
        // Without the menu tutorial the raids stay locked.
        ++endStep_;
        return true;
      }
      if (!againOpened_) {
        if (views.GetMainView() == ViewType::Menu_RaidDeckScreen && !views.IsShownLoading() && !views.IsShownPopup()) {
          againOpened_ = true;
          endFrames_ = 0;
          return true;
        }
        if (endFrames_ > 900) {
          Fail("the Lands page's raid button did not open the raid deck (on " + ScreenKey(flow) + ")");
          ++endStep_;
          endFrames_ = 0;
          return true;
        }
        if (AtMainMenu(flow) && !OpenPage(flow, PageOf(MenuScreen::Land))) TryPress(flow, Press{ViewType::Menu_MainMenuScreen, "RaidButton"}, 0);
        return true;
      }
      if (endFrames_ == 80) {
        auto* profile = flow.Adapters().Get<Core::Adapters::Profile>();
        auto* raids = flow.Adapters().Get<Core::Adapters::RaidGameAdapter>();
        const int pool = profile != nullptr && profile->RaidUnitsPool ? profile->RaidUnitsPool->Units.Count() : 0;
        const int power = raids != nullptr ? raids->GetMaxPowerDeck() : 0;
        if (pool > 0 && power > 0) {
          Fail("the raid deck offers " + std::to_string(pool) + " raid units at power " + std::to_string(power) +
               ": a new player can raid in the first hour, which the run does not yet");
        } else {
          notOffered_.push_back("a raid: the raid deck holds " + std::to_string(pool) + " raid units at power " + std::to_string(power) +
                                " (the other account's base waits on the server)");
          std::cout << "first hour: not offered: " << notOffered_.back() << "\n";
        }
      }
      if (endFrames_ <= 80 || Leave(flow)) return true;
      againOpened_ = false;
      ++endStep_;
      endFrames_ = 0;
      return true;
    }
    case 4: {
      // The PvP match: the room created on the Lobby page, the second game joins it, both play
      // it to the results; then the rating the server holds and the leaderboards.
      if (!pvp_) {
        ++endStep_;
        return true;
      }
      if (!pvpCounted_) {
        pvpCounted_ = true;
        pvp_->CountMatchesFrom(player.MatchesEnded());
        if (pvpBefore_) pvpBefore_();
        std::cout << "first hour: a PvP match through the lobby\n";
      }
      if (!pvp_->Finished()) return pvp_->Act(player, flow, window);
      if (Leave(flow)) return true;
      done_.push_back("a PvP match through the lobby played to its results");
      ++endStep_;
      endFrames_ = 0;
      return true;
    }
    case 5: {
      // Spanish from the settings: the language button, then back to the main menu.
      auto* locale = Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>();
      if (locale != nullptr && locale->LangCurrent == "ES") {
        spanish_ = true;
        if (Leave(flow)) return true;
        ++endStep_;
        endFrames_ = 0;
        return true;
      }
      if (flow.Views().GetMainView() == ViewType::Menu_SettingsScreen) {
        if (pressed_.count("Menu_SettingsScreen/Button") == 0 && endFrames_ > 40) {
          TryPress(flow, Press{ViewType::Menu_SettingsScreen, "Button", "Language"}, 0);
        }
      } else {
        TryPress(flow, Press{ViewType::Common_TopBarScreen, "SettingsButton"}, 0);
      }
      if (endFrames_ > 900) {
        Fail("the settings' language button did not switch the game to Spanish");
        ++endStep_;
      }
      return true;
    }
    case 6:
      // In Spanish: every screen once more.
      if (VisitAgain(flow)) return true;
      ++endStep_;
      return true;
    default:
      residentAfter_ = ResidentMiB();
      finished_ = true;
      return false;
  }
}

bool FirstHour::VisitAgain(GameFlow& flow) {
  const auto& visits = VisitsAgain();
  if (again_ >= visits.size()) return Leave(flow);
  const auto& visit = visits[again_];
  // A screen the English part kept must show again; any other is looked at when offered.
  const bool needed = passed_.count(visit.Shows) != 0;
  const auto next = [this] {
    ++again_;
    againOpened_ = false;
    endFrames_ = stepFrames_ = 0;
    pressed_.clear();
    seekDrags_ = 0;
    lastAt_.reset();
  };
  if (!againOpened_) {
    if (ScreenKey(flow) == visit.Shows) {
      againOpened_ = true;
      endFrames_ = 0;
      return true;
    }
    if (++stepFrames_ > 600) {
      if (needed) {
        Fail(std::string("in Spanish: ") + visit.Shows + " did not show again (on " + ScreenKey(flow) + ")");
      } else {
        notOffered_.push_back(std::string(visit.Shows) + " in Spanish (on " + ScreenKey(flow) + ")");
        std::cout << "first hour: not offered: " << notOffered_.back() << "\n";
      }
      // Left as a screen looked at is.
      againOpened_ = true;
      endFrames_ = 80;
      return true;
    }
    if (flow.Views().IsShown(ViewType::Common_NetworkInteraction)) return true;
    const bool onWay = std::any_of(visit.Way.begin(), visit.Way.end(), [&](const Press& p) { return pressed_.count(Key(p)) != 0; });
    if (!onWay && !AtMainMenu(flow)) return Leave(flow);
    if (AtMainMenu(flow) && OpenPage(flow, visit.Page)) return true;
    for (const auto& press : visit.Way) {
      if (press.Once && pressed_.count(Key(press)) != 0) continue;
      if (TryPress(flow, press, 0)) return true;
    }
    return true;
  }
  // Looked at (kept once it stands still), then left.
  if (endFrames_ < 80 || Leave(flow)) return true;
  if (stepFrames_ <= 600) std::cout << "first hour: in Spanish: " << visit.Shows << " visited\n";
  next();
  return true;
}

bool FirstHour::Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
  // A meta step's frame limit counts the frames its input and its waits take too, so that a
  // step pressing on and on still ends in its frames.
  const bool stepUnderWay = step_ < MetaSteps().size() && stepFrames_ > 0;
  if (!pending_.empty()) {
    auto next = std::move(pending_.front());
    pending_.erase(pending_.begin());
    next(window);
    if (stepUnderWay) ++stepFrames_;
    return true;
  }
  if (wait_ > 0) {
    --wait_;
    if (stepUnderWay) ++stepFrames_;
    return true;
  }
  // After the first fight and the menu tutorial, the meta game's steps.
  auto* tutorial = flow.MenuTutorial();
  const bool tutoring = tutorial != nullptr && tutorial->Adapter().IsRunTutorFlow();
  if (++actFrames_ % 1800 == 0) {
    // Where the run stands, now and then (a run that waits shows on what).
    std::cout << "first hour: frame " << actFrames_ << ", meta step " << step_ << ", end step " << endStep_ << ", on "
              << ScreenKey(flow) << (tutoring ? ", a menu tutorial running" : "")
              << (flow.Views().IsShown(ViewType::Common_NetworkInteraction) ? ", a request out" : "") << "\n";
  }
  if (finished_ || flow.Play().Playing.Get() || flow.Views().IsShownLoading()) return false;
  // After the single-player match (its rewards are what the steps spend and claim).
  if (tutoring || (tutorials_ && !player.Measured().MenuTutorialOnServer) || player.MatchesEnded() < matches_) return false;
  if (step_ < MetaSteps().size()) {
    if (stepFrames_ == 0 && !AtMainMenu(flow)) {
      // Said now and then, so that a run that waits here shows where it stands.
      if (++awayFrames_ % 600 == 0) {
        std::cout << "first hour: waiting for the main menu before \"" << MetaSteps()[step_].Name << "\" on " << ScreenKey(flow) << "\n";
      }
      return false;
    }
    awayFrames_ = 0;
    return RunStep(flow, MetaSteps()[step_]);
  }
  // Then the end's steps.
  if (endStep_ == 0 && endFrames_ == 0 && !AtMainMenu(flow)) return false;
  return EndSteps(player, flow, window);
}

int FirstHour::Report(std::ostream& out, std::ostream& err) const {
  out << "first hour: steps done:\n";
  for (const auto& step : done_) out << "  " << step << "\n";
  out << "first hour: " << kept_.size() << " screens kept in " << shots_.string() << ":\n";
  for (const auto& shot : kept_) out << "  " << shot << "\n";
  out << "first hour: frame times (median, 99th percentile, frames):\n";
  for (const auto& [screen, ms] : frames_) {
    if (ms.size() < 10) continue;
    out << "  " << screen << ": " << Percentile(ms, 50) << " ms, " << Percentile(ms, 99) << " ms, " << ms.size() << "\n";
  }
  out << "first hour: start to the intro " << (introSeconds_ ? std::to_string(*introSeconds_) + " s" : "not reached")
      << ", to the first main menu (through the first fight) " << (menuSeconds_ ? std::to_string(*menuSeconds_) + " s" : "not reached")
      << "\nfirst hour: resident memory after the run " << residentAfter_ << " MiB; at the Shop page's 2nd visit " << residentSecond_
      << " MiB, at its 10th " << residentTenth_ << " MiB (" << residentTenth_ - residentSecond_ << " MiB more)\n";
  int failed = 0;
  for (const auto& why : failures_) {
    err << "first hour: " << why << "\n";
    failed = 1;
  }
  if (step_ < MetaSteps().size()) {
    err << "first hour: the meta game's steps stopped at \"" << MetaSteps()[step_].Name << "\"\n";
    failed = 1;
  }
  if (!finished_) {
    err << "first hour: the end's steps (after the matches) were not done\n";
    failed = 1;
  }
  for (const auto& step : notOffered_) out << "first hour: not offered to the new player: " << step << "\n";
  for (const auto& key : passed_) {
    const bool spanish = key.size() > 3 && key.compare(key.size() - 3, 3, "-es") == 0;
    if (!spanish && !ShownOnceOnly(key) && passed_.count(key + "-es") == 0) {
      err << "first hour: " << key << " was passed in English and not again in Spanish\n";
      failed = 1;
    }
  }
  for (const auto& english : texts_.Found()) {
    err << "first hour: English text in Spanish: " << english << "\n";
    failed = 1;
  }
  return failed;
}

}  // namespace Torvane::Apps::Game::Testing
