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

#include "MatchFakes.h"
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
#include "data_keepers/serialize/EnumInfo.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/LocalPushManager.h"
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
#include "platform_services/LocalPushApi.h"
#include "platform_services/NotificationShower.h"
#include "ui_toolkit/ISounds.h"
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

// The menus' sounds, as played.
struct PlayedSounds final : Torvane::Core::Audio::ISounds {
  std::vector<Torvane::Core::Audio::SoundType> played;
  void PlaySound(Torvane::Core::Audio::SoundType sound) override { played.push_back(sound); }
};

// The services outlive the menus' views, which let go of them when they unbind.
struct LabBench {
  Warnings log;
  PlayedSounds sounds;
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
    m.services.Sounds = &sounds;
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

  // Three gems do not pay five: the negative sound and the toast, and nothing is sent.
  b.sounds.played.clear();
  b.m.Press(s.speedUpLearnButton);
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Not enough gems."});
  EXPECT_EQ(b.sounds.played, std::vector{Torvane::Core::Audio::SoundType::NegativeNotif02});

  // Earning hammers makes Trawlers affordable: the open frame, its price plain, the badge.
  b.m.profile.PlayerMeta.Get()->Hammers = 600;
  b.m.profile.Hammers.Set(600);
  EXPECT_EQ(LookOf(b.Item(s, Tech::Trawlers)), (Look{ResearchResult::Ok, open, true, "500" + hammers, false, true, false}));

  // The close button is for portrait only; clearing the selection hides the panel.
  s.SelectedTechnology.Set(nullptr);
  EXPECT_FALSE(Active(s.infoContainer));
}

// The deck's collection, in its order: an arrow ship and an archer that need Sailing, a warrior
// that needs Trawlers, a juggernaut ship that needs Juggernaut; none of them opened yet.
namespace Units = Torvane::CommonsEntity::GameSettings::Units;
using Unit = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using UnitClass = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
struct DeckLab : LocalLab {
  DeckLab() {
    using Group = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
    auto units = std::make_shared<Units::UnitsGameSettings>();
    auto add = [&](Unit unit, UnitClass cls, Group group, Tech needed) {
      auto settings = std::make_shared<Units::UnitSettings>();
      settings->MetaSettings->Class = cls;
      settings->MetaSettings->Group = group;
      settings->MetaSettings->TechnologyType = needed;
      auto row = std::make_shared<Units::UnitLevelSettings>();
      row->Core->Health = 10;
      settings->InitSettings.push_back(row);
      units->Settings.Add(unit, settings);
      deck.UnitsList.Add(unit);
    };
    add(Unit::ArrowShip, UnitClass::Ranged, Group::Ships, Tech::Sailing);
    add(Unit::Archer, UnitClass::Ranged, Group::Common, Tech::Sailing);
    add(Unit::Warrior, UnitClass::Assault, Group::Common, Tech::Trawlers);
    add(Unit::Juggernaut, UnitClass::Sedge, Group::Ships, Tech::Juggernaut);
    presets.UnitsGameSettings.Set(units);
    deck.presets = &presets;
    deck.profile = &m.profile;
    m.services.Deck = &deck;
  }
};

