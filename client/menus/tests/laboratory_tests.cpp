// The laboratory on the real views and templates: each item's look and the info panel's button
// by the state of its technology, taps through the window, a refused start offline, and a
// research started, refused and ended against the real meta server process, whose clock the
// test moves (the countdowns follow the server's clock, the device's staying where it is).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_popups/PopupContext.h"
#include "menus/LaboratoryController.h"
#include "menus/LaboratoryItemView.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/generic/ToastView.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MenusTests {
namespace {

namespace Meta = Torvane::CommonsEntity::GameSettings::Meta;
namespace Buildings = Torvane::CommonsEntity::GameSettings::MetaBuildings;
namespace W = Torvane::Api::Wire;
using Tech = Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::View::LaboratoryController;
using Torvane::Quarn::View::LaboratoryItemView;
using Torvane::Quarn::View::ResearchResult;

bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveInHierarchy(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
std::string Duration(double seconds) { return Common::Quarn::Utils::ViewsUtils::GetFormattedTimeFromSeconds(seconds); }

// The menus with the laboratory's services: the presets, the research adapter, the icons and a
// toast queue.
// The warnings logged, in order.
struct Warnings final : Torvane::Core::ILogger {
  std::vector<std::string> lines;
  Warnings() { Torvane::Core::Log::InitLogger(this); }
  ~Warnings() override { Torvane::Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { lines.push_back(message); }
  void Error(const std::string& message) override { lines.push_back("error: " + message); }
  void Exception(const std::exception& failure) override { lines.push_back(std::string("exception: ") + failure.what()); }
};

// The services outlive the menus' views, which let go of them when they unbind.
struct LabBench {
  Warnings log;
  Torvane::Core::Adapters::PresetsHolder presets;
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  std::unique_ptr<Torvane::Quarn::View::Popups::PopupContext::Scope> popups;
  Torvane::Core::Adapters::MetaTechnologiesAdapter research;
  Torvane::Core::Adapters::DeckAdapter deck;  // installed only by the tests of the unit-class mark
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};

  LabBench() {
    m.services.Presets = &presets;
    m.services.MetaTechnologies = &research;
    research.profile = &m.profile;
    research.presetsHolder = &presets;
    m.profile.Logined.Set(true);
  }
  void Use(const std::shared_ptr<Meta::MetaGameSettings>& meta, const std::shared_ptr<Buildings::MetaBuildingsSettings>& buildings) {
    presets.MetaGameSettings.Set(meta);
    presets.MetaBuildingsSettings.Set(buildings);
    icons->presets = meta.get();
    popups = std::make_unique<Torvane::Quarn::View::Popups::PopupContext::Scope>(nullptr, icons.get());
  }
  LaboratoryController& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_LaboratoryScreen, nullptr, ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<LaboratoryController>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // The way a player opens it: the Lands page's "Laboratory" button, pressed through the window.
  LaboratoryController* OpenFromTheLandsPage() {
    m.menu.CurrentMenuScreen.Set(Torvane::Core::Adapters::MenuScreen::Land);
    m.ShowMainMenu();
    auto* main = m.Shown<Torvane::Quarn::View::MainMenuController>();
    if (main == nullptr || main->landsScreenUiView == nullptr) return nullptr;
    m.Press(main->landsScreenUiView->laboratoryButton);
    m.Frames(2);
    return m.Shown<LaboratoryController>();
  }
  LaboratoryItemView& Item(LaboratoryController& screen, Tech technology) {
    auto* view = screen.ItemView(technology);
    EXPECT_NE(view, nullptr) << static_cast<int>(technology);
    return *view;
  }
  std::vector<std::string> Toasted() { return m.Toasted(toasts); }
};

// Seven technologies over two fortress levels: Default and Fishing open from the start, Sailing
// affordable (200 of 300 hammers), Trawlers too dear (500), Juggernaut at fortress level 2,
// Farms behind Foraging (not owned), WaterMastery under research for ten of its sixty minutes.
struct Tree {
  std::shared_ptr<Meta::MetaGameSettings> meta = std::make_shared<Meta::MetaGameSettings>();
  std::shared_ptr<Buildings::MetaBuildingsSettings> buildings = std::make_shared<Buildings::MetaBuildingsSettings>();
  Tree() {
    meta->MetaGemsConversionRates = std::make_shared<Meta::MetaGemsConversionRates>();
    meta->MetaGemsConversionRates->MinutesForGems = 10;
    struct Row {
      Tech id;
      const char* name;
      int cost;
      float x, y;
      Tech parent;
      bool open;
    };
    for (const Row& r : {Row{Tech::Default, "Default", 0, 1, 0, Tech::None, true}, Row{Tech::Fishing, "Fishing", 100, 1, 1, Tech::None, true},
                         Row{Tech::Sailing, "Sailing", 200, 2, 1, Tech::Fishing, false},
                         Row{Tech::Trawlers, "Trawlers", 500, 2, 1, Tech::Fishing, false},
                         Row{Tech::Juggernaut, "Juggernaut", 100, 3, 1, Tech::Fishing, false},
                         Row{Tech::Farms, "Farms", 200, 2, 2, Tech::Foraging, false},
                         Row{Tech::WaterMastery, "WaterMastery", 300, 3, 2, Tech::Fishing, false}}) {
      auto entry = std::make_shared<Meta::MetaTechnologySettings>();
      entry->Id = r.id;
      entry->Cost = r.cost;
      entry->ResearchingTechnologyTimeSeconds = 3600;
      entry->X = r.x;
      entry->Y = r.y;
      entry->Parents = {r.parent};
      entry->IsOpenInNewPlayer = r.open;
      entry->NameKey = std::string("TXT_TECH_") + r.name;
      entry->DescriptionKey = std::string("TXT_TECH_DESC_") + r.name;
      entry->IconKey = std::string("IconTech") + r.name;  // as the shipped settings name the atlas's icons
      meta->Technologies.Add(r.id, entry);
    }
    buildings->Fortress = std::make_shared<Buildings::MetaBuildingsFortressSettings>();
    for (const auto& unlocks : {std::vector<Tech>{Tech::Default, Tech::Fishing, Tech::Sailing, Tech::Trawlers, Tech::Farms, Tech::WaterMastery},
                                std::vector<Tech>{Tech::Juggernaut}}) {
      auto level = std::make_shared<Buildings::MetaBuildingsFortressLevelSettings>();
      level->UnlockAvailableTechnologies = unlocks;
      buildings->Fortress->Levels.push_back(level);
    }
  }
};

// The server clock of the local bench: the device clock stands at `now`, the offset is none.
struct FixedClock {
  std::int64_t now = Common::DateTime::UtcNow().Ticks();
  Torvane::Api::SynchronizedTime time{nullptr, [this] { return now; }};
};

struct LocalLab : LabBench {
  Tree tree;
  FixedClock clock;
  LocalLab() {
    Use(tree.meta, tree.buildings);
    research.synchronizedTime = &clock.time;
    auto& p = m.profile;
    auto& meta = *p.PlayerMeta.Get();
    meta.Technologies = {Tech::Default, Tech::Fishing};
    meta.Hammers = 300;
    meta.Gems = 3;
    auto running = std::make_shared<Torvane::CommonsEntity::MetaGame::ResearchTechnology>();
    running->Technology = Tech::WaterMastery;
    running->StartDate = Common::DateTime(clock.now - 600LL * 10000000);
    meta.ResearchingTechnology = {running};
    p.OpenedTechnologies.Clear();
    p.OpenedTechnologies.Add(Tech::Default);
    p.OpenedTechnologies.Add(Tech::Fishing);
    p.ResearchingTechnologies.Add(running);
    p.Hammers.Set(300);
    p.Gems.Set(3);
  }
};

// What an item shows.
struct Look {
  ResearchResult result;
  Torvane::Platform::Color background;
  bool frame;
  std::string label;  // the label's text, when it is shown
  bool learning, badge, dimmed;
  bool operator==(const Look&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Look& l) {
  return out << "result " << static_cast<int>(l.result) << " background " << l.background.r << "," << l.background.g << " frame " << l.frame
             << " '" << l.label << "' learning " << l.learning << " badge " << l.badge << " dimmed " << l.dimmed;
}
Look LookOf(const LaboratoryItemView& v) {
  return Look{v.Result(), v.background->GetColor(), Active(v.labelFrame), Active(v.labelFrame) ? v.labelValue->Text() : std::string(),
              Active(v.learning), Active(v.badge), v.labelValue->GetColor() == v.unAvailableTechNameColor};
}

// What the panel's foot shows for the selected technology.
struct Foot {
  bool action, interactable;
  std::string caption;
  bool complete, cost, speedUp, lowLevel;
  bool operator==(const Foot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Foot& f) {
  return out << "action " << f.action << f.interactable << " '" << f.caption << "' complete " << f.complete << " cost " << f.cost << " speed up "
             << f.speedUp << " low level " << f.lowLevel;
}
Foot FootOf(const LaboratoryController& s) {
  return Foot{Active(s.actionButton), s.actionButton->Interactable, Active(s.underActionButtonText) ? s.underActionButtonText->Text() : "",
              Active(s.completeSign), Active(s.costContainer), Active(s.speedUpLearnButton), Active(s.lowFortressLevelLabelContainer)};
}

TEST(LaboratoryItems, EachStateHasItsLookAndTappedItsPanelAndButton) {
  LocalLab b;
  auto& s = b.Open();
  auto& item = b.Item(s, Tech::Sailing);
  const auto active = item.activebackground, open = item.openbackground, locked = item.lockedbackground;
  const std::string hammers = "<sprite name=\"hammers\">";
  const std::string red = "<color=#DB3D33FF>";  // the item's blockColor
  struct Case {
    Tech technology;
    Look look;
    Foot foot;
  };
  const Case cases[] = {
      {Tech::Fishing, {ResearchResult::ExistTechnology, active, true, "Fishing", false, false, false}, {false, true, "", true, false, false, false}},
      {Tech::Sailing, {ResearchResult::Ok, open, true, "200" + hammers, false, true, false}, {true, true, "Learn", false, true, false, false}},
      {Tech::Trawlers,
       {ResearchResult::NoGold, open, true, red + "500</color>" + hammers, false, false, false},
       {true, false, "Locked", false, true, false, false}},
      {Tech::Juggernaut, {ResearchResult::LowFortressLevel, locked, false, "", false, false, true}, {true, false, "Locked", false, false, false, true}},
      {Tech::Farms, {ResearchResult::NoParentTechnology, locked, false, "", false, false, true}, {true, false, "Locked", false, false, false, false}},
      {Tech::WaterMastery, {ResearchResult::ThisTechnologyResearchingInProgress, open, false, "", true, false, false}, {false, true, "", false, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.technology));
    auto& view = b.Item(s, c.technology);
    EXPECT_EQ(LookOf(view), c.look);
    b.m.Press(view.itemButton);
    ASSERT_NE(s.SelectedTechnology.Get(), nullptr);
    EXPECT_EQ(s.SelectedTechnology.Get()->Technology, c.technology);
    EXPECT_TRUE(Active(s.infoContainer));
    EXPECT_EQ(FootOf(s), c.foot);
  }
  EXPECT_EQ(s.lowFortressLevelLabel->Text(), "Needs fortress level 2") << "counted from 1";

  // The running research counts down on the server's clock: fifty minutes left, five gems at
  // ten minutes a gem.
  auto& running = b.Item(s, Tech::WaterMastery);
  EXPECT_EQ(running.timeToOpenValue->Text(), Duration(3000));
  EXPECT_EQ(s.learningTimeLabel->Text(), Duration(3000));
  EXPECT_EQ(s.speedUpLearnCostLabel->Text(), "5");
  b.clock.now += 60LL * 10000000;
  b.m.Frames(12);
  EXPECT_EQ(running.timeToOpenValue->Text(), Duration(2940));
  EXPECT_EQ(s.learningTimeLabel->Text(), Duration(2940));

  // Three gems do not pay five: the toast, and nothing is sent.
  b.m.Press(s.speedUpLearnButton);
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Not enough gems."});

  // Earning hammers makes Trawlers affordable: the open frame, its price plain, the badge.
  b.m.profile.PlayerMeta.Get()->Hammers = 600;
  b.m.profile.Hammers.Set(600);
  EXPECT_EQ(LookOf(b.Item(s, Tech::Trawlers)), (Look{ResearchResult::Ok, open, true, "500" + hammers, false, true, false}));

  // The close button is for portrait only; clearing the selection hides the panel.
  s.SelectedTechnology.Set(nullptr);
  EXPECT_FALSE(Active(s.infoContainer));
}

// The deck's collection, in its order: an arrow ship and an archer that need Sailing, a warrior
// that needs Trawlers, a juggernaut ship that needs Juggernaut. An item marks the class of the
// first unit of the collection that needs its technology, ships left out.
TEST(LaboratoryItems, AnItemMarksTheClassOfTheFirstCollectedUnitItOpensButNoShip) {
  namespace Units = Torvane::CommonsEntity::GameSettings::Units;
  using Unit = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using Class = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
  using Group = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
  struct Case {
    Tech technology;
    bool marked;
    Class shown;
  };
  const Case cases[] = {
      {Tech::Sailing, true, Class::Ranged},      // the ship before the archer is passed over
      {Tech::Trawlers, true, Class::Assault},
      {Tech::Juggernaut, false, Class::Ranged},  // only a ship needs it
      {Tech::Fishing, false, Class::Ranged},     // no unit needs it
  };
  LocalLab b;
  auto units = std::make_shared<Units::UnitsGameSettings>();
  auto add = [&](Unit unit, Class cls, Group group, Tech needed) {
    auto settings = std::make_shared<Units::UnitSettings>();
    settings->MetaSettings->Class = cls;
    settings->MetaSettings->Group = group;
    settings->MetaSettings->TechnologyType = needed;
    auto row = std::make_shared<Units::UnitLevelSettings>();
    row->Core->Health = 10;
    settings->InitSettings.push_back(row);
    units->Settings.Add(unit, settings);
    b.deck.UnitsList.Add(unit);
  };
  add(Unit::ArrowShip, Class::Ranged, Group::Ships, Tech::Sailing);
  add(Unit::Archer, Class::Ranged, Group::Common, Tech::Sailing);
  add(Unit::Warrior, Class::Assault, Group::Common, Tech::Trawlers);
  add(Unit::Juggernaut, Class::Sedge, Group::Ships, Tech::Juggernaut);
  b.presets.UnitsGameSettings.Set(units);
  b.deck.presets = &b.presets;
  b.deck.profile = &b.m.profile;
  b.m.services.Deck = &b.deck;
  auto& screen = b.Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.technology));
    auto& view = b.Item(screen, c.technology);
    EXPECT_EQ(Active(view.dependedUnitClassIconContainer), c.marked);
    if (c.marked) {
      EXPECT_EQ(view.dependedUnitClassIcon->GetSprite(), Torvane::Quarn::Game::ActionsBar::HudIcons().GetUnitClassIcon(c.shown));
    }
  }
}

TEST(LaboratoryScreen, OfflineAStartIsRefusedWithTheMessageAndNothingChanges) {
  LocalLab b;
  auto& s = b.Open();
  b.m.Press(b.Item(s, Tech::Sailing).itemButton);
  b.m.Press(s.actionButton);
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Not available while offline."});
  EXPECT_FALSE(s.StartInFlight());
  EXPECT_EQ(b.Item(s, Tech::Sailing).Result(), ResearchResult::Ok);
  EXPECT_EQ(b.m.profile.Hammers.Get(), 300);
  EXPECT_EQ(b.m.profile.PlayerMeta.Get()->ResearchingTechnology.size(), 1u);
  EXPECT_EQ(FootOf(s), (Foot{true, true, "Learn", false, true, false, false}));
}

// The Lands page leads there while the game gives the research; without it its button is absent.
TEST(LaboratoryScreen, TheLandsPagesButtonOpensItOnlyWithTheResearch) {
  for (const bool withResearch : {true, false}) {
    SCOPED_TRACE(withResearch);
    LocalLab b;
    if (!withResearch) b.m.services.MetaTechnologies = nullptr;
    b.m.menu.CurrentMenuScreen.Set(Torvane::Core::Adapters::MenuScreen::Land);
    b.m.ShowMainMenu();
    auto* main = b.m.Shown<Torvane::Quarn::View::MainMenuController>();
    ASSERT_NE(main, nullptr);
    auto* button = main->landsScreenUiView->laboratoryButton;
    EXPECT_EQ(Active(button), withResearch);
    if (!withResearch) continue;
    auto* s = b.OpenFromTheLandsPage();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Items().Count(), 7);
  }
}

