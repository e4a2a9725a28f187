// The fortress screen, its upgrade popup and the to-fortress popup on the real views and
// templates: what each shows by the fortress's state on a small level table and a fixed server
// clock, the countdowns as that clock moves, the switch back when a sync ends the upgrade, the
// buttons through the window, and an upgrade refused, then started and finished against the real
// meta server process with its clock moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "PopupFixture.h"
#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/BuildingPopupContext.h"
#include "match_popups/FortressUpgradePopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/ToFortressPopupView.h"
#include "menus/FortressScreenView.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/generic/ToastView.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"

namespace MenusTests {
namespace {

namespace Meta = Torvane::CommonsEntity::GameSettings::Meta;
namespace MB = Torvane::CommonsEntity::GameSettings::MetaBuildings;
namespace W = Torvane::Api::Wire;
namespace Popups = Torvane::Quarn::View::Popups;
using Tech = Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Tribe = Torvane::CommonsEntity::CoreGame::TribesEnum;
using Building = Torvane::Core::Adapters::MetaBuildingsAdapter::BuildingType;
using Common::DateTime;
using Common::TimeSpan;
using Popups::FortressUpgradePopupView;
using Popups::SlotItemStateType;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Quarn::View::Menus::FortressScreenView;

// A null pointer counts as inactive here and in the overload below, so a part the view lacks reads
// the same as a hidden one. Activity is taken in the hierarchy: an object under a hidden parent is
// inactive even when its own switch is on.
bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveInHierarchy(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
// The marker for a missing label differs from an empty string, so an expectation of "" still tells
// an empty label from an unbound one.
std::string TextOf(const Torvane::Platform::UI::Label* l) { return l != nullptr ? l->Text() : "<none>"; }
// Expected times go through the formatter with the views' locale, so the tests pin the number of
// seconds and not the wording of a duration.
std::string Time(double seconds) { return Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(Common::Quarn::Utils::ViewsUtils::Locale(), seconds); }
TimeSpan Minutes(double m) { return TimeSpan::FromSeconds(m * 60); }
// The cost labels are compared as raw text, sprite tags included: a price of 20 hammers and 500
// gold reads as 20, the hammers tag, a space, 500 and the gold tag.
const std::string kHammers = "<sprite name=\"hammers\">";
const std::string kGold = "<sprite name=\"gold_bars\">";

// Three fortress levels of 2, 3 and 5 land slots and 100, 150 and 400 start gold. Level 1 costs
// 20 hammers and 500 gold, takes an hour, needs Sailing and unlocks Fishing and Sailing; level 2
// costs 500 gold alone. The harbour's level 1 needs fortress level 2; the ship's two levels give
// the same unit slots. 30 technologies, 4 of them outside the tree; a gem for 6 minutes.
struct Table {
  // Both settings are held by shared pointers because the bench hands them on to its presets. The
  // bench's default table is a temporary that ends with the constructor call, so the settings
  // can't depend on the Table object itself.
  std::shared_ptr<MB::MetaBuildingsSettings> buildings = std::make_shared<MB::MetaBuildingsSettings>();
  std::shared_ptr<Meta::MetaGameSettings> meta = std::make_shared<Meta::MetaGameSettings>();
  Table() {
    const int slots[] = {2, 3, 5}, gold[] = {100, 150, 400};
    for (int level = 0; level < 3; ++level) {
      auto row = std::make_shared<MB::MetaBuildingsFortressLevelSettings>();
      row->TerritorySlots = slots[level];
      row->StartGold = gold[level];
      buildings->Fortress->Levels.push_back(row);
    }
    // A row holds the price of reaching it, not of leaving it: a fortress at stored level 0 is
    // charged by Levels[1]. The labels show the stored level plus one, so this row is the step
    // from "Level 1" to "Level 2".
    auto& one = *buildings->Fortress->Levels[1];
    one.UpgradeSettings->HammersPrice = 20;
    one.UpgradeSettings->GoldPrice = 500;
    one.UpgradeSettings->TimeUpgrade = Minutes(60);
    one.UpgradeSettings->RequirementTechnologies = {Tech::Sailing};
    one.UnlockAvailableTechnologies = {Tech::Fishing, Tech::Sailing};
    buildings->Fortress->Levels[2]->UpgradeSettings->GoldPrice = 500;
    // Both ship rows carry the same slot count, so a step between them adds nothing. That is why
    // the popup's expected unlock lists have no row for unit slots.
    for (int level = 0; level < 2; ++level) {
      buildings->Harbor->Levels.push_back(std::make_shared<MB::MetaBuildingsHarborLevelSettings>());
      auto ship = std::make_shared<MB::MetaBuildingsShipLevelSettings>();
      ship->UnlockSlotsCount = 3;
      buildings->Ship->Levels.push_back(ship);
    }
    // The number is a stored fortress level. A fortress at stored level 1 is about to reach 2, so
    // its popup lists the harbour; at stored level 0 the next level is 1 and the harbour is not
    // listed.
    buildings->Harbor->Levels[1]->UpgradeSettings->RequirementFortressLevel = 2;
    // With 6 minutes to a gem, the expected prices drop the fraction but stay at one gem or more:
    // 59 / 6 = 9.83 shows 9, 29 / 6 = 4.83 shows 4, and 3 / 6 = 0.5 shows 1.
    meta->MetaGemsConversionRates->MinutesForGems = 6;
    for (int i = 1; i <= 30; ++i) {
      auto entry = std::make_shared<Meta::MetaTechnologySettings>();
      // The far X puts the first four entries outside the tree, and the collection's total leaves
      // them out: 30 - 4 = 26, the "1 of 26" on the screen.
      entry->X = i <= 4 ? 10000 : static_cast<float>(i);
      entry->Y = 1;
      entry->NameKey = i == 2 ? std::optional<std::string>("TXT_FISHING") : std::nullopt;
      entry->IconKey = "IconTech" + std::string(Common::IO::Serialize::EnumName(static_cast<Tech>(i)));
      // One hour for each research. The list test starts one ten minutes back and so expects 50
      // minutes left.
      entry->ResearchingTechnologyTimeSeconds = 3600;
      meta->Technologies.Add(static_cast<Tech>(i), entry);
    }
  }
};

// The menus with the buildings' adapter on a server clock a day ahead of the device's (the
// views must read the server's), the icons and a toast queue.
struct FortressBench {
  // Declared first, so it is built before the other members and destroyed after them. Lines logged
  // while the rest of the bench is set up or torn down still reach a living recorder.
  struct Log {
    MatchPopupsTests::RecordingLogger lines;
    Log() { Torvane::Core::Log::InitLogger(&lines); }
    ~Log() { Torvane::Core::Log::ResetLogger(&lines); }
  } log;
  Torvane::Core::Adapters::PresetsHolder presets;
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  // Held by pointer because the scope takes the icons, which the constructor body prepares first.
  // Declared after the icons, it is also destroyed before them.
  std::unique_ptr<Popups::PopupContext::Scope> popups;
  MenuBench m;
  // The adapter listens to the profile (the menus' bench's): it goes first.
  std::int64_t deviceTicks = DateTime(2026, 3, 1).Ticks();
  // The clock reads deviceTicks through the captured bench on each request. Adding to deviceTicks
  // therefore moves the server time by the same amount without a new synchronisation. The capture
  // of this also means a bench must stay where it was built.
  Torvane::Api::SynchronizedTime clock{nullptr, [this] { return deviceTicks; }};
  Torvane::Core::Adapters::MetaBuildingsAdapter buildings;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};

  // The wiring is done before the login is set: presets, clock and services have to be in place
  // when the profile's listeners hear of it. Tests change the profile after this and before they
  // open a view.
  explicit FortressBench(const Table& table = Table()) {
    presets.MetaBuildingsSettings.Set(table.buildings);
    presets.MetaGameSettings.Set(table.meta);
    // A raw pointer, so the settings must be owned elsewhere for as long as the icons are used. A
    // test that swaps the presets has to swap this pointer too.
    icons->presets = table.meta.get();
    popups = std::make_unique<Popups::PopupContext::Scope>(nullptr, icons.get());
    m.profile.presetsHolder = &presets;
    buildings.presets = &presets;
    buildings.profile = &m.profile;
    clock.KeepTime();
    // The server's time becomes the device's plus 86400 seconds. An upgrade with 59 minutes left
    // on the server's clock would show as 24 hours and 59 minutes in a view that read the device's
    // clock, so a mix-up fails the time checks.
    clock.SynchronizeWithTime(deviceTicks + 24 * 3600 * TimeSpan::TicksPerSecond);
    buildings.synchronizedTime = &clock;
    m.services.Presets = &presets;
    m.services.MetaBuildings = &buildings;
    Popups::BuildingPopupContext::Install(&buildings);
    m.profile.Logined.Set(true);
  }
  // The body runs before the members are destroyed, so the views are hidden while the adapter,
  // presets and icons still exist. The shared popup context is then cleared so that it does not
  // keep a pointer to this bench's adapter.
  ~FortressBench() {
    m.views.GetViewManager().HideAll();
    Popups::BuildingPopupContext::Install(nullptr);
  }
  // Looks the fortress up in the current player data on each call. Calling it again after a sync
  // gives the building of the data held then, so tests don't keep the reference. The player data
  // must be set.
  Torvane::CommonsEntity::MetaGame::MetaBuildings::MetaBuilding& Fortress() { return *m.profile.PlayerMeta.Get()->MetaBuildings->Fortress; }
  // Writes the profile's data directly and raises no event. Call it before opening a view; a view
  // already open needs Synced to hear of such a change. The end date is counted from the server's
  // clock.
  void Upgrading(TimeSpan left) {
    Fortress().IsUpgradeNow = true;
    Fortress().DateEndUpgrade = clock.GetSynchronizedTime() + left;
  }
  // The server's answer as the profile takes it: a completed sync.
  void Synced() { m.profile.ProfileEvents.Fire(Torvane::Core::Adapters::ProfileEventType::SyncCompleted, std::any()); }
  // Shows the screen directly on the main layer, over a main menu that is shown first. The check
  // is EXPECT_NE because gtest's ASSERT macros return without a value and can't be used in a
  // function that returns a reference.
  FortressScreenView& OpenScreen() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_FortressScreen, ViewModel::Value(&m.menu), ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<FortressScreenView>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // Opens the popup without going through the fortress screen, so its tests don't depend on the
  // screen's button. The level and any running upgrade must be set beforehand.
  FortressUpgradePopupView& OpenPopup() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Popup_FortressUpgradePopup, ViewModel::Value(&m.menu), ViewLayer::Popups, false);
    m.Frames(2);
    auto* popup = m.Shown<FortressUpgradePopupView>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  // Runs a frame first so that a queued toast can appear, then gives the text of the one on
  // display. No toast gives an empty list, which fails a comparison with a readable message
  // instead of a null access.
  std::vector<std::string> Toasted() {
    m.Frames(1);
    auto* toast = dynamic_cast<Common::Quarn::Generic::ToastView*>(m.adapter.ViewOf(m.views.GetViewManager().Find(ViewType::Toast_ToastView)));
    if (toast == nullptr) return {};
    return {toast->Text->Text()};
  }
};

// A missing indicator gives an empty list. The expected lists here have five entries, so it can't
// pass for an indicator with empty slots.
std::vector<SlotItemStateType> SlotsOf(const Popups::SlotsIndicatorView* indicator) {
  std::vector<SlotItemStateType> states;
  if (indicator == nullptr) return states;
  for (const auto& slot : indicator->Slots()) states.push_back(slot->SlotState);
  return states;
}
// Builds the expected row in display order: Slots(2, 1, 2) is Filled, Filled, WillFilled, Empty,
// Empty. The three counts add up to 5 in these tests, the slots of the table's last level.
std::vector<SlotItemStateType> Slots(int filled, int coming, int empty) {
  std::vector<SlotItemStateType> states(filled, SlotItemStateType::Filled);
  states.insert(states.end(), coming, SlotItemStateType::WillFilled);
  states.insert(states.end(), empty, SlotItemStateType::Empty);
  return states;
}

// ---- the screen ----

TEST(FortressScreen, ShowsTheLevelTheUpgradeAndTheCollection) {
  struct Case {
    const char* name;
    int level;
    double minutesLeft;  // negative: no upgrade runs
    // The cost stays blank in the rows where the upgrade button is hidden, and is not compared
    // there.
    std::string levelText, gold, slots, cost;
    bool upgradeShown, maxShown, timerShown, speedUpShown;
    std::string speedUpCost;
  };
  // Prices and bonuses follow from the table: stored level 0 shows the cost of Levels[1] but the
  // gold and slots of Levels[0]. The 3-minute row covers the lowest gem price, where the division
  // gives less than one.
  const std::vector<Case> cases = {
      {"level 0", 0, -1, "Level 1", "Start each match with 100 coins.", "Land slots: 2", "20" + kHammers + " 500" + kGold, true, false, false, false, ""},
      {"level 1: gold alone", 1, -1, "Level 2", "Start each match with 150 coins.", "Land slots: 3", "500" + kGold, true, false, false, false, ""},
      {"upgrading, 59 minutes left", 0, 59, "Level 1", "Start each match with 100 coins.", "Land slots: 2", "", false, false, true, true, "9"},
      {"upgrading, 3 minutes left", 0, 3, "Level 1", "Start each match with 100 coins.", "Land slots: 2", "", false, false, true, true, "1"},
      {"the last level", 2, -1, "Level 3", "Start each match with 400 coins.", "Land slots: 5", "", false, true, false, false, ""},
  };
  // A new bench for each row keeps one case's level, upgrade and opened technologies out of the
  // next. The state is written before the screen opens, since these writes raise no sync.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FortressBench b;
    b.Fortress().Level = c.level;
    if (c.minutesLeft >= 0) b.Upgrading(Minutes(c.minutesLeft));
    b.m.profile.SelectedTribe.Set(Tribe::Persians);
    b.m.profile.OpenedTribes.Add(Tribe::Persians);
    b.m.profile.OpenedTechnologies.Add(Tech::Sailing);
    auto& s = b.OpenScreen();
    EXPECT_EQ(TextOf(s.levelLabel), c.levelText);
    EXPECT_EQ(TextOf(s.startGoldInfo), c.gold);
    EXPECT_EQ(TextOf(s.startTerritorySlotsInfo), c.slots);
    // The screen never shows the slots to come.
    const int filled = c.level == 0 ? 2 : c.level == 1 ? 3 : 5;
    // The filled count is the current level's slots, and the rest of the five are empty: 2 and 3
    // at stored level 0, 3 and 2 at level 1, 5 and 0 at level 2.
    EXPECT_EQ(SlotsOf(s.slotsIndicator), Slots(filled, 0, 5 - filled));
    EXPECT_EQ(Active(s.upgradeButton), c.upgradeShown);
    if (c.upgradeShown) EXPECT_EQ(TextOf(s.upgradeCostLabel), c.cost);
    EXPECT_EQ(Active(s.maxLevelReachedLabel), c.maxShown);
    EXPECT_EQ(Active(s.upgradeTimerContainer), c.timerShown);
    EXPECT_EQ(Active(s.speedUpButton), c.speedUpShown);
    if (c.speedUpShown) {
      EXPECT_EQ(TextOf(s.speedUpCostLabel), c.speedUpCost);
      // An exact match is possible because the device ticks stand still until a test adds to them;
      // the frames run while opening take nothing off the time left.
      EXPECT_EQ(TextOf(s.upgradeTimerLabel), Time(c.minutesLeft * 60));
    }
    EXPECT_EQ(TextOf(s.currentTribeNameLabel), "Persians");
    EXPECT_EQ(TextOf(s.collectedTribesValueLabel), "1 of 4");
    EXPECT_EQ(TextOf(s.collectedTechesValueLabel), "1 of 26");
    // The bar is the level's start gold as a share of the last level's: 100 / 400 = 0.25, 150 /
    // 400 = 0.375 and 400 / 400 = 1.
    EXPECT_FLOAT_EQ(s.startGoldIndicator->FillAmount(), (c.level == 0 ? 100 : c.level == 1 ? 150 : 400) / 400.0f);
  }
}