// An item marks the class of the first unit of the collection that needs its technology, ships
// left out.
TEST(LaboratoryItems, AnItemMarksTheClassOfTheFirstCollectedUnitItOpensButNoShip) {
  struct Case {
    Tech technology;
    bool marked;
    UnitClass shown;
  };
  const Case cases[] = {
      {Tech::Sailing, true, UnitClass::Ranged},      // the ship before the archer is passed over
      {Tech::Trawlers, true, UnitClass::Assault},
      {Tech::Juggernaut, false, UnitClass::Ranged},  // only a ship needs it
      {Tech::Fishing, false, UnitClass::Ranged},     // no unit needs it
  };
  DeckLab b;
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

// The panel's row of what the selected technology opens: the opened units that need it (the
// warrior is not opened), each entry with its name, and a new selection replaces the row.
TEST(LaboratoryScreen, ThePanelListsWhatTheSelectedTechnologyOpensForThePlayersOpenedUnits) {
  DeckLab b;
  b.m.profile.OpenedUnits.Add(Unit::ArrowShip);
  b.m.profile.OpenedUnits.Add(Unit::Archer);
  auto& s = b.Open();
  auto unitsListed = [&] {
    std::vector<Unit> units;
    for (int i = 0; i < s.TechDependentEntities().Count(); ++i) {
      if (s.TechDependentEntities()[i].IsElementAreUnit()) units.push_back(s.TechDependentEntities()[i].GetUnitType());
    }
    return units;
  };
  struct Case {
    Tech technology;
    std::vector<Unit> units;
  };
  const Case cases[] = {
      {Tech::Sailing, {Unit::ArrowShip, Unit::Archer}},
      {Tech::Trawlers, {}},  // its warrior is still to open
      {Tech::Juggernaut, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.technology));
    b.m.Press(b.Item(s, c.technology).itemButton);
    EXPECT_EQ(unitsListed(), c.units);
    const auto& shown = s.buttonTechInfoScrollView->Views();
    ASSERT_EQ(static_cast<int>(shown.size()), s.TechDependentEntities().Count());
    for (const auto& [entry, view] : shown) {
      EXPECT_TRUE(Active(view));
      EXPECT_EQ(view->elementName->Text(), Torvane::Quarn::View::Menus::MenuText(entry.NameKey()));
      EXPECT_NE(view->elementName->Text(), entry.NameKey()) << "a text of the tables";
    }
  }
  b.m.Press(b.Item(s, Tech::Sailing).itemButton);
  ASSERT_GE(s.buttonTechInfoScrollView->Views().size(), 2u);
  EXPECT_EQ(s.buttonTechInfoScrollView->Views()[0].second->elementName->Text(), "Arrow ship");
  s.SelectedTechnology.Set(nullptr);
  EXPECT_EQ(s.TechDependentEntities().Count(), 0);
}