TEST(LaboratoryScreen, StoredFrame) {
  LocalLab b;
  auto& s = b.Open();
  b.m.Press(b.Item(s, Tech::Sailing).itemButton);
  b.m.Frames(2);
  b.m.ExpectMatchesStored("laboratory");
}

// A mid-game profile on the shipped settings (every technology of the tree): the screen's open,
// from the request to the first frame's binding, stays within a frame's budget.
TEST(LaboratoryScreen, OpensOnTheShippedTreeWithinAFrame) {
  LabBench b;
  auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  b.Use(game->MetaSettings, game->MetaBuildings);
  auto& meta = *b.m.profile.PlayerMeta.Get();
  for (const auto& [technology, entry] : game->MetaSettings->Technologies) {
    if (entry->IsOpenInNewPlayer || entry->Cost <= 200) meta.Technologies.push_back(technology);
  }
  meta.Hammers = 450;
  b.m.profile.Hammers.Set(450);
  int inTree = 0;
  for (const auto& [technology, entry] : game->MetaSettings->Technologies) {
    if (technology != Tech::None && entry->X < 10000 && entry->Y < 10000) ++inTree;
  }
  b.m.ShowMainMenu();
  // The open's cost is the frame it is shown in less a frame that shows nothing new (the drawing).
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    auto start = std::chrono::steady_clock::now();
    b.m.Frames(1);
    const double plain = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    b.m.views.Show(ViewType::Menu_LaboratoryScreen, nullptr, ViewLayer::Main, true);
    b.m.Frames(1);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() - plain);
    auto* s = b.m.Shown<LaboratoryController>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Items().Count(), inTree);
    b.m.views.Hide(ViewType::Menu_LaboratoryScreen);
    b.m.Frames(1);
  }
  std::sort(times.begin(), times.end());
  RecordProperty("open_ms_median", std::to_string(times[2]));
  std::printf("laboratory open: median %.2f ms, best %.2f ms\n", times[2], times[0]);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANE_LAB_SANITIZED 1