// The countdown and the gem price follow the server's clock once a second; the sync that ends
// the upgrade puts the upgrade button back without reopening the screen.
TEST(FortressScreen, CountsDownOnTheServerClockAndSwitchesBackWhenTheUpgradeEnds) {
  FortressBench b;
  b.Upgrading(Minutes(59));
  auto& s = b.OpenScreen();
  EXPECT_EQ(TextOf(s.speedUpCostLabel), "9");
  // No tribe chosen: no name, and the warning.
  EXPECT_EQ(TextOf(s.currentTribeNameLabel), "");
  EXPECT_NE(std::find(b.log.lines.Warnings.begin(), b.log.lines.Warnings.end(), "No localized reward name for tribe found"),
            b.log.lines.Warnings.end());
  b.m.ExpectMatchesStored("fortress-screen-upgrading");
  // Thirty minutes go by on both clocks, since the server's is the device's plus a fixed offset.
  // 59 minutes left become 29, and the price falls from 9 gems to 4.
  b.deviceTicks += static_cast<std::int64_t>(30 * 60) * TimeSpan::TicksPerSecond;
  // The frames have to span the once-a-second refresh. They move the views' time and not
  // deviceTicks, so exactly 29 minutes are expected afterwards.
  b.m.Frames(11);
  EXPECT_EQ(TextOf(s.speedUpCostLabel), "4");
  EXPECT_EQ(TextOf(s.upgradeTimerLabel), Time(29 * 60));
  // Changing the data alone tells the open screen nothing. The sync event fired after both fields
  // are set makes it read them, so the level and the end of the upgrade arrive together.
  b.Fortress().IsUpgradeNow = false;
  b.Fortress().Level = 1;
  b.Synced();
  b.m.Frames(1);
  EXPECT_EQ(TextOf(s.levelLabel), "Level 2");
  EXPECT_TRUE(Active(s.upgradeButton));
  EXPECT_FALSE(Active(s.speedUpButton));
  EXPECT_FALSE(Active(s.upgradeTimerContainer));
  // Hiding the timer is not enough: the countdown and the price task must have stopped as well, or
  // they would go on updating labels of an upgrade that is over.
  EXPECT_FALSE(s.IsTimerWorks());
  EXPECT_FALSE(s.IsSpeedUpRecalculate());
}