// The centre of a rectangle and the two ends of a line's rectangle, in world points.
Torvane::Platform::Vector2 Centre(const Torvane::Platform::UI::RectTransform& r) {
  const auto c = r.WorldCorners();
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}
std::pair<Torvane::Platform::Vector2, Torvane::Platform::Vector2> Ends(const Torvane::Platform::UI::RectTransform& r) {
  const auto c = r.WorldCorners();
  return {{(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2}, {(c[2].x + c[3].x) / 2, (c[2].y + c[3].y) / 2}};
}
const Torvane::Platform::UI::RectTransform& RectOf(const Torvane::Platform::Component& c) {
  return *c.Object().GetComponent<Torvane::Platform::UI::RectTransform>();
}

// Trawlers behind Sailing, Juggernaut behind Fishing and Sailing, Farms behind Foraging (which
// has no settings): a line per parent in the tree, joining the centres of the two items at any
// zoom; open while the parent is available and the child not locked, opening on the research
// event that unlocks the child; the missing parent is logged and draws nothing.
TEST(LaboratoryTree, EachLineJoinsItsItemsAtAnyZoomAndOpensWhenItsChildIsUnlocked) {
  LocalLab b;
  b.tree.meta->Technologies.Find(Tech::Trawlers)->get()->Parents = {Tech::Sailing};
  b.tree.meta->Technologies.Find(Tech::Juggernaut)->get()->Parents = {Tech::Fishing, Tech::Sailing};
  auto& s = b.Open();
  struct Case {
    Tech parent, child;
    bool open, openOnceSailingIsOwned;
  };
  const Case cases[] = {
      {Tech::Fishing, Tech::Sailing, true, true},       {Tech::Sailing, Tech::Trawlers, false, true},
      {Tech::Fishing, Tech::Juggernaut, false, false},  {Tech::Sailing, Tech::Juggernaut, false, false},
      {Tech::Fishing, Tech::WaterMastery, true, true},
  };
  ASSERT_EQ(s.Lines().size(), std::size(cases));
  auto lineOf = [&](const Case& c) -> const LaboratoryController::Line* {
    for (const auto& line : s.Lines()) {
      if (line.GetParentTechnology() == c.parent && line.GetChildTechnology() == c.child) return &line;
    }
    return nullptr;
  };
  auto expectJoined = [&](const LaboratoryController::Line& line, const Case& c) {
    const auto [from, to] = Ends(*line.lineObject->GetComponent<Torvane::Platform::UI::RectTransform>());
    const auto parent = Centre(RectOf(b.Item(s, c.parent))), child = Centre(RectOf(b.Item(s, c.child)));
    EXPECT_NEAR(from.x, parent.x, 0.5f);
    EXPECT_NEAR(from.y, parent.y, 0.5f);
    EXPECT_NEAR(to.x, child.x, 0.5f);
    EXPECT_NEAR(to.y, child.y, 0.5f);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.parent) * 1000 + static_cast<int>(c.child));
    const auto* line = lineOf(c);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(s.IsOpened(*line), c.open);
    expectJoined(*line, c);
  }
  EXPECT_NE(std::find(b.log.lines.begin(), b.log.lines.end(), "Can not find point for meta parent Foraging"), b.log.lines.end());

  // The wheel through the window zooms the tree; the lines stay on their items.
  const float zoom = s.pinchableScrollRect->Zoom();
  for (int i = 0; i < 3; ++i) {
    b.m.window.PostWheel(1);
    b.m.Frames(1);
  }
  EXPECT_GT(s.pinchableScrollRect->Zoom(), zoom * 1.2f);
  for (const Case& c : cases) expectJoined(*lineOf(c), c);

  // Sailing owned: its research's end event opens the line to Trawlers; Juggernaut stays locked.
  b.m.profile.PlayerMeta.Get()->Technologies.push_back(Tech::Sailing);
  b.m.profile.OpenedTechnologies.Add(Tech::Sailing);
  b.research.Events.Fire(Torvane::Core::Adapters::MetaTechnologyEventType::EndResearchTechnology, Tech::Sailing);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.parent) * 1000 + static_cast<int>(c.child));
    EXPECT_EQ(s.IsOpened(*lineOf(c)), c.openOnceSailingIsOwned);
  }
}

