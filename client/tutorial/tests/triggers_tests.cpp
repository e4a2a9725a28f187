// The tutorial's trigger registry, headless: the matching rules of the parameter records, each
// object form of a trigger, the counting rule, the registry's pass (every collected trigger
// completes, in registration order, even one a callback removed), the views feeding the
// view kinds; the action blocker's table; the HUD visibility flags; the in-match tips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "tutorial/ScenarioController.h"
#include "tutorial/TipPrefs.h"
#include "tutorial/TipsController.h"
#include "tutorial/UiComponentsVisibleController.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace {

namespace Tr = Project::Scripts::Torvane::Core::CorePlay::Triggers;
namespace Sc = Project::Scripts::Torvane::Core::CorePlay::Scenario;
namespace Game = Torvane::CommonsEntity::CoreGame;
using Tr::TriggerEnum;
using Game::CoreGameEnums::ResourceGatheringTypeEnum;
using Game::CoreGameEnums::TechnologyEnum;
using Game::CoreGameEnums::UnitTypeEnum;
using Torvane::Core::View::ViewType;
using Torvane::Core::View::Testing::RecordingViews;
using Event = Sc::ScenarioController::ScenarioEvent;

Tr::TileTrigger At(int x, int y) { return Tr::TileTrigger{Tr::IntPair{x, y}}; }

Tr::Trigger Make(TriggerEnum kind, int count = 1) {
  Tr::Trigger t;
  t.Settings = std::make_shared<Tr::TriggerSettings>();
  t.Settings->TriggerType = kind;
  t.Settings->Count = count;
  return t;
}

TEST(TriggerParameters, AnyAllowedAndRefusedItemsMatchByTheirOrderOfRules) {
  using P = Tr::TriggerParameter<int>;
  struct Case {
    P parameter;
    int item;
    bool matches;
  };
  const Case cases[] = {
      {P{}, 7, true},                       // a new record matches everything
      {P{false, {}, {}}, 7, true},          // both lists empty: any
      {P{false, {1}, {}}, 1, true},         // only the allowed one
      {P{false, {1}, {}}, 2, false},
      {P{false, {1}, {2}}, 1, true},        // allowed
      {P{false, {1}, {2}}, 2, false},       // refused
      {P{false, {1}, {2}}, 3, true},        // in neither list: not refused
      {P{false, {}, {2}}, 3, true},
      {P{true, {1}, {2}}, 2, true},         // Any wins
  };
  for (const auto& c : cases) EXPECT_EQ(c.parameter.IsEqualsForComplete(c.item), c.matches) << c.item;
  // A whole list: every allowed item present and no refused one.
  const P research{false, {1, 2}, {9}};
  EXPECT_TRUE(research.IsEqualsForComplete(std::vector<int>{2, 1, 5}));
  EXPECT_FALSE(research.IsEqualsForComplete(std::vector<int>{1}));
  EXPECT_FALSE(research.IsEqualsForComplete(std::vector<int>{1, 2, 9}));
  // Tiles are equal by both coordinates.
  EXPECT_EQ(At(3, 4), At(3, 4));
  EXPECT_NE(At(3, 4), At(4, 3));
  // An inclusive range: (5, 5) holds exactly 5; a reversed one holds nothing.
  EXPECT_TRUE((Tr::FloatPair{5, 5}.Contains(5)));
  EXPECT_FALSE((Tr::FloatPair{5, 5}.Contains(6)));
  EXPECT_FALSE((Tr::FloatPair{6, 5}.Contains(5.5f)));
}