TEST(FortressScreen, ButtonsLeadToThePopupTheTribesAndTheLaboratory) {
  FortressBench b;
  b.m.profile.OpenedTechnologies.Add(Tech::Sailing);
  b.m.profile.SelectedTribe.Set(Tribe::Europeans);
  b.m.profile.OpenedTribes.Add(Tribe::Europeans);
  // Reached from the Lands page's button.
  b.m.menu.CurrentMenuScreen.Set(Torvane::Core::Adapters::MenuScreen::Land);
  // The page was chosen just above, before the menu is shown, so the menu comes up with the Lands
  // page and its fortress button can be pressed.
  b.m.ShowMainMenu();
  auto* main = b.m.Shown<Torvane::Quarn::View::MainMenuController>();
  ASSERT_NE(main, nullptr);
  b.m.Press(main->landsScreenUiView->fortressButton);
  b.m.Frames(2);
  auto* s = b.m.Shown<FortressScreenView>();
  ASSERT_NE(s, nullptr);
  // A research of an hour started ten minutes ago on the server's clock joins the list.
  auto research = std::make_shared<Torvane::CommonsEntity::MetaGame::ResearchTechnology>();
  research->Technology = Tech::Fishing;
  // The start is taken from the server's clock. The list works out the remainder itself: 60
  // minutes of research less 10 gone leaves 50.
  research->StartDate = b.clock.GetSynchronizedTime() - Minutes(10);
  b.m.profile.ResearchingTechnologies.Add(research);
  b.m.Frames(1);
  ASSERT_EQ(s->techsListView->Views().size(), 1u);
  const auto* item = s->techsListView->Views()[0].second;
  EXPECT_EQ(TextOf(item->timeLabel), Time(50 * 60));
  // The indicator shows the share still to go, not the share done: 50 / 60 = 0.83, where the
  // elapsed part would be 0.17. The tolerance of 0.01 keeps the two apart.
  EXPECT_NEAR(item->researchProgressIndicator->FillAmount(), 50.0f / 60, 0.01f);
  b.m.ExpectMatchesStored("fortress-screen");
  b.m.Press(s->upgradeButton);
  b.m.Frames(2);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_FortressUpgradePopup));
  b.m.Press(b.m.Shown<FortressUpgradePopupView>()->closeButton);
  b.m.Frames(2);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_FortressUpgradePopup));
  // Both buttons replace the fortress screen, unlike the upgrade popup, which opens above it. The
  // loop puts the screen back by hand after each, so the next pass starts from the same place.
  for (const ViewType next : {ViewType::Menu_TribeSelectionScreen, ViewType::Menu_LaboratoryScreen}) {
    SCOPED_TRACE(Torvane::Core::View::ViewTypeName(next));
    // The screen is looked up again on each pass because the last one left it and showed it anew;
    // the earlier pointer may belong to a view no longer on display.
    s = b.m.Shown<FortressScreenView>();
    ASSERT_NE(s, nullptr);
    b.m.Press(next == ViewType::Menu_TribeSelectionScreen ? s->colletedTribesButton : s->techTreeButton);
    b.m.Frames(2);
    EXPECT_TRUE(b.m.views.IsShown(next));
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_FortressScreen));
    b.m.views.Hide(next);
    b.m.views.Show(ViewType::Menu_FortressScreen, ViewModel::Value(&b.m.menu), ViewLayer::Main, true);
    b.m.Frames(2);
  }
}