// Zoomed in so far that the tree overflows its view: focusing brings each item wholly into
// view; a blocked tree ignores drags and the wheel but still takes a focus; unblocked, a drag
// moves it again.
TEST(LaboratoryTree, FocusBringsAnItemIntoViewAndABlockedTreeIgnoresDragsAndTheWheel) {
  LocalLab b;
  auto& s = b.Open();
  EXPECT_FLOAT_EQ(s.pinchableScrollRect->Zoom(), s.zoomValueOnStart);
  s.pinchableScrollRect->MaxZoom = 3;
  for (int i = 0; i < 15; ++i) {
    b.m.window.PostWheel(1);
    b.m.Frames(1);
  }
  ASSERT_FLOAT_EQ(s.pinchableScrollRect->Zoom(), 3.0f);
  const auto view = s.scrollView->Viewport->WorldCorners();
  auto inView = [&](Tech technology) {
    const auto c = RectOf(b.Item(s, technology)).WorldCorners();
    return c[0].x >= view[0].x - 0.5f && c[0].y >= view[0].y - 0.5f && c[2].x <= view[2].x + 0.5f && c[2].y <= view[2].y + 0.5f;
  };
  for (const Tech technology : {Tech::WaterMastery, Tech::Juggernaut, Tech::Default}) {
    SCOPED_TRACE(static_cast<int>(technology));
    s.FocusOnTech(technology);
    b.m.Frames(1);
    EXPECT_TRUE(inView(technology));
  }
  EXPECT_FALSE(inView(Tech::WaterMastery)) << "the tree overflows its view";

  const auto place = [&] { return s.root->AnchoredPosition(); };
  s.BlockScroll(true);
  const auto before = place();
  b.m.Drag({400, 500}, {150, 250}, 4);
  b.m.window.PostWheel(-1);
  b.m.Frames(5);
  EXPECT_EQ(place(), before);
  EXPECT_FLOAT_EQ(s.pinchableScrollRect->Zoom(), 3.0f);
  s.FocusOnTech(Tech::WaterMastery);
  EXPECT_TRUE(inView(Tech::WaterMastery));

  s.BlockScroll(false);
  const auto focused = place();
  // Leftwards: the focus left the tree at its left edge, and a drag past an edge springs back.
  b.m.Drag({400, 500}, {150, 250}, 4);
  b.m.Frames(5);
  EXPECT_NE(place(), focused);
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
  DeckLab b;
  b.m.profile.OpenedUnits.Add(Unit::ArrowShip);
  b.m.profile.OpenedUnits.Add(Unit::Archer);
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

// The real meta server process on loopback with a signed-in developer account whose fortress
// is at its fourth level and who has 1000 hammers more, and the menus on the shipped settings
// with that account's profile. The server's clock can be moved (moveServerClock).
struct ServerLab {
  struct Folder {
    std::filesystem::path dir;
    ~Folder() { std::filesystem::remove_all(dir); }
  } folder;
  std::filesystem::path clockFile = folder.dir / "clock-offset";
  Torvane::MetaTests::ServerProcess process{folder.dir / "data", {"--clock-offset-file", clockFile.string()}};
  Torvane::MetaTests::TestClient client{process.Url()};
  LabBench b;

  explicit ServerLab(const std::string& name) : folder{Torvane::MetaTests::TempFolder(name)} {}
  // Signs in and readies the account and the menus; false (with a failure) when a step fails.
  bool Start() {
    EXPECT_TRUE(client.SignIn());
    if (::testing::Test::HasFailure()) return false;
    EXPECT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    auto upgrade = std::make_shared<W::UpgradeMetaBuildingRequest>();
    upgrade->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Call(upgrade, "CheatUpgradeMetaBuilding", std::shared_ptr<W::UpgradeMetaBuildingResponse>()));
    EXPECT_TRUE(AddHammers(1000));
    auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    b.Use(game->MetaSettings, game->MetaBuildings);
    b.research.metaServerApi = &client.api;
    b.research.synchronizedTime = &client.time;
    b.research.updatePlayerMeta = [this] { b.m.profile.Sync(Sync()); };
    EXPECT_TRUE(b.m.profile.Sync(Sync()));
    return !::testing::Test::HasFailure();
  }
  template <class Request, class Reply>
  Reply Call(const Request& request, const std::string& path, Reply) {
    return client.Call<typename Reply::element_type>(path, request).reply;
  }
  bool AddHammers(int value) {
    auto add = std::make_shared<W::AddHammersRequest>();
    add->Value = value;
    return Call(add, "AddHammers", std::shared_ptr<W::AddHammersResponse>()) != nullptr;
  }
  std::shared_ptr<Torvane::CommonsEntity::MetaGame::PlayerMeta> Sync() {
    auto reply = Call(std::make_shared<W::GetPlayerMetaDataRequest>(), "SyncPlayerMeta", std::shared_ptr<W::GetPlayerMetaDataResponse>());
    return reply != nullptr ? reply->MetaData : nullptr;
  }
  // The first technology the new player can research now, on the laboratory opened from the
  // Lands page.
  LaboratoryItemView* OpenOnAResearchableItem(LaboratoryController*& screen) {
    screen = b.OpenFromTheLandsPage();
    if (screen == nullptr) return nullptr;
    for (int i = 0; i < screen->Items().Count(); ++i) {
      auto* view = screen->ItemView(screen->Items()[i]->Technology);
      if (view != nullptr && view->Result() == ResearchResult::Ok) return view;
    }
    return nullptr;
  }
};