TEST(TriggerForms, EachEventFormMatchesItsParametersAndCountsOnlyMatches) {
  Game::Unit unit;
  unit.Position = Game::Tile(2, 3);
  unit.UnitType = UnitTypeEnum::Warrior;
  unit.RealAttribute = std::make_shared<Game::UnitAttribute>();
  unit.RealAttribute->TechnologyType = TechnologyEnum::Archer;
  Game::Building building;
  building.Position = Game::Tile(1, 1);
  building.TypeBuilding = Game::CoreGameEnums::BuildingTypeEnum::Farm;
  Game::City city(Game::Tile(4, 1));
  Torvane::CommonsEntity::Intents::Items::CaptureIntent capture;
  capture.TileCity = Game::Tile(4, 1);
  Torvane::CommonsEntity::Intents::Items::ResourceGatheringIntent gather;
  gather.Tile = Game::Tile(1, 1);
  gather.ResourceGatheringType = ResourceGatheringTypeEnum::HarvestFish;

  // On a tile other than the named one nothing matches; then each form on its own parameter.
  auto unitOnTile = Make(TriggerEnum::SelectUnit);
  unitOnTile.Settings->TileParameters = {false, {At(2, 3)}, {}};
  unitOnTile.Settings->UnitParameters = {false, {UnitTypeEnum::Warrior}, {}};
  EXPECT_TRUE(unitOnTile.IsComplete(unit));
  auto otherType = Make(TriggerEnum::SelectUnit);
  otherType.Settings->UnitParameters = {false, {UnitTypeEnum::Spearman}, {}};
  EXPECT_FALSE(otherType.IsComplete(unit));
  auto byTechnology = Make(TriggerEnum::DeployUnit);
  byTechnology.Settings->TechParameters = {false, {}, {TechnologyEnum::Archer}};
  EXPECT_FALSE(byTechnology.IsComplete(unit));
  EXPECT_EQ(byTechnology.CountTriggered, 0);

  auto farm = Make(TriggerEnum::BuildBuilding);
  farm.Settings->BuildingParameters = {false, {Game::CoreGameEnums::BuildingTypeEnum::Farm}, {}};
  EXPECT_TRUE(farm.IsComplete(building));
  auto cityTile = Make(TriggerEnum::SelectEmptyCity);
  cityTile.Settings->TileParameters = {false, {At(4, 1)}, {}};
  EXPECT_TRUE(cityTile.IsComplete(city));
  auto captureElsewhere = Make(TriggerEnum::CaptureButtonPressed);
  captureElsewhere.Settings->TileParameters = {false, {At(1, 4)}, {}};
  EXPECT_FALSE(captureElsewhere.IsComplete(capture));
  auto harvest = Make(TriggerEnum::HarvestResources);
  harvest.Settings->ResourceParameters = {false, {}, {ResourceGatheringTypeEnum::HarvestFish}};
  EXPECT_FALSE(harvest.IsComplete(gather));
  auto view = Make(TriggerEnum::CloseView);
  view.Settings->ViewParameters = {false, {ViewType::Tutor_TutorialBattleMessageView}, {}};
  EXPECT_FALSE(view.IsComplete(ViewType::Popup_MenuPopup));
  EXPECT_TRUE(view.IsComplete(ViewType::Tutor_TutorialBattleMessageView));
  auto research = Make(TriggerEnum::Research);
  EXPECT_TRUE(research.IsComplete(std::vector<TechnologyEnum>{TechnologyEnum::Archer}));
  auto kind = Make(TriggerEnum::TapEndPhase);
  EXPECT_FALSE(kind.IsComplete(TriggerEnum::LevelUp));
  EXPECT_TRUE(kind.IsComplete(TriggerEnum::TapEndPhase));

  // Count 2 on a tile: the tile twice, with others and a deselection between, which never count.
  auto twice = Make(TriggerEnum::SelectTile, 2);
  twice.Settings->TileParameters = {false, {At(2, 3)}, {}};
  EXPECT_FALSE(twice.IsComplete(Game::Tile(2, 3)));
  EXPECT_FALSE(twice.IsComplete(Game::Tile(5, 5)));
  EXPECT_FALSE(twice.IsComplete(Game::Tile::None));
  EXPECT_EQ(twice.CountTriggered, 1);
  EXPECT_TRUE(twice.IsComplete(Game::Tile(2, 3)));
  auto anyTile = Make(TriggerEnum::SelectTile);
  EXPECT_FALSE(anyTile.IsComplete(Game::Tile::None));

  // Values: a change out of every allowed range does not count, one back into it does; without
  // ranges every change counts.
  auto coins = Make(TriggerEnum::CoinsChange, 2);
  coins.Settings->RangeParameters.Allowed = {{5, 10}};
  coins.Settings->RangeParameters.NotAllowed = {{7, 7}};
  EXPECT_FALSE(coins.IsComplete(3));
  EXPECT_FALSE(coins.IsComplete(7));
  EXPECT_FALSE(coins.IsComplete(6));
  EXPECT_TRUE(coins.IsComplete(10));
  auto tokens = Make(TriggerEnum::TokenChange);
  EXPECT_TRUE(tokens.IsComplete(-4));
}