TEST(FortressScreen, LandsPageButtonOnlyWithTheBuildings) {
  FortressBench b;
  // Clears just the menus' service pointer, and does so before the main menu is shown. The Lands
  // page is still the chosen one, so the button is not inactive merely because its page is hidden.
  b.m.services.MetaBuildings = nullptr;
  b.m.menu.CurrentMenuScreen.Set(Torvane::Core::Adapters::MenuScreen::Land);
  b.m.ShowMainMenu();
  auto* main = b.m.Shown<Torvane::Quarn::View::MainMenuController>();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(Active(main->landsScreenUiView->fortressButton));
}

// ---- the upgrade popup ----

struct PopupLook {
  // The case rows and LookOf fill this by position. A new or moved field has to change in both,
  // because swapped neighbours of the same type would still compile.
  std::string header, level, goldAddition, slotsAddition;
  bool upgradeShown, upgradeInteractable, lockShown, noteShown, maxShown, requirementsShown, speedUpShown, remainingShown;
};
PopupLook LookOf(const FortressUpgradePopupView& p) {
  return {TextOf(p.headerLabel),         TextOf(p.levelLabel),          TextOf(p.startGoldAdditionLabel), TextOf(p.territorySlotsAdditionLabel),
          Active(p.upgradeButton),       p.upgradeButton->Interactable, Active(p.upgradeButtonLock),      Active(p.notMeetRequirementsLabel),
          Active(p.maxLevelReachedLabel), Active(p.requirementsGroup),  Active(p.speedUpButton),          Active(p.remainingTimeGroup)};
}
// Each unlock row as its picture and text: the name of the row's own picture (one of the view's
// kinds), "icon" for another one (a technology's), "none" for none.
std::vector<std::string> UnlockLabels(const FortressUpgradePopupView& p) {
  std::vector<std::string> labels;
  for (const auto& [item, view] : p.unlockListView->Views()) {
    // Pictures are told apart by identity: the row's sprite is compared with the view's own ones
    // and takes the name of the one it equals. Another sprite stays "icon", as the technologies'
    // do.
    const auto& shown = view->icon->GetSprite();
    std::string picture = shown == nullptr ? "none" : "icon";
    for (const auto* own : {&view->deckSlot, &view->harbour, &view->champion, &view->unit, &view->territorySlot})
      if (shown != nullptr && shown == *own) picture = shown->Name;
    // The icon's object must be active exactly when it has a sprite, so a row without a picture
    // shows no blank image.
    EXPECT_EQ(Active(view->icon), shown != nullptr);
    labels.push_back(picture + " " + TextOf(view->label));
  }
  return labels;
}
// Each requirement row as its sign ("met", "unmet") and text; the sign and the text take the sign's colour.
std::vector<std::string> RequirementLabels(const FortressUpgradePopupView& p) {
  std::vector<std::string> labels;
  for (const auto& [item, view] : p.requirementsListView->Views()) {
    const auto& sign = view->icon->GetSprite();
    labels.push_back(std::string(sign == nullptr ? "none" : sign == view->isAvaliableSign ? "met" : sign == view->isNotAvaliableSign ? "unmet" : "other") + " " +
                     TextOf(view->label));
    // The colour is checked against the item's own answer, separately from the sign in the text. A
    // row whose sign and colour disagree with its state fails here or in the caller's comparison.
    const auto colour = item.IsRequirementAccepted() ? view->isAvaliableColor.Get() : view->isNotAvaliableColor.Get();
    EXPECT_EQ(view->label->GetColor(), colour);
    EXPECT_EQ(view->icon->GetColor(), colour);
  }
  return labels;
}