// Against the real meta server process, the screen opened from the Lands page and every tap through
// the window: a start the server refuses (the hammers spent elsewhere) shows the server's reason
// and starts nothing; a start it takes runs on its clock, which the test moves halfway (the item's
// and the panel's countdowns drop by half while the device clock has not moved) and then past the
// end: the item and the panel turn to the researched look.
TEST(LaboratoryScreen, TheRealServerRefusesThenStartsAResearchThatEndsOnItsClock) {
  ServerLab lab("laboratory");
  ASSERT_TRUE(lab.Start());
  auto& b = lab.b;
  auto& client = lab.client;
  const auto& clockFile = lab.clockFile;
  auto call = [&](auto request, const std::string& path, auto reply) { return lab.Call(request, path, reply); };
  auto sync = [&] { return lab.Sync(); };
  auto add = std::make_shared<W::AddHammersRequest>();
  {
    LaboratoryController* opened = nullptr;
    auto* open = lab.OpenOnAResearchableItem(opened);
    ASSERT_NE(opened, nullptr);
    auto& s = *opened;
    // The first technology the new player can research with the fortress at its fourth level.
    ASSERT_NE(open, nullptr);
    auto& warrior = *open;
    const Tech technology = warrior.Model()->Technology;
    const int cost = warrior.Model()->Settings->Cost;
    ASSERT_GT(cost, 0);
    // One hammer short of the price.
    const int left = cost - 1;
    const int hammers = b.m.profile.Hammers.Get();
    b.m.Press(warrior.itemButton);

    // Spent elsewhere: the server answers not enough hammers.
    auto sub = std::make_shared<W::SubHammersRequest>();
    sub->Value = hammers - left;
    ASSERT_TRUE(call(sub, "SubHammers", std::shared_ptr<W::SubHammersResponse>()));
    b.m.Press(s.actionButton);
    EXPECT_TRUE(s.StartInFlight());
    ASSERT_TRUE(client.threads.PumpUntil([&] { return !s.StartInFlight(); }));
    EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Not enough hammers."});
    EXPECT_NE(std::find(b.log.lines.begin(), b.log.lines.end(), "Start research meta tech not ok: NoGold"), b.log.lines.end());
    EXPECT_TRUE(b.m.profile.PlayerMeta.Get()->ResearchingTechnology.empty());
    EXPECT_EQ(b.m.profile.Hammers.Get(), left);
    EXPECT_EQ(warrior.Result(), ResearchResult::NoGold);

    add->Value = 1000;
    ASSERT_TRUE(call(add, "AddHammers", std::shared_ptr<W::AddHammersResponse>()));
    b.m.profile.Sync(sync());
    EXPECT_EQ(warrior.Result(), ResearchResult::Ok);
    b.m.Press(s.actionButton);
    ASSERT_TRUE(client.threads.PumpUntil([&] { return !s.StartInFlight(); }));
    EXPECT_EQ(warrior.Result(), ResearchResult::ThisTechnologyResearchingInProgress);
    EXPECT_EQ(b.m.profile.Hammers.Get(), left + 1000 - cost);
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
}

// The device's notification service: takes every notification.
struct NoShower final : Torvane::Api::INotificationShower {
  bool Show(std::int32_t, const Torvane::Meta::Files::LocalPushData&) override { return true; }
  void Close(std::int32_t) override {}
};

// Against the real meta server, through the window: a started research plays its sound and
// schedules the device's notification of its end; the speed-up, paid in gems, ends it on the
// server, plays the finish sound, tells the analytics the gems spent (the match controller's
// GemsSpend) and takes the notification back.
TEST(LaboratoryScreen, TheRealServerSpeedsUpAResearchWithItsSoundsNotificationAndGemsEvent) {
  using Torvane::Core::Audio::SoundType;
  // The match controller outlives the menus, whose room button listens to it.
  MatchClientTests::Services fakes;
  Torvane::MatchClient::CorePlay play{fakes.Wiring()};
  ServerLab lab("laboratory-speed-up");
  NoShower shower;
  Torvane::Api::LocalPushApi pushes(lab.folder.dir / "pushes.txt", shower);
  Torvane::Core::Adapters::LocalPushManager notifications;
  notifications.presets = &lab.b.presets;
  notifications.synchronizedTime = &lab.client.time;
  notifications.localPushApi = &pushes;
  lab.b.research.localPushManager = &notifications;
  lab.b.m.services.Play = &play;
  std::vector<std::int32_t> gemsSpent;
  play.CustomEvents.AddListener([&](const Torvane::MatchClient::CustomEvent& type, const std::any& payload) {
    if (type == Torvane::MatchClient::CustomEvent::GemsSpend) gemsSpent.push_back(std::any_cast<std::int32_t>(payload));
  });
  ASSERT_TRUE(lab.Start());
  auto gems = std::make_shared<W::AddGemsRequest>();
  gems->Value = 1000;
  ASSERT_TRUE(lab.Call(gems, "AddGems", std::shared_ptr<W::AddGemsResponse>()));
  auto& b = lab.b;
  ASSERT_TRUE(b.m.profile.Sync(lab.Sync()));
  const int gemsBefore = b.m.profile.Gems.Get();
  LaboratoryController* screen = nullptr;
  auto* item = lab.OpenOnAResearchableItem(screen);
  ASSERT_NE(item, nullptr);
  auto& s = *screen;
  b.sounds.played.clear();  // the opening's own
  const Tech technology = item->Model()->Technology;
  const std::string tag = Common::IO::Serialize::EnumName(technology);
  auto scheduled = [&] {
    std::vector<std::string> tags;
    for (const auto& p : notifications.Channel(Torvane::Api::LocalPushApi::ChannelTechnologyId)) tags.push_back(p->Tag.value_or(""));
    return tags;
  };

  b.m.Press(item->itemButton);
  b.m.Press(s.actionButton);
  ASSERT_TRUE(lab.client.threads.PumpUntil([&] { return !s.StartInFlight(); }));
  ASSERT_EQ(item->Result(), ResearchResult::ThisTechnologyResearchingInProgress);
  EXPECT_EQ(b.sounds.played, std::vector{SoundType::ResearchStart});
  EXPECT_EQ(scheduled(), std::vector{tag});
  EXPECT_TRUE(gemsSpent.empty());

  b.m.Frames(2);
  const int price = std::stoi(s.speedUpLearnCostLabel->Text());
  ASSERT_GE(price, 1);
  b.m.Press(s.speedUpLearnButton);
  ASSERT_TRUE(lab.client.threads.PumpUntil([&] { return item->Result() == ResearchResult::ExistTechnology; }));
  EXPECT_EQ(b.sounds.played, (std::vector{SoundType::ResearchStart, SoundType::ResearchFinish}));
  // The price falls by a gem at each step of the rate: the tap and the server may see the next.
  ASSERT_EQ(gemsSpent.size(), 1u);
  EXPECT_NEAR(gemsSpent[0], price, 1);
  EXPECT_NEAR(gemsBefore - b.m.profile.Gems.Get(), price, 1);
  EXPECT_TRUE(scheduled().empty());
  const auto server = lab.Sync();
  ASSERT_NE(server, nullptr);
  EXPECT_NE(std::find(server->Technologies.begin(), server->Technologies.end(), technology), server->Technologies.end());
  EXPECT_TRUE(Active(s.completeSign));
}

}  // namespace
}  // namespace MenusTests