#endif
#endif
#ifndef TORVANE_LAB_SANITIZED
  // The budget holds for an optimised build; a sanitised one only reports its time.
  EXPECT_LE(times[0], 16.0);
#endif
}

// Against the real meta server process, the screen opened from the Lands page and every tap through
// the window: a start the server refuses (the hammers spent elsewhere) shows the server's reason
// and starts nothing; a start it takes runs on its clock, which the test moves halfway (the item's
// and the panel's countdowns drop by half while the device clock has not moved) and then past the
// end: the item and the panel turn to the researched look.
TEST(LaboratoryScreen, TheRealServerRefusesThenStartsAResearchThatEndsOnItsClock) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("laboratory");
  const fs::path clockFile = dir / "clock-offset";
  {
    Torvane::MetaTests::ServerProcess process(dir / "data", {"--clock-offset-file", clockFile.string()});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    auto call = [&](auto request, const std::string& path, auto reply) {
      using Reply = typename decltype(reply)::element_type;
      return client.Call<Reply>(path, request).reply;
    };
    auto upgrade = std::make_shared<W::UpgradeMetaBuildingRequest>();
    upgrade->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(call(upgrade, "CheatUpgradeMetaBuilding", std::shared_ptr<W::UpgradeMetaBuildingResponse>()));
    auto add = std::make_shared<W::AddHammersRequest>();
    add->Value = 1000;
    ASSERT_TRUE(call(add, "AddHammers", std::shared_ptr<W::AddHammersResponse>()));
    auto sync = [&] {
      return call(std::make_shared<W::GetPlayerMetaDataRequest>(), "SyncPlayerMeta", std::shared_ptr<W::GetPlayerMetaDataResponse>())->MetaData;
    };

    LabBench b;
    auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    b.Use(game->MetaSettings, game->MetaBuildings);
    b.research.metaServerApi = &client.api;
    b.research.synchronizedTime = &client.time;
    b.research.updatePlayerMeta = [&] { b.m.profile.Sync(sync()); };
    ASSERT_TRUE(b.m.profile.Sync(sync()));
    auto* opened = b.OpenFromTheLandsPage();
    ASSERT_NE(opened, nullptr);
    auto& s = *opened;
    // The first technology the new player can research with the fortress at its fourth level.
    LaboratoryItemView* open = nullptr;
    for (int i = 0; i < s.Items().Count() && open == nullptr; ++i) {
      auto* view = s.ItemView(s.Items()[i]->Technology);
      if (view != nullptr && view->Result() == ResearchResult::Ok) open = view;
    }
    ASSERT_NE(open, nullptr);
    auto& warrior = *open;
    const Tech technology = warrior.Model()->Technology;
    const int cost = warrior.Model()->Settings->Cost;
    ASSERT_GT(cost, 10);
    const int hammers = b.m.profile.Hammers.Get();
    b.m.Press(warrior.itemButton);

    // Spent elsewhere: the server answers not enough hammers.
    auto sub = std::make_shared<W::SubHammersRequest>();
    sub->Value = hammers - 10;
    ASSERT_TRUE(call(sub, "SubHammers", std::shared_ptr<W::SubHammersResponse>()));
    b.m.Press(s.actionButton);
    EXPECT_TRUE(s.StartInFlight());
    ASSERT_TRUE(client.threads.PumpUntil([&] { return !s.StartInFlight(); }));
    EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Not enough hammers."});
    EXPECT_NE(std::find(b.log.lines.begin(), b.log.lines.end(), "Start research meta tech not ok: NoGold"), b.log.lines.end());
    EXPECT_TRUE(b.m.profile.PlayerMeta.Get()->ResearchingTechnology.empty());
    EXPECT_EQ(b.m.profile.Hammers.Get(), 10);
    EXPECT_EQ(warrior.Result(), ResearchResult::NoGold);

    add->Value = 1000;
    ASSERT_TRUE(call(add, "AddHammers", std::shared_ptr<W::AddHammersResponse>()));
    b.m.profile.Sync(sync());
    EXPECT_EQ(warrior.Result(), ResearchResult::Ok);
    b.m.Press(s.actionButton);
    ASSERT_TRUE(client.threads.PumpUntil([&] { return !s.StartInFlight(); }));
    EXPECT_EQ(warrior.Result(), ResearchResult::ThisTechnologyResearchingInProgress);
    EXPECT_EQ(b.m.profile.Hammers.Get(), 1010 - cost);
    EXPECT_EQ(FootOf(s), (Foot{false, true, "", false, false, true, false}));
    const int seconds = warrior.Model()->Settings->ResearchingTechnologyTimeSeconds;
    EXPECT_GT(warrior.TimeToEnd(), seconds - 100);

    // The server's clock moves while the device's stays: both countdowns follow the server's.
    ASSERT_GE(seconds, 600);
    const auto moveServerClock = [&](std::int64_t by) {
      std::ofstream(clockFile) << by << "\n";
      client.time.Synchronize();
      return client.threads.PumpUntil(
          [&] { return client.time.GetSynchronizedTime() > Common::DateTime::UtcNow() + Common::TimeSpan((by - 50LL) * 10000000); });
    };
    ASSERT_TRUE(moveServerClock(seconds / 2));
    b.m.Frames(12);
    EXPECT_NEAR(warrior.TimeToEnd(), seconds / 2, 60);
    EXPECT_NEAR(s.TimeToEnd(), seconds / 2, 60);
    EXPECT_EQ(warrior.Result(), ResearchResult::ThisTechnologyResearchingInProgress);

    // Past its end on the server's clock: the next tick ends it and the server agrees.
    ASSERT_TRUE(moveServerClock(seconds + 100));
    // The end asks the server for the profile (updatePlayerMeta), which pumps the client itself.
    for (int i = 0; i < 30 && warrior.Result() != ResearchResult::ExistTechnology; ++i) b.m.Frames(1);
    EXPECT_EQ(warrior.Result(), ResearchResult::ExistTechnology);
    EXPECT_EQ(warrior.labelValue->Text(), Torvane::Quarn::View::Menus::MenuText(*warrior.Model()->Settings->NameKey));
    EXPECT_TRUE(Active(s.completeSign));
    const auto server = sync();
    EXPECT_NE(std::find(server->Technologies.begin(), server->Technologies.end(), technology), server->Technologies.end());
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