// Steps the popup through a free, a blocked and a running upgrade, the middle level and the last
// one. The additions are differences between neighbouring rows: 150 - 100 = +50 and 3 - 2 = +1,
// then 400 - 150 = +250 and 5 - 3 = +2.
TEST(FortressUpgradePopup, ShowsTheNextLevelByState) {
  struct Case {
    const char* name;
    int level;
    bool sailing, upgrading;
    PopupLook look;
    std::vector<std::string> unlocks, requirements;
  };
  // In the first row the button can be pressed although gold and hammers are unmet: a missing
  // technology locks it, a missing price does not. The server test below relies on this to have an
  // upgrade refused.
  const std::vector<Case> cases = {
      {"requirements met",
       0, true, false,
       {"Upgrade the fortress to level 2", "Level 1", "+50", "+1", true, true, false, false, false, true, false, false},
       {"popups/territory_slot Land slots: +1", "icon Fishing", "icon Sailing"},
       {"met Sailing", "unmet Gold bars", "unmet Hammers"}},
      {"Sailing missing",
       0, false, false,
       {"Upgrade the fortress to level 2", "Level 1", "+50", "+1", true, false, true, true, false, true, false, false},
       {"popups/territory_slot Land slots: +1", "icon Fishing", "icon Sailing"},
       {"unmet Sailing", "unmet Gold bars", "unmet Hammers"}},
      {"upgrading",
       0, true, true,
       {"Upgrade the fortress to level 2", "Level 1", "+50", "+1", false, false, false, false, false, false, true, true},
       {"popups/territory_slot Land slots: +1", "icon Fishing", "icon Sailing"},
       {}},
      // The harbour's next level needs fortress level 2, the one after this.
      {"level 1: the harbour's upgrade opens",
       1, true, false,
       {"Upgrade the fortress to level 3", "Level 2", "+250", "+2", true, true, false, false, false, true, false, false},
       {"popups/territory_slot Land slots: +2", "menu/harbour Unlocks harbour upgrades"},
       {"unmet Gold bars"}},
      {"the last level",
       2, true, false,
       {"Upgrade the fortress to level 4", "Level 3", "+0", "+0", true, false, true, false, true, true, false, false},
       {},
       {"unmet Gold bars"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FortressBench b;
    b.Fortress().Level = c.level;
    if (c.sailing) b.m.profile.OpenedTechnologies.Add(Tech::Sailing);
    if (c.upgrading) b.Upgrading(Minutes(59));
    auto& p = b.OpenPopup();
    const PopupLook look = LookOf(p);
    EXPECT_EQ(look.header, c.look.header);
    EXPECT_EQ(look.level, c.look.level);
    EXPECT_EQ(look.goldAddition, c.look.goldAddition);
    EXPECT_EQ(look.slotsAddition, c.look.slotsAddition);
    EXPECT_EQ(look.upgradeShown, c.look.upgradeShown);
    // Whether the button can be pressed matters just while it is shown, so the running upgrade's
    // row doesn't compare it.
    if (c.look.upgradeShown) EXPECT_EQ(look.upgradeInteractable, c.look.upgradeInteractable);
    EXPECT_EQ(look.lockShown, c.look.lockShown);
    EXPECT_EQ(look.noteShown, c.look.noteShown);
    EXPECT_EQ(look.maxShown, c.look.maxShown);
    EXPECT_EQ(look.requirementsShown, c.look.requirementsShown);
    EXPECT_EQ(look.speedUpShown, c.look.speedUpShown);
    EXPECT_EQ(look.remainingShown, c.look.remainingShown);
    EXPECT_EQ(UnlockLabels(p), c.unlocks);
    EXPECT_EQ(RequirementLabels(p), c.requirements);
    // Both tasks run exactly when an upgrade does; a popup opened with none running must start
    // neither.
    EXPECT_EQ(p.IsTimerWorks(), c.upgrading);
    EXPECT_EQ(p.IsSpeedUpRecalculate(), c.upgrading);
  }
}

// The popup shows the slots the next level adds (none past the last level).
TEST(FortressUpgradePopup, ShowsTheSlotsToCome) {
  FortressBench b;
  b.Fortress().Level = 2;
  EXPECT_EQ(SlotsOf(b.OpenPopup().slotsIndicator), Slots(5, 0, 0));
  // The popup is hidden before the level changes, so the second opening reads the new level
  // instead of leaving the first one's slots on display.
  b.m.views.Hide(ViewType::Popup_FortressUpgradePopup);
  b.Fortress().Level = 0;
  b.m.profile.OpenedTechnologies.Add(Tech::Sailing);
  auto& p = b.OpenPopup();
  // Stored level 0 has 2 slots and the next level 3: two filled, one to come, two empty. The
  // screen shows the same state with three empty slots.
  EXPECT_EQ(SlotsOf(p.slotsIndicator), Slots(2, 1, 2));
  b.m.ExpectMatchesStored("fortress-upgrade-popup");
}

TEST(FortressUpgradePopup, CountsDownAndFollowsTheSyncThatEndsTheUpgrade) {
  FortressBench b;
  b.m.profile.OpenedTechnologies.Add(Tech::Sailing);
  b.m.profile.Gems.Set(100);
  b.Upgrading(Minutes(59));
  auto& p = b.OpenPopup();
  EXPECT_EQ(TextOf(p.speedUpCostLabel), "9");
  EXPECT_EQ(TextOf(p.remainingTimeLabel), Time(59 * 60));
  b.m.ExpectMatchesStored("fortress-upgrade-popup-upgrading");
  b.deviceTicks += static_cast<std::int64_t>(30 * 60) * TimeSpan::TicksPerSecond;
  b.m.Frames(11);
  EXPECT_EQ(TextOf(p.speedUpCostLabel), "4");
  EXPECT_EQ(TextOf(p.remainingTimeLabel), Time(29 * 60));
  // While the upgrade runs, the upgrade time label follows the countdown too and no longer shows
  // the full hour.
  EXPECT_EQ(TextOf(p.upgradeTimeLabel), Time(29 * 60));
  b.Fortress().IsUpgradeNow = false;
  b.Fortress().Level = 1;
  b.Synced();
  b.m.Frames(1);
  EXPECT_EQ(TextOf(p.levelLabel), "Level 2");
  EXPECT_TRUE(Active(p.upgradeButton));
  EXPECT_FALSE(Active(p.speedUpButton));
  EXPECT_FALSE(Active(p.remainingTimeGroup));
  EXPECT_FALSE(p.IsTimerWorks());
  EXPECT_FALSE(p.IsSpeedUpRecalculate());
  // The sync moves the indicator one step on: the slot to come is now filled, and the two of the
  // last level are the next ones, 3 + 2 = 5.
  EXPECT_EQ(SlotsOf(p.slotsIndicator), Slots(3, 2, 0));
}

// Closing while an upgrade runs leaves no task; the speed-up with too few gems is the toast and
// no request (the adapter is offline here, so a request would toast its failure instead).
TEST(FortressUpgradePopup, ClosingStopsTheTasksAndTheSpeedUpChecksTheGems) {
  FortressBench b;
  b.Upgrading(Minutes(59));
  // One gem short: 59 minutes cost 9. The check is thus tried right at its edge.
  b.m.profile.Gems.Set(8);
  auto* p = &b.OpenPopup();
  b.m.Press(p->closeButton);
  b.m.Frames(2);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_FortressUpgradePopup));
  // The pointer is read after the popup has closed, so this relies on the hidden view's object
  // still being alive. The popup is then opened again and the pointer taken anew.
  EXPECT_FALSE(p->IsTimerWorks());
  EXPECT_FALSE(p->IsSpeedUpRecalculate());
  p = &b.OpenPopup();
  b.m.Press(p->speedUpButton);
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Not enough gems."});
  // The refusal also closes the popup, although nothing was bought.
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_FortressUpgradePopup));
}