TEST(TriggerRegistry, AnEventCompletesEveryCollectedTriggerInOrderAndTheyLeave) {
  RecordingViews views;
  Tr::TriggerController registry(&views, nullptr);
  registry.OnStartGame();
  std::vector<std::string> calls;
  Tr::Guid second;
  const auto make = [](TriggerEnum kind) {
    auto s = std::make_shared<Tr::TriggerSettings>();
    s->TriggerType = kind;
    return s;
  };
  registry.AddCompleteTrigger(make(TriggerEnum::OpenView), [&](const Tr::TriggerSettings&) {
    calls.push_back("first");
    registry.RemoveTriggerById(second);  // the pass has collected it already
    registry.AddCompleteTrigger(make(TriggerEnum::OpenView), [&](const Tr::TriggerSettings&) { calls.push_back("late"); });
  });
  second = registry.AddCompleteTrigger(make(TriggerEnum::OpenView), [&](const Tr::TriggerSettings&) { calls.push_back("second"); });
  const auto closing = registry.AddDeviantsTriggers({make(TriggerEnum::CloseView), make(TriggerEnum::CloseView)}, {});
  ASSERT_EQ(closing.size(), 2u);
  views.Show(ViewType::Popup_MenuPopup, nullptr, Torvane::Core::View::ViewLayer::Popups, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // The one a callback registered waits for the next event.
  EXPECT_EQ(registry.Count(TriggerEnum::OpenView), 1);
  registry.RemoveTriggerByIds(closing);
  registry.RemoveTriggerById(Tr::Guid::NewGuid());  // not registered: ignored
  EXPECT_EQ(registry.Count(TriggerEnum::CloseView), 0);
  // A kind nothing feeds stays registered; a new match starts empty and a left one hears nothing.
  registry.AddCompleteTrigger(make(TriggerEnum::ConnectCityWithRoads), {});
  registry.OnQuitGame();
  EXPECT_EQ(registry.Subscribed(), 0);
  views.Show(ViewType::Popup_MenuPopup, nullptr, Torvane::Core::View::ViewLayer::Popups, true);
  EXPECT_EQ(calls.size(), 2u);
  registry.OnStartGame();
  EXPECT_EQ(registry.Count(TriggerEnum::OpenView), 0);
  EXPECT_EQ(registry.Count(TriggerEnum::ConnectCityWithRoads), 0);
  // Start conditions that ask nothing hold; any that ask for the match state do not without one.
  Sc::ScenarioStepStartConditions none;
  EXPECT_TRUE(registry.IsCompleteConditions(none));
  none.IsCoinsCondition = true;
  EXPECT_FALSE(registry.IsCompleteConditions(none));
}

TEST(ActionBlocker, TheAwaitedTileOrObjectIsTheOnlyThingLetThrough) {
  RecordingViews views;
  Sc::ScenarioController controller(views, nullptr);
  controller.OnStartGame();
  auto& blocker = controller.Blocker();
  int hides = 0;
  controller.ScenarioEvents.AddListener([&](const Event& e, const std::any&) { hides += e == Event::HideHighlightAndFinger; });
  const Game::Tile t(2, 3), other(2, 4);
  struct Case {
    std::string ui;
    Game::Tile tile;
    bool blocksT, blocksOther, blocksNamed, blocksUnnamed;
  };
  const Case cases[] = {
      {"", Game::Tile::None, false, false, false, false},
      {"", t, false, true, true, true},
      {"restBtn", Game::Tile::None, true, true, false, true},
      {"restBtn", t, true, true, true, true},
  };
  for (const auto& c : cases) {
    blocker.HighlightUI = c.ui;
    blocker.HighlightTile = c.tile;
    EXPECT_EQ(blocker.IsBlockTileByTutorial(t), c.blocksT) << c.ui;
    EXPECT_EQ(blocker.IsBlockTileByTutorial(other), c.blocksOther) << c.ui;
    EXPECT_EQ(blocker.IsBlockedByTutorial("restBtn"), c.blocksNamed) << c.ui;
    EXPECT_EQ(blocker.IsBlockedByTutorial(""), c.blocksUnnamed) << c.ui;
  }
  // A tap on the awaited tile hides the highlight and the finger; a completed step clears.
  blocker.Clear();
  blocker.HighlightTile = t;
  blocker.CheckEqualsTileActionForTutor(other);
  blocker.CheckEqualsTileActionForTutor(t);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(blocker.IsWaitTile());
  controller.ScenarioEvents.Fire(Event::TaskCompleted, std::any(Sc::TaskInfoParams{}));
  EXPECT_FALSE(blocker.IsWaitTile());
  // The slot the match services hold answers for the blocker once it is set.
  Sc::ScenarioActionBlockerSlot slot;
  blocker.HighlightUI = "PhaseButton";
  EXPECT_FALSE(slot.IsBlockedByTutorial("restBtn"));
  slot.Target = &blocker;
  EXPECT_TRUE(slot.IsBlockedByTutorial("restBtn"));
  EXPECT_FALSE(slot.IsBlockedByTutorial("PhaseButton"));
}

TEST(HudVisibility, StepsSwitchTheFlagsAndLeavingTheMatchShowsEverything) {
  RecordingViews views;
  Sc::ScenarioController controller(views, nullptr);
  Project::Scripts::Torvane::Core::CorePlay::UiComponentsVisibleController flags(controller);
  flags.OnStartGame();
  auto step = std::make_shared<Sc::ScenarioTaskStepSettings>();
  step->IsGameUIVisibility = true;
  step->GameUIVisibility.TechButton = true;
  step->GameUIVisibility.SkipButton = true;
  auto task = std::make_shared<Sc::ScenarioTaskSettings>();
  task->Steps = {step};
  auto settings = std::make_shared<Sc::ScenarioSettings>();
  settings->Tasks = {task};
  controller.RunScenario(std::make_shared<Sc::Scenario>(settings));
  EXPECT_FALSE(flags.TechButtonVisible.Get());
  EXPECT_FALSE(flags.SkipButtonVisible.Get());
  EXPECT_TRUE(flags.CoinBarVisible.Get());
  EXPECT_THROW(controller.ScenarioEvents.Fire(Event::CoinsBarVisibility, std::any(1)), std::logic_error);
  EXPECT_TRUE(flags.CoinBarVisible.Get());
  flags.OnQuitGame();
  EXPECT_TRUE(flags.TechButtonVisible.Get());
  EXPECT_TRUE(flags.SkipButtonVisible.Get());
  controller.ScenarioEvents.Fire(Event::TechButtonVisibility, std::any(false));
  EXPECT_TRUE(flags.TechButtonVisible.Get());
  controller.OnQuitGame();
}

TEST(InMatchTips, NoTipIsOfferedAndThePanelHookIsAddedAndRemovedOnce) {
  Torvane::Core::CorePlay::TipsController tips;
  Common::DataKeepers::ObsList<int> actions;
  int nextFrames = 0;
  tips.OnStartGame();
  tips.SetListenerBottomGridView(actions, [&](std::function<void()> f) {
    ++nextFrames;
    f();
  });
  tips.SetListenerBottomGridView(actions, [&](std::function<void()> f) {
    ++nextFrames;
    f();
  });
  EXPECT_EQ(tips.PanelListeners(), 1);
  actions.Add(1);
  EXPECT_EQ(nextFrames, 1);
  EXPECT_EQ(tips.ActiveTip.Get(), nullptr);
  tips.RemoveListenerBottomGridView(actions);
  EXPECT_EQ(tips.PanelListeners(), 0);
  actions.Add(2);
  EXPECT_EQ(nextFrames, 1);
  tips.OnQuitGame();
}

// The tips' shown-once flags: kept under their own names, saved at once, read back by the next
// start; an absent key or a 0 is not shown.
TEST(InMatchTips, AShownOnceFlagIsKeptUnderItsNameAndSavedAtOnce) {
  namespace Cp = Torvane::Core::CorePlay;
  const auto file = std::filesystem::path(testing::TempDir()) / "tip-prefs.txt";
  std::filesystem::remove(file);
  {
    Torvane::Platform::Preferences prefs(file);
    EXPECT_FALSE(Cp::IsTipComplete(prefs, Cp::TipPrefs::FIRST_SUMMON));
    Cp::CompleteTip(prefs, Cp::TipPrefs::FIRST_SUMMON);
    EXPECT_TRUE(Cp::IsTipComplete(prefs, Cp::TipPrefs::FIRST_SUMMON));
    prefs.SetInt("FIRST_RECRUITING", 0);
    prefs.Save();
  }
  const Torvane::Platform::Preferences again(file);  // the next start
  struct Case {
    Cp::TipPrefs flag;
    const char* key;
    bool shown;
  };
  for (const Case& c : {Case{Cp::TipPrefs::FIRST_SUMMON, "FIRST_SUMMON", true}, Case{Cp::TipPrefs::FIRST_RECRUITING, "FIRST_RECRUITING", false},
                        Case{Cp::TipPrefs::TXT_FTUE_QTIP_BATTLE5, "TXT_FTUE_QTIP_BATTLE5", false}, Case{Cp::TipPrefs::NON, "NON", false}}) {
    EXPECT_EQ(Cp::TipPrefsName(c.flag), c.key);
    EXPECT_EQ(Cp::IsTipComplete(again, c.flag), c.shown) << c.key;
  }
  EXPECT_EQ(again.GetInt("FIRST_SUMMON"), 1);
  std::filesystem::remove(file);
}

}  // namespace