// ---- the to-fortress popup ----

TEST(ToFortressPopup, NamesTheLevelOfTheNextLandAndLeadsToTheFortress) {
  Table table;
  // Slots 2, 2, 2, 2, 3: the next land comes with stored level 4.
  for (int level = 0; level < 5; ++level) {
    // The table comes with three rows, so rows 3 and 4 are appended, while the slot counts of the
    // first three are overwritten. This happens before the bench is built from the table.
    if (level >= static_cast<int>(table.buildings->Fortress->Levels.size())) {
      table.buildings->Fortress->Levels.push_back(std::make_shared<MB::MetaBuildingsFortressLevelSettings>());
    }
    table.buildings->Fortress->Levels[level]->TerritorySlots = level == 4 ? 3 : 2;
  }
  FortressBench b(table);
  b.m.ShowMainMenu();
  b.m.views.Show(ViewType::Popup_ToFortressPopup, ViewModel::Value(&b.m.menu), ViewLayer::Popups, false);
  b.m.Frames(2);
  auto* p = b.m.Shown<Popups::ToFortressPopupView>();
  ASSERT_NE(p, nullptr);
  // The search has to go past levels that add no land. From stored level 0 with 2 slots, the first
  // row with more is index 4, shown as level 5; looking at the next level alone would give 2.
  EXPECT_EQ(TextOf(p->messageLabel), "Upgrade your fortress to level 5 to place another land.");
  b.m.ExpectMatchesStored("to-fortress-popup");
  b.m.Press(p->toFortressButton);
  b.m.Frames(2);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_ToFortressPopup));
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_FortressScreen));
}

// ---- against the real meta server ----

// A new player short of gold: the upgrade the server refuses shows the failure and changes
// nothing. With the gold, the upgrade starts on the server's clock, the screen counts down, and
// once the test moves that clock past the end the next sync raises the level.
TEST(FortressScreen, TheRealServerRefusesThenRunsAnUpgradeToItsEnd) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("fortress");
  const fs::path clockFile = dir / "clock-offset";
  {
    // The process, the client and the bench live in this inner block, so they have ended before
    // the folder that holds the server's data is removed.
    Torvane::MetaTests::ServerProcess process(dir / "data", {"--clock-offset-file", clockFile.string()});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    // Run after the sign-in because the command needs the user id that the sign-in gives.
    ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    // The last argument is a null pointer passed for its type alone: the reply type is taken from
    // it, so callers need not spell out template arguments.
    auto call = [&](auto request, const std::string& path, auto reply) {
      using Reply = typename decltype(reply)::element_type;
      return client.Call<Reply>(path, request).reply;
    };
    auto sync = [&] {
      return call(std::make_shared<W::GetPlayerMetaDataRequest>(), "SyncPlayerMeta", std::shared_ptr<W::GetPlayerMetaDataResponse>())->MetaData;
    };
    // The folder is relative, so the test has to be run from the directory that holds resources.
    // The server test uses these settings instead of the small table.
    auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    const auto& next = *game->MetaBuildings->Fortress->Levels[1]->UpgradeSettings;
    // A price above 1 leaves at least one gold after taking one off, so "one short" differs from
    // having none.
    ASSERT_GT(next.GoldPrice, 1);
    // Hammers enough, gold one short.
    const int gold = sync()->Gold;
    // Both branches end one below the price. With a price of 500, 700 gold loses 201 and 100 gold
    // gains 399, each giving 499. Gold equal to the price loses 1.
    if (gold >= next.GoldPrice) {
      auto sub = std::make_shared<W::SubGoldRequest>();
      sub->Value = gold - (next.GoldPrice - 1);
      ASSERT_TRUE(call(sub, "SubGold", std::shared_ptr<W::SubGoldResponse>()));
    } else {
      auto add = std::make_shared<W::AddGoldRequest>();
      add->Value = next.GoldPrice - 1 - gold;
      ASSERT_TRUE(call(add, "AddGold", std::shared_ptr<W::AddGoldResponse>()));
    }
    auto hammers = std::make_shared<W::AddHammersRequest>();
    // Ten more than the price, so that gold is the one thing short when the server refuses.
    hammers->Value = next.HammersPrice + 10;
    ASSERT_TRUE(call(hammers, "AddHammers", std::shared_ptr<W::AddHammersResponse>()));

    Table unused;
    FortressBench b(unused);
    // The bench is built on the small table and then switched to the loaded settings. The presets
    // and the icons' pointer change together, and the adapter gets the client's api and clock. The
    // settings and the client are declared before the bench and so outlive it.
    b.presets.MetaBuildingsSettings.Set(game->MetaBuildings);
    b.presets.MetaGameSettings.Set(game->MetaSettings);
    b.icons->presets = game->MetaSettings.get();
    b.buildings.metaServerApi = &client.api;
    b.buildings.synchronizedTime = &client.time;
    ASSERT_TRUE(b.m.profile.Sync(sync()));
    auto& s = b.OpenScreen();
    EXPECT_EQ(TextOf(s.levelLabel), "Level 1");
    // A copy, not a reference, so the gold can be compared after the refused request.
    const auto before = *b.m.profile.PlayerMeta.Get();

    b.m.Press(s.upgradeButton);
    b.m.Frames(2);
    auto* p = b.m.Shown<FortressUpgradePopupView>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->upgradeButton->Interactable);
    b.m.Press(p->upgradeButton);
    const auto& warnings = b.log.lines.Warnings;
    // The answer comes in asynchronously, so the client's threads are pumped until the adapter has
    // logged the failure. The warnings are held by reference, which lets the condition see lines
    // added meanwhile.
    ASSERT_TRUE(client.threads.PumpUntil(
        [&] { return std::find(warnings.begin(), warnings.end(), "UpgradeMetaBuildingResponse is fail") != warnings.end(); }));
    EXPECT_EQ(b.Toasted(), std::vector<std::string>{Torvane::Quarn::View::Menus::MenuText("TXT_FAILED")});
    EXPECT_FALSE(b.Fortress().IsUpgradeNow);
    EXPECT_EQ(b.Fortress().Level, 0);
    EXPECT_EQ(b.m.profile.PlayerMeta.Get()->Gold, before.Gold);
    // Asks the server again: the local data staying the same would not show that the server had
    // left its own unchanged.
    EXPECT_FALSE(sync()->MetaBuildings->Fortress->IsUpgradeNow);

    auto add = std::make_shared<W::AddGoldRequest>();
    // The missing coin brings the gold to exactly the price, so the started upgrade leaves 0. The
    // profile is synced before the button is pressed so that it knows of the new gold.
    add->Value = 1;
    ASSERT_TRUE(call(add, "AddGold", std::shared_ptr<W::AddGoldResponse>()));
    ASSERT_TRUE(b.m.profile.Sync(sync()));
    b.m.Frames(1);
    b.m.Press(s.upgradeButton);
    b.m.Frames(2);
    p = b.m.Shown<FortressUpgradePopupView>();
    ASSERT_NE(p, nullptr);
    b.m.Press(p->upgradeButton);
    // The flag is set in the profile once the server has accepted, so waiting for it covers the
    // request and its answer.
    ASSERT_TRUE(client.threads.PumpUntil([&] { return b.Fortress().IsUpgradeNow; }));
    b.m.Frames(2);
    EXPECT_EQ(b.m.profile.PlayerMeta.Get()->Gold, 0);
    EXPECT_TRUE(Active(s.upgradeTimerContainer));
    EXPECT_TRUE(Active(s.speedUpButton));
    EXPECT_FALSE(Active(s.upgradeButton));
    const double total = next.TimeUpgrade.TotalSeconds();
    EXPECT_EQ(TextOf(s.upgradeTimerLabel), Time(std::max(0.0, b.buildings.GetFortressController().GetRemainingUpgradeTime().TotalSeconds())));
    // The countdown must start near the full time. The margin of a minute allows for the real time
    // that passes between the server's start and this line.
    EXPECT_GT(b.buildings.GetFortressController().GetRemainingUpgradeTime().TotalSeconds(), total - 60);

    // Past the end on the server's clock: the sync the adapter's timer asks for raises the level.
    std::ofstream(clockFile) << static_cast<long long>(total) + 100 << "\n";
    // The offset written above is the upgrade time plus 100 seconds, for example 3700 for an hour.
    // The stream was a temporary, closed at the end of its statement, so the file is complete
    // here. The client keeps its old time until it synchronises again.
    client.time.Synchronize();
    // A negative remainder means the client's clock has passed the end. The sync is taken after
    // that, and it is the server's answer that raises the level, not the local countdown.
    ASSERT_TRUE(client.threads.PumpUntil([&] { return b.buildings.GetFortressController().GetRemainingUpgradeTime().TotalSeconds() < 0; }));
    ASSERT_TRUE(b.m.profile.Sync(sync()));
    b.m.Frames(2);
    EXPECT_EQ(b.Fortress().Level, 1);
    EXPECT_FALSE(b.Fortress().IsUpgradeNow);
    EXPECT_EQ(TextOf(s.levelLabel), "Level 2");
    EXPECT_TRUE(Active(s.upgradeButton));
    EXPECT_FALSE(Active(s.speedUpButton));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
