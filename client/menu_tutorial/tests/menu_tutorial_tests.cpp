// The menu tutorial without a window: the shipped flows against the templates, the reading of a
// flow, the adapter's start rule, its stage order and completions, and the lock's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "data_keepers/serialize/JsonValue.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "FakeViews.h"
#include "menu_tutorial/TutorialLock.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/QuestsAdapter.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/GameQuests.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/RankSystemSettings.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Button.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"

namespace {

namespace Tu = Torvane::Core::Tutorial;
namespace V = Torvane::Core::View;
using Torvane::Core::Adapters::MenuScreen;
using Tu::TutorialType;
using V::ViewType;
using Tu::Testing::FakeViews;

// The tests run from the source tree.
const std::filesystem::path kResources = "resources";

// A stage with just a view and an ending. With the defaults it belongs to the main menu and ends
// when the test calls OnStageAction, the way a tap or the continue button would end it.
Tu::TutorialStageProperty Stage(Tu::TutorAction action = Tu::TutorAction::Action, ViewType view = ViewType::Menu_MainMenuScreen) {
  Tu::TutorialStageProperty s;
  s.ViewType = view;
  s.TutorialAction.TutorAction = action;
  return s;
}

// A flow that may start when the main menu opens. Tests set its required tutorials, rank or page
// endings on the returned value before a Rig takes it, and pick the type for the flow class it
// leads to.
Tu::TutorialFlowProperty Flow(TutorialType type, std::vector<Tu::TutorialStageProperty> stages,
                              std::vector<ViewType> startViews = {ViewType::Menu_MainMenuScreen}) {
  Tu::TutorialFlowProperty f;
  f.TutorialType = type;
  f.StartViews = std::move(startViews);
  f.Stages = std::move(stages);
  return f;
}

// An adapter over the fake views and real profile, menu and quest adapters, with time in the
// test's hands. The adapter is the last member and so is destroyed first, while everything its
// services and listeners point to still exists. The callbacks capture this, so a Rig must stay
// where it was made.
struct Rig {
  FakeViews views;
  Torvane::Core::Adapters::Profile profile;
  Torvane::Core::Adapters::Menu menu;
  Torvane::Core::Adapters::FTUE ftue;
  Torvane::Core::Adapters::QuestsAdapter quests;
  // Each hold (true) and release (false) of the deck screen's scrolling.
  std::vector<bool> deckScroll;
  // Work the adapter and the flows put off; it waits until the test calls Frame.
  std::deque<std::function<void()>> nextFrame;
  std::vector<std::pair<Tu::TutorialAdapter::TutorialEventType, std::string>> events;
  bool landCached = false;
  int rank = 0;
  std::unique_ptr<Tu::MenuTutorialAdapter> adapter;

  // `before` sets the stored state the adapter's start finds.
  explicit Rig(std::vector<Tu::TutorialFlowProperty> flows, const std::function<void(Rig&)>& before = {}) {
    Tu::MenuTutorialServices s;
    s.views = &views;
    s.screens = &views;
    s.profile = &profile;
    s.ftue = &ftue;
    s.runNextTime = [this](std::function<void()> f) { nextFrame.push_back(std::move(f)); };
    s.landCached = [this] { return landCached; };
    s.rank = [this] { return rank; };
    // No `after` is given, so a timer stage falls back to the next frame's queue, and one Frame
    // ends it whatever its length.
    Tu::TutorialFlowServices f;
    f.menu = &menu;
    f.runNextTime = s.runNextTime;
    f.profile = &profile;
    f.quests = &quests;
    f.blockDeckScroll = [this](bool hold) { deckScroll.push_back(hold); };
    adapter = std::make_unique<Tu::MenuTutorialAdapter>(s, f);
    // Listening starts before Load and Start, so the record also holds events fired while the
    // adapter starts.
    adapter->Events.AddListener([this](const auto& type, const Tu::TutorialStageProperty& stage) {
      events.emplace_back(type, stage.DevelopmentDescription);
    });
    adapter->Load(std::move(flows));
    // Runs between Load and Start because Start reads the stored state: a completion added here
    // looks like one from an earlier session, one added afterwards like a change during play.
    if (before) before(*this);
    adapter->Start();
  }
  void Frame() {
    // The queue is taken out before it runs. Work that queues more work then adds to the emptied
    // member and waits for the next Frame, and the deque being walked is not changed under the
    // loop.
    auto due = std::move(nextFrame);
    nextFrame.clear();
    for (auto& f : due) f();
  }
  TutorialType Running() const {
    auto* flow = adapter->GetCurrentFlow();
    return flow != nullptr ? flow->TutorialType() : TutorialType::None;
  }
  // Gives -1 when no flow runs, which keeps a finished flow apart from one on its first stage, 0.
  int StageNow() const { return adapter->GetCurrentFlow() != nullptr ? adapter->GetCurrentFlow()->Stage() : -1; }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gathers the text under each "Name" key at any depth of a template. Every value is walked
// further, whatever its key, so the names of nested children are found too; a "Name" that is not
// text is not added.
void CollectNames(const Common::IO::Serialize::Json& node, std::set<std::string>& names) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "Name" && it.value().is_string()) names.insert(it.value().get<std::string>());
      CollectNames(it.value(), names);
    }
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) CollectNames(node[i], names);
  }
}

// ---- The shipped flows ----

TEST(MenuTutorialFlows, TheShippedTourWalksDeckShopAndLandsInOrderOnNamesItsTemplatesHave) {
  const auto flows = Tu::LoadTutorialFlows(kResources / "Tutorial" / "Menu");
  std::vector<TutorialType> order;
  for (const auto& f : flows) order.push_back(f.TutorialType);
  // Flows come in file-name order, so this pins the order of the files as well as their kinds. A
  // missing folder gives an empty list, and the assertion stops the test there, before flows[0] is
  // read.
  ASSERT_EQ(order, (std::vector<TutorialType>{TutorialType::DeckIntro, TutorialType::ShopIntro, TutorialType::LandsIntroduction}));
  // Each waits for the one before, so that a new player meets them one after the other.
  EXPECT_TRUE(flows[0].RequiredCompletedTutorial.empty());
  EXPECT_EQ(flows[1].RequiredCompletedTutorial, std::vector<TutorialType>{TutorialType::DeckIntro});
  EXPECT_EQ(flows[2].RequiredCompletedTutorial, std::vector<TutorialType>{TutorialType::ShopIntro});
  // The page whose opening ends each flow's first stage, in the same order as the flows above.
  const MenuScreen pages[] = {MenuScreen::Deck, MenuScreen::Shop, MenuScreen::Land};
  for (std::size_t i = 0; i < flows.size(); ++i) {
    SCOPED_TRACE(flows[i].DevelopmentDescription);
    EXPECT_EQ(flows[i].Stages.front().TutorialAction.TutorAction, Tu::TutorAction::ChangeMenuScreenOrSkip);
    EXPECT_EQ(flows[i].Stages.front().TutorialAction.MenuScreen, pages[i]);
    for (const auto& stage : flows[i].Stages) {
      std::string path = V::ViewTypeName(stage.ViewType);
      // A view type's name is its template's path with underscores for slashes:
      // Menu_MainMenuScreen is looked up as Menu/MainMenuScreen.json under Templates/UI.
      std::replace(path.begin(), path.end(), '_', '/');
      const auto file = kResources / "Templates" / "UI" / (path + ".json");
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      std::set<std::string> names;
      CollectNames(Common::IO::Serialize::JsonDocument::Parse(ReadFile(file)).Root(), names);
      for (const auto& name : stage.TutorialElementsName) EXPECT_TRUE(names.count(name)) << name << " is not in " << path;
      // A stage that names no element ends on the message's continue button, which it must show.
      if (stage.TutorialElementsName.empty()) {
        EXPECT_TRUE(stage.MessageDialog.HasMessage && stage.MessageDialog.ContinueButtonAvailable) << stage.DevelopmentDescription;
      }
    }
  }
}

TEST(MenuTutorialFlows, AFlowThatCannotBeReadNamesWhatIsWrong) {
  // Each text breaks one rule, and its message must contain the words beside it. Leaving out
  // "Stages" fails like an empty list. The last text lacks its closing brace, so it fails as JSON
  // before any member is looked at.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"TutorialType": "DeckIntro", "Stages": []})", "no stages"},
      {R"({"TutorialType": "DeckIntro"})", "no stages"},
      {R"({"TutorialType": "Deck", "Stages": [{}]})", "unknown name \"Deck\""},
      {R"({"TutorialType": "DeckIntro", "Stages": [{"ViewType": "Menu_Nowhere"}]})", "unknown view"},
      {R"({"TutorialType": "DeckIntro", "Stages": [{"TutorialElements": []}]})", "unknown member \"TutorialElements\""},
      {R"({"TutorialType": "DeckIntro", "Stages": [{"TutorialAction": {"TutorAction": "Tap"}}]})", "unknown action"},
      {R"({"TutorialType": "DeckIntro", "Stages": [{"TutorialAction": {"MenuScreen": "Decks"}}]})", "unknown page"},
      {R"({"TutorialType": "DeckIntro", "AllowedOnlyWithoutPopup": 1, "Stages": [{}]})", "not true or false"},
      {R"({"TutorialType": "DeckIntro", "Stages": [{}])", "flow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Tu::ReadTutorialFlow(c.text);
      // Reached only when the bad text was accepted. The failure does not end the test, so the
      // remaining cases still run. An exception of another type is not caught here and fails the
      // test as a whole.
      ADD_FAILURE() << "read";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // A text that reads well, with a value checked at each depth: the flow's kind, a stage's action,
  // a rectangle inside its message, and a member that was left out.
  const auto read = Tu::ReadTutorialFlow(R"({"TutorialType": "ShopIntro", "StartViews": ["Menu_MainMenuScreen"],
      "Stages": [{"ViewType": "Menu_MainMenuScreen", "TutorialElementsName": ["ShopTab"],
                  "TutorialAction": {"TutorAction": "ChangeMenuScreenOrSkip", "MenuScreen": "Shop"},
                  "MessageDialog": {"HasMessage": true, "MessageSize": {"x": 1, "y": 2, "width": 3, "height": 4}}}]})");
  EXPECT_EQ(read.TutorialType, TutorialType::ShopIntro);
  EXPECT_EQ(read.Stages[0].TutorialAction.MenuScreen, MenuScreen::Shop);
  EXPECT_EQ(read.Stages[0].MessageDialog.MessageSize.height, 4);
  EXPECT_EQ(read.Stages[0].TutorialFade.maxAlpha, 0.68f);  // what is not written keeps its default
}

// ---- The adapter ----

TEST(MenuTutorialAdapter, TheStartRuleRejectsOnEachOfItsTests) {
  // Each row changes a flow that would start, or the state around it, so the first row proves that
  // a refusal comes from the change. The popup rows add to the open list directly, without an
  // event, because the rule is asked by hand below. The last row shows that a held lands base
  // blocks a flow that allows no popup, just as a popup does.
  const struct {
    const char* name;
    std::function<void(Tu::TutorialFlowProperty&, Rig&)> set;
    bool starts;
  } cases[] = {
      {"nothing in the way", [](auto&, auto&) {}, true},
      {"already completed", [](auto&, Rig& r) { r.profile.CompletedTutorial.Add(TutorialType::ShopFlow); }, false},
      {"a required tutorial missing", [](auto& f, auto&) { f.RequiredCompletedTutorial = {TutorialType::DeckIntro}; }, false},
      {"the required tutorial done",
       [](auto& f, Rig& r) {
         f.RequiredCompletedTutorial = {TutorialType::DeckIntro};
         r.profile.CompletedTutorial.Add(TutorialType::DeckIntro);
       },
       true},
      {"rank too low", [](auto& f, Rig& r) { f.RequiredRank = 3, r.rank = 2; }, false},
      {"rank reached", [](auto& f, Rig& r) { f.RequiredRank = 3, r.rank = 3; }, true},
      {"no start view", [](auto& f, auto&) { f.StartViews.clear(); }, false},
      {"another start view", [](auto& f, auto&) { f.StartViews = {ViewType::Menu_QuestsScreen}; }, false},
      {"a popup open", [](auto& f, Rig& r) { f.AllowedOnlyWithoutPopup = true, r.views.open.push_back(ViewType::Popup_InfoPopupView); }, false},
      {"a popup open, allowed", [](auto&, Rig& r) { r.views.open.push_back(ViewType::Popup_InfoPopupView); }, true},
      {"a lands base held", [](auto& f, Rig& r) { f.AllowedOnlyWithoutPopup = true, r.landCached = true; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rig has no flows of its own; the flow under test is made apart and handed to the rule,
    // so nothing starts by itself.
    Rig rig({});
    auto flow = Tu::GetTutorialFlow(Flow(TutorialType::ShopFlow, {Stage()}));
    // Property() gives a const reference, so the row changes a copy, which SetProperty then puts
    // back.
    auto property = flow->Property();
    c.set(property, rig);
    flow->SetProperty(property);
    EXPECT_EQ(rig.adapter->IsFitToStartTutorialFlow(*flow, ViewType::Menu_MainMenuScreen), c.starts);
  }
}

// Follows two flows from the first opened view to the last record. The second requires the first,
// so it can start only after the first is recorded, and both begin with a stage that ends when the
// menu reaches a page.
TEST(MenuTutorialAdapter, ATourRunsStageByStageThroughPageChangesAndTapsAndRecordsEachFlow) {
  auto deck = Flow(TutorialType::DeckIntro, {Stage(Tu::TutorAction::ChangeMenuScreenOrSkip), Stage()});
  deck.Stages[0].TutorialAction.MenuScreen = MenuScreen::Deck;
  deck.Stages[0].DevelopmentDescription = "deck tab";
  deck.Stages[1].DevelopmentDescription = "deck talk";
  auto shop = Flow(TutorialType::ShopIntro, {Stage(Tu::TutorAction::ChangeMenuScreenOrSkip), Stage()});
  shop.RequiredCompletedTutorial = {TutorialType::DeckIntro};
  shop.AllowedOnlyWithoutPopup = true;
  shop.Stages[0].TutorialAction.MenuScreen = MenuScreen::Shop;
  Rig rig({deck, shop});
  rig.views.Open(ViewType::Popup_InfoPopupView);  // a popup over nothing starts nothing
  EXPECT_EQ(rig.Running(), TutorialType::None);
  rig.views.Close(ViewType::Popup_InfoPopupView);
  // Runs whatever the closing of the popup put off, so that nothing queued is left when the main
  // menu opens.
  rig.Frame();
  rig.views.Open(ViewType::Menu_MainMenuScreen);
  ASSERT_EQ(rig.Running(), TutorialType::DeckIntro);
  EXPECT_EQ(rig.views.overlays.size(), 1u);

  rig.menu.SwitchTab(MenuScreen::Journey);  // another page ends nothing
  EXPECT_EQ(rig.StageNow(), 0);
  // The page listener ends the stage within this call, so no Frame is needed before the next
  // check.
  rig.menu.SwitchTab(MenuScreen::Deck);
  EXPECT_EQ(rig.StageNow(), 1);
  // Going back to the lobby and to the deck again does not end the talk stage.
  rig.menu.SwitchTab(MenuScreen::Lobby);
  // The deck page would end the first stage again if its page listener were still armed; that
  // listener was withdrawn when the stage ended.
  rig.menu.SwitchTab(MenuScreen::Deck);
  EXPECT_EQ(rig.StageNow(), 1);
  EXPECT_FALSE(rig.profile.CompletedTutorial.Contains(TutorialType::DeckIntro));
  rig.adapter->OnStageAction();  // the message's continue button

  // The deck tour is recorded and the shop's starts at once over the open main menu.
  EXPECT_TRUE(rig.profile.CompletedTutorial.Contains(TutorialType::DeckIntro));
  // This start depends on an order: the deck flow has to be in the completed list before the
  // adapter looks for the next flow, or the shop flow's requirement would refuse it.
  ASSERT_EQ(rig.Running(), TutorialType::ShopIntro);
  rig.menu.SwitchTab(MenuScreen::Shop);
  rig.adapter->OnStageAction();
  EXPECT_EQ(rig.Running(), TutorialType::None);
  EXPECT_EQ(rig.profile.CompletedTutorial.List(), (std::vector<TutorialType>{TutorialType::DeckIntro, TutorialType::ShopIntro}));
  using E = Tu::TutorialAdapter::TutorialEventType;
  ASSERT_GE(rig.events.size(), 3u);
  // An event carries the description of the stage it speaks of: the completion at index 1 still
  // names the stage that ended, while the continuation at index 2 names the one that begins.
  EXPECT_EQ(rig.events[0], std::make_pair(E::StartTutorial, std::string("deck tab")));
  EXPECT_EQ(rig.events[1], std::make_pair(E::CompleteTutorialStageTutorial, std::string("deck tab")));
  EXPECT_EQ(rig.events[2], std::make_pair(E::ContinueTutorial, std::string("deck talk")));
  EXPECT_EQ(rig.events[3], std::make_pair(E::CompleteTutorial, std::string("deck talk")));

  // A completed tour does not start again.
  rig.views.Close(ViewType::Menu_MainMenuScreen);
  // Opening the view again fires a new event, which gives the adapter another chance to start a
  // flow; the completed list refuses both.
  rig.views.Open(ViewType::Menu_MainMenuScreen);
  EXPECT_EQ(rig.Running(), TutorialType::None);
}

TEST(MenuTutorialAdapter, StagesEndAtOnceOrWaitForTheirView) {
  // Already on the page: the first stage ends as it begins.
  auto onPage = Flow(TutorialType::DeckIntro, {Stage(Tu::TutorAction::ChangeMenuScreenOrSkip), Stage()});
  // A new menu stands on the lobby page, so this ending is already met when the stage is armed.
  onPage.Stages[0].TutorialAction.MenuScreen = MenuScreen::Lobby;
  {
    Rig rig({onPage});
    rig.views.Open(ViewType::Menu_MainMenuScreen);
    EXPECT_EQ(rig.StageNow(), 1);
  }
  // A stage whose view is not shown waits for it; skipping stages in a row complete the flow.
  auto waits = Flow(TutorialType::ShopFlow, {Stage(), Stage(Tu::TutorAction::Action, ViewType::Menu_QuestsScreen),
                                           Stage(Tu::TutorAction::Action, ViewType::Menu_LaboratoryScreen)});
  waits.Stages[2].IsSkipIfNotAvailableView = true;
  {
    // Stage 0 ends by the action; stage 1 becomes current but waits, since the quests screen is
    // not open. Opening that screen clears the wait, the next action ends stage 1, and stage 2 is
    // skipped because its view is missing, which finishes the flow.
    Rig rig({waits});
    rig.views.Open(ViewType::Menu_MainMenuScreen);
    rig.adapter->OnStageAction();
    EXPECT_EQ(rig.StageNow(), 1);
    EXPECT_TRUE(rig.adapter->GetCurrentFlow()->WaitView);
    rig.views.Open(ViewType::Menu_QuestsScreen);
    EXPECT_FALSE(rig.adapter->GetCurrentFlow()->WaitView);
    rig.adapter->OnStageAction();  // the laboratory is not open: its stage is skipped, the flow done
    EXPECT_EQ(rig.Running(), TutorialType::None);
    EXPECT_TRUE(rig.profile.CompletedTutorial.Contains(TutorialType::ShopFlow));
  }
  // A stage marked to complete its tutorial records it as it begins; the flow goes on.
  auto early = Flow(TutorialType::UnitUpgrade, {Stage(), Stage(), Stage()});
  early.Stages[1].TutorialAction.CompleteTutorial = true;
  {
    Rig rig({early});
    rig.views.Open(ViewType::Menu_MainMenuScreen);
    rig.adapter->OnStageAction();
    EXPECT_TRUE(rig.profile.CompletedTutorial.Contains(TutorialType::UnitUpgrade));
    EXPECT_EQ(rig.Running(), TutorialType::UnitUpgrade);
    rig.adapter->OnStageAction();
    rig.adapter->OnStageAction();
    // The flow's end completes the tutorial a second time, after the early record at stage 1, yet
    // the list holds it once.
    EXPECT_EQ(rig.profile.CompletedTutorial.List(), std::vector<TutorialType>{TutorialType::UnitUpgrade});
  }
  // A timer stage ends on a later pass, never in the call that began it; a broken flow records
  // nothing and starts again from its first stage.
  {
    // The timer has no clock here and waits in the rig's queue: the stage is still 0 after the
    // opening and becomes 1 after one Frame.
    Rig rig({Flow(TutorialType::ShopFlow, {Stage(Tu::TutorAction::Timer), Stage()})});
    rig.views.Open(ViewType::Menu_MainMenuScreen);
    EXPECT_EQ(rig.StageNow(), 0);
    rig.Frame();
    EXPECT_EQ(rig.StageNow(), 1);
    rig.adapter->BreakTutorial();
    EXPECT_EQ(rig.Running(), TutorialType::None);
    EXPECT_TRUE(rig.profile.CompletedTutorial.List().empty());
    // The view is still in the open list from before; it is the new opening event that lets the
    // flow start again.
    rig.views.Open(ViewType::Menu_MainMenuScreen);
    EXPECT_EQ(rig.StageNow(), 0);
  }
}

TEST(MenuTutorialAdapter, StartMarksOldProfilesAndTheFirstFightOnlyOnAChange) {
  // State from an earlier session, set before Start. The finished quests tutorial makes Start add
  // the two speed-up tutorials, while a first fight that was already complete adds nothing:
  // Journey01 is missing from the expected list.
  Rig rig({}, [](Rig& r) {
    r.profile.CompletedTutorial.Add(TutorialType::Quests);
    r.ftue.FirstFightComplete.Set(true);
  });
  EXPECT_EQ(rig.profile.CompletedTutorial.List(), (std::vector<TutorialType>{TutorialType::Quests, TutorialType::Chest1stSpeedUp,
                                                                             TutorialType::Chest2ndSpeedUp}));
  // Here the first fight completes after Start, so the change is seen and Journey01 recorded.
  // Going to false and back to true is a second change, and the list still holds a single entry.
  Rig fresh({});
  fresh.ftue.FirstFightComplete.Set(true);
  EXPECT_TRUE(fresh.profile.CompletedTutorial.Contains(TutorialType::Journey01));
  fresh.ftue.FirstFightComplete.Set(false);
  fresh.ftue.FirstFightComplete.Set(true);
  EXPECT_EQ(fresh.profile.CompletedTutorial.List(), std::vector<TutorialType>{TutorialType::Journey01});
}

// ---- The flows of their own kinds ----

using Torvane::CommonsEntity::RewardContainers::ChestType;

// Fills slot 0, the slot the chest flows' start rules look at. An empty slot is also written as a
// chest, one of type EmptyChest, so a rule that tested just for a null chest would take it for a
// full one.
void PutChest(Rig& rig, ChestType type, bool opened = false) {
  auto chest = std::make_shared<Torvane::CommonsEntity::RewardContainers::Chest>();
  chest->Type = type;
  chest->Openned = opened;
  rig.profile.ChestPool->SetChestAtIndex(0, chest);
}

TEST(MenuTutorialFlows, EachKindGetsItsFlowAndTheChestAndQuestFlowsStartOnTheirRules) {
  // Pairs each kind with a test of the class made for it. The last row compares typeid instead of
  // using dynamic_cast, because a cast to the base would succeed for every derived flow and prove
  // nothing.
  const struct {
    TutorialType type;
    bool (*isKind)(Tu::TutorialFlow*);
  } kinds[] = {
      {TutorialType::BaseUnlock, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::BaseUnlockFlow*>(f) != nullptr; }},
      {TutorialType::Chest1stOpen, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::ChestFlow*>(f) != nullptr; }},
      {TutorialType::Chest2ndOpen, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::ChestFlow*>(f) != nullptr; }},
      {TutorialType::Chest1stSpeedUp, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::ChestSpeedUpOpenFlow*>(f) != nullptr; }},
      {TutorialType::Chest2ndSpeedUp, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::ChestSpeedUpOpenFlow*>(f) != nullptr; }},
      {TutorialType::UnitUpgrade, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::UpgradeUnitFlow*>(f) != nullptr; }},
      {TutorialType::Champion2Unlock, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::ChampionUnlockFlow*>(f) != nullptr; }},
      {TutorialType::Quests, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::QuestFlow*>(f) != nullptr; }},
      {TutorialType::DeckIntro, [](Tu::TutorialFlow* f) { return dynamic_cast<Tu::DeckFlow*>(f) != nullptr; }},
      {TutorialType::ChampionUnlock, [](Tu::TutorialFlow* f) { return typeid(*f) == typeid(Tu::TutorialFlow); }},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(static_cast<int>(k.type));
    auto flow = Tu::GetTutorialFlow(Flow(k.type, {Stage()}));
    EXPECT_TRUE(k.isKind(flow.get()));
  }

  // An opening index of -1 means that no chest is being opened; otherwise it is the slot being
  // opened. With slot 2 opening, the open flows refuse although the first chest still waits, while
  // the speed-up flow asks just for a chest in the first slot.
  const struct {
    const char* name;
    ChestType chest;
    int opening;
    bool open, speedUp;
  } chests[] = {
      {"empty first slot", ChestType::EmptyChest, -1, false, false},
      {"a chest waits", ChestType::BattleChest, -1, true, true},
      {"a chest opens", ChestType::BattleChest, 0, false, true},
      {"another slot opens", ChestType::BattleChest, 2, false, true},
  };
  for (const auto& c : chests) {
    SCOPED_TRACE(c.name);
    // The flows go through the rig because the adapter gives them their services when it takes
    // them; without a profile service no chest flow would start. No view is opened, so the rule is
    // asked while nothing runs.
    Rig rig({Flow(TutorialType::Chest1stOpen, {Stage()}), Flow(TutorialType::BaseUnlock, {Stage()}),
             Flow(TutorialType::Chest1stSpeedUp, {Stage()})});
    PutChest(rig, c.chest);
    rig.profile.ChestPool->OpeningChestIndex.Set(c.opening);
    for (const auto type : {TutorialType::Chest1stOpen, TutorialType::BaseUnlock}) {
      EXPECT_EQ(rig.adapter->IsFitToStartTutorialFlow(*rig.adapter->Flow(type), ViewType::Menu_MainMenuScreen), c.open);
    }
    EXPECT_EQ(rig.adapter->IsFitToStartTutorialFlow(*rig.adapter->Flow(TutorialType::Chest1stSpeedUp), ViewType::Menu_MainMenuScreen),
              c.speedUp);
  }

  using Torvane::CommonsEntity::GameQuests::TypeGameQuestEnum;
  // The second row puts another quest first, which the rule must pass over. In the last row a
  // finished battle quest stands before a waiting one: the first match decides, so the flow does
  // not start.
  const struct {
    const char* name;
    std::vector<std::pair<TypeGameQuestEnum, bool>> quests;  // kind, completed
    bool starts;
  } quests[] = {
      {"no quests", {}, false},
      {"the battle's quest waits", {{TypeGameQuestEnum::CaptureCity, true}, {TypeGameQuestEnum::EndTutorialBattle, false}}, true},
      {"the battle's quest done", {{TypeGameQuestEnum::EndTutorialBattle, true}}, false},
      {"only the first one counts", {{TypeGameQuestEnum::EndTutorialBattle, true}, {TypeGameQuestEnum::EndTutorialBattle, false}}, false},
  };
  for (const auto& c : quests) {
    SCOPED_TRACE(c.name);
    Rig rig({Flow(TutorialType::Quests, {Stage()})});
    for (const auto& [kind, done] : c.quests) {
      auto quest = Torvane::Core::QuestsEntity::MakeGameQuest(kind);
      quest->Params = std::make_shared<Torvane::CommonsEntity::GameQuests::GameQuestParameters>();
      // The parameters are made new on the line above, so the kind has to be written into them as
      // well as given to the maker.
      quest->Params->TypeGameQuest = kind;
      quest->Params->IsCompleted = done;
      rig.quests.Quests.Add(quest);
    }
    EXPECT_EQ(rig.adapter->IsFitToStartTutorialFlow(*rig.adapter->Flow(TutorialType::Quests), ViewType::Menu_MainMenuScreen), c.starts);
  }
}

TEST(MenuTutorialFlows, TheSpeedUpWaitsForTheFirstSlotToOpenAndAnOpenedChestEndsItAtTheFourthStage) {
  for (const bool openingAlready : {false, true}) {
    SCOPED_TRACE(openingAlready ? "opening already" : "waits");
    // The first stage asks for a custom action, so the check below proves that this flow leaves it
    // unarmed.
    Rig rig({Flow(TutorialType::Chest1stSpeedUp, {Stage(Tu::TutorAction::CustomAction), Stage(), Stage(), Stage(), Stage()})});
    PutChest(rig, ChestType::BattleChest);
    // Set before the view opens, so the flow finds the chest already opening when its first stage
    // begins, with no change left to listen for.
    if (openingAlready) rig.profile.ChestPool->OpeningChestIndex.Set(0);
    rig.views.Open(ViewType::Menu_MainMenuScreen);
    ASSERT_EQ(rig.Running(), TutorialType::Chest1stSpeedUp);
    auto* flow = rig.adapter->GetCurrentFlow();
    flow->PrepareStage();  // as the overlay does
    EXPECT_FALSE(Torvane::Quarn::Game::Interaction::PointerOverUiChecker::IsOverClick());  // no custom action armed
    if (!openingAlready) {
      EXPECT_EQ(rig.StageNow(), 0);
      // The index changes, so the listener is called, but it must compare the slot: 2 is not the
      // first one and the stage stays at 0.
      rig.profile.ChestPool->OpeningChestIndex.Set(2);  // another slot
      EXPECT_EQ(rig.StageNow(), 0);
      rig.profile.ChestPool->OpeningChestIndex.Set(0);
    }
    EXPECT_EQ(rig.StageNow(), 1);
    // Leaving slot 0 and returning makes a fresh change to 0. A listener left over from the first
    // stage would take it as an ending and move the flow on to stage 2.
    rig.profile.ChestPool->OpeningChestIndex.Set(-1);
    rig.profile.ChestPool->OpeningChestIndex.Set(0);  // the listener went with its stage
    EXPECT_EQ(rig.StageNow(), 1);
  }

  // The fourth stage: a chest not yet opened ends the stage as it begins; an opened one the flow.
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened" : "not opened");
    // Five stages, so that ending the fourth, index 3, leads to another stage and can be told
    // apart from completing the flow.
    Rig rig({Flow(TutorialType::Chest1stSpeedUp, {Stage(), Stage(), Stage(), Stage(), Stage()})});
    PutChest(rig, ChestType::BattleChest);
    rig.views.Open(ViewType::Menu_MainMenuScreen);
    auto* flow = rig.adapter->GetCurrentFlow();
    ASSERT_NE(flow, nullptr);
    // Three actions bring the flow from stage 0 to stage 3. On these stages the question just
    // answers true; it has effects of its own on the fourth.
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(flow->IsCanRunStage());
      rig.adapter->OnStageAction();
    }
    ASSERT_EQ(rig.StageNow(), 3);
    // Changes the chest already in the slot, so the flow meets the new state when it is next
    // asked.
    rig.profile.ChestPool->GetChestAtIndex(0)->Openned = opened;
    // The call itself moves the flow, so it must come before the checks below. With an unopened
    // chest it answers true and ends stage 3, which leaves 4; with an opened one it answers false
    // and completes the flow, which leaves none running, -1.
    EXPECT_EQ(flow->IsCanRunStage(), !opened);
    EXPECT_EQ(rig.StageNow(), opened ? -1 : 4);
    EXPECT_EQ(rig.adapter->IsTutorCompleted(TutorialType::Chest1stSpeedUp), opened);
  }
}

TEST(MenuTutorialFlows, TheUpgradeHoldsTheDeckScrollOnItsSecondAndFourthStagesAndFreesIt) {
  // Eight stages, so the release at the seventh, index 6, is followed by one more stage and cannot
  // be mistaken for something done at the flow's end.
  std::vector<Tu::TutorialStageProperty> stages(8, Stage());
  stages[1].TutorialAction.TutorAction = Tu::TutorAction::CustomAction;
  Rig rig({Flow(TutorialType::UnitUpgrade, stages)});
  rig.views.Open(ViewType::Menu_MainMenuScreen);
  ASSERT_EQ(rig.Running(), TutorialType::UnitUpgrade);
  std::vector<std::string> seen;
  for (int stage = 0; stage < 8; ++stage) {
    // Emptied for each stage, so that what is recorded below belongs to the stage whose number it
    // gets.
    rig.deckScroll.clear();
    // No overlay exists here, so the test prepares the stage itself; the action below then ends it
    // and runs its cleanup.
    rig.adapter->GetCurrentFlow()->PrepareStage();
    EXPECT_FALSE(Torvane::Quarn::Game::Interaction::PointerOverUiChecker::IsOverClick());  // no custom action armed
    rig.adapter->OnStageAction();
    for (const bool hold : rig.deckScroll) seen.push_back(std::to_string(stage) + (hold ? " hold" : " free"));
  }
  // Numbers count from 0. Stages 1 and 3 hold the scrolling as they are prepared and free it as
  // they end; stage 6 frees it without a hold of its own.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 hold", "1 free", "3 hold", "3 free", "6 free"}));
  EXPECT_TRUE(rig.adapter->IsTutorCompleted(TutorialType::UnitUpgrade));
}

TEST(MenuTutorialAdapter, TheRankSourceReadsTheRatingOnThePresetsLadder) {
  using Torvane::CommonsEntity::RankSystem::RankIdEnum;
  Torvane::Core::Adapters::Profile profile;
  Torvane::Core::Adapters::PresetsHolder presets;
  // Level 0 stands for a rank that cannot be read, without presets or without their settings; the
  // lowest rank of a ladder is already level 1.
  EXPECT_EQ(Tu::PlayerRankLevel(&profile, nullptr), 0);
  EXPECT_EQ(Tu::PlayerRankLevel(&profile, &presets), 0);  // no meta settings yet
  auto meta = std::make_shared<Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings>();
  auto ranks = std::make_shared<Torvane::CommonsEntity::RankSystem::Settings::RankSystemSettings>();
  const std::pair<RankIdEnum, int> ladder[] = {{RankIdEnum::Warrior, 0}, {RankIdEnum::ChieftainI, 100}, {RankIdEnum::ChieftainII, 300}};
  for (const auto& [id, experience] : ladder) {
    auto rank = std::make_shared<Torvane::CommonsEntity::RankSystem::Settings::RankSettings>();
    rank->Id = id;
    rank->Experience = experience;
    ranks->Ranks.Add(id, rank);
  }
  meta->Ranks = ranks;
  presets.MetaGameSettings.Set(meta);
  // Ratings on both sides of each step of the ladder 0, 100, 300. The level is the number of steps
  // reached, the step's own value included: 99 gives 1, 100 gives 2, and 5000 stays at 3, the top.
  const std::pair<int, int> cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}};
  for (const auto& [elo, level] : cases) {
    SCOPED_TRACE(elo);
    profile.EloRating.Set(elo);
    EXPECT_EQ(Tu::PlayerRankLevel(&profile, &presets), level);
  }
}

// ---- The lock ----

// A lock on a button with a lock icon, on a headless engine, over its own profile and menu.
struct LockBench {
  Torvane::Core::Adapters::Profile profile;
  Torvane::Core::Adapters::Menu menu;
  Torvane::Platform::Engine engine{Options()};  // after the profile and menu: its objects go first
  Torvane::Platform::SceneObject& object = engine.NewObject("LaboratoryButton");
  Torvane::Platform::UI::Button* button = nullptr;
  Torvane::Platform::SceneObject& icon = engine.NewObject("Lock", &object.GetTransform());
  Tu::TutorialLock* lock = nullptr;

  // Takes the four things the lock's rules depend on. A tutorial done before is added ahead of the
  // first frame, so that the lock finds it when it starts instead of hearing of it as a change.
  LockBench(TutorialType type, MenuScreen page, bool message, bool doneBefore) {
    if (doneBefore) profile.CompletedTutorial.Add(type);
    Tu::TutorialLock::Context::Current() = {&profile, &menu, nullptr};
    object.AddComponent<Torvane::Platform::UI::RectTransform>();
    button = &object.AddComponent<Torvane::Platform::UI::Button>();
    lock = &object.AddComponent<Tu::TutorialLock>();
    lock->tutorialType = type;
    lock->menuScreen = page;
    lock->button = button;
    lock->lockIcon = &icon;
    if (message) lock->lockMessage = "TXT_LOCKED";
    // The first frame starts the lock, which then copies the context and decides whether it is
    // shut; fields set after this would come too late for that decision.
    engine.Frame();
  }
  // The context is shared by all locks and points into this bench, so it is emptied before the
  // members go. The bench's own lock works from its copy and can still remove its listeners when
  // the engine destroys it.
  ~LockBench() { Tu::TutorialLock::Context::Current() = {}; }
  static Torvane::Platform::EngineOptions Options() {
    Torvane::Platform::EngineOptions options;
    options.DataFolder = std::filesystem::temp_directory_path() / "torvane-lock-test";
    // A fixed step makes time countable in frames: ten of them are one second.
    options.FixedDeltaTime = 0.1f;
    return options;
  }
};

TEST(TutorialLock, ALockIsShutUntilItsTutorialIsDoneAndKeepsItsButtonForAMessage) {
  // The last row names the land page while the menu is on another one: a tutorial completed before
  // the start leaves the lock open at once, since the page matters just for opening a shut lock.
  // With a message the lock leaves the button as it was, so it stays usable while locked.
  const struct {
    const char* name;
    TutorialType type;
    MenuScreen page;
    bool message;
    bool doneBefore;
    bool locked, buttonUsable;
  } cases[] = {
      {"no tutorial", TutorialType::None, MenuScreen::Non, false, false, false, true},
      {"locked, no message", TutorialType::LandsIntroduction, MenuScreen::Non, false, false, true, false},
      {"locked, with a message", TutorialType::LandsIntroduction, MenuScreen::Non, true, false, true, true},
      {"done before", TutorialType::LandsIntroduction, MenuScreen::Land, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LockBench bench(c.type, c.page, c.message, c.doneBefore);
    EXPECT_EQ(bench.lock->GetIsLocked(), c.locked);
    EXPECT_EQ(bench.button->Interactable, c.buttonUsable);
    EXPECT_EQ(bench.icon.ActiveSelf(), c.locked);  // an open lock never shows its icon
  }
}

TEST(TutorialLock, ATutorialDoneOnAnotherPageOpensTheLockWhenItsPageComes) {
  LockBench bench(TutorialType::LandsIntroduction, MenuScreen::Land, false, false);
  // The completed list's listener does run the check here, but it stops at the page; the tutorial
  // stays recorded, and the page change below finds it so.
  bench.profile.CompletedTutorial.Add(TutorialType::LandsIntroduction);  // on the lobby page
  EXPECT_TRUE(bench.lock->GetIsLocked());
  bench.menu.SwitchTab(MenuScreen::Land);
  EXPECT_FALSE(bench.lock->GetIsLocked());
  EXPECT_TRUE(bench.button->Interactable);
  EXPECT_TRUE(bench.icon.ActiveSelf());  // the icon stays for the pause before the pop
  // Twelve frames are 1.2 s, past the default pause of 1 s, so the callback has hidden the icon
  // while the pop is still growing.
  for (int i = 0; i < 12; ++i) bench.engine.Frame();
  EXPECT_FALSE(bench.icon.ActiveSelf());
  // At 2.4 s the whole sequence of 1 s, 0.5 s and 0.5 s has run, so the object must be back at its
  // own size.
  for (int i = 0; i < 12; ++i) bench.engine.Frame();
  EXPECT_NEAR(bench.object.GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

// A lock a template carries: its settings and its controls come from the stored form by name,
// through the template store, and the made lock keeps its control shut until its tutorial is
// done on its page.
TEST(TutorialLock, ATemplatesLockTakesItsSettingsAndControlsFromTheStoredForm) {
  namespace T = Torvane::Platform::Templates;
  using Torvane::Platform::Resources;
  T::TemplateObject root;
  root.Name = "RaidButton";
  root.With<T::RectTransformData>();
  root.With<T::ButtonData>();
  root.Add("Label").With<T::RectTransformData>();
  // Stored as inactive, so the icon can be seen later only because the started lock switched it
  // on.
  root.Add("Lock").Active = false;
  auto& stored = root.With<Tu::Data::TutorialLockData>();
  stored.tutorialType = TutorialType::LandsIntroduction;
  stored.menuScreen = MenuScreen::Land;
  // A lone dot refers to the object that carries the record, here the root with its button.
  stored.button = T::TemplateReference::ToObject(".");
  stored.buttonLabel = T::TemplateReference::ToObject("Label");
  stored.lockIcon = T::TemplateReference::ToObject("Lock");
  stored.timeBeforeUnlock = 0.3f;
  stored.lockMessage = "TXT_LOCKED_RAIDS";
  const std::string text = T::TemplateStore::Write(root);
  // Reading the text back and writing it again must give the same text, which shows that no stored
  // setting or reference is lost or changed on the way.
  EXPECT_EQ(T::TemplateStore::Write(T::TemplateStore::Parse("RaidButton", text)), text);

  const auto before = Resources::Root();
  const auto folder = std::filesystem::temp_directory_path() / "torvane-lock-template";
  // The resource root is shared by the whole process, so the old one is kept above and put back
  // once the template has been made.
  Resources::SetRoot(folder);
  T::TemplateStore::Save(root, folder / "Templates" / "RaidButton.json");
  // Has to exist before the store makes the template, which needs a running engine. Its own lock
  // has no tutorial and stays open, so it does not disturb the checks.
  LockBench bench(TutorialType::None, MenuScreen::Non, false, false);  // its engine and adapters
  Tu::TutorialLock::Context::Current() = {&bench.profile, &bench.menu, nullptr};
  T::TemplateStore store;
  auto& made = store.Instantiate("Templates/RaidButton", nullptr);
  // Starts the made lock, which decides its state with the context set above.
  bench.engine.Frame();
  // Restored before the first assertion, so that a failing one cannot leave the changed root
  // behind for the tests that follow.
  Resources::SetRoot(before);
  std::filesystem::remove_all(folder);

  auto* lock = made.GetComponent<Tu::TutorialLock>();
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->tutorialType, TutorialType::LandsIntroduction);
  EXPECT_EQ(lock->menuScreen, MenuScreen::Land);
  EXPECT_EQ(lock->button, made.GetComponent<Torvane::Platform::UI::Button>());
  EXPECT_FLOAT_EQ(lock->timeBeforeUnlock, 0.3f);
  EXPECT_FLOAT_EQ(lock->scaleUpValue, 2.0f);  // left out: the lock's own
  EXPECT_EQ(lock->GetLockedMessage(), "TXT_LOCKED_RAIDS");
  auto& label = made.GetTransform().Find("Label")->Object();
  auto& icon = made.GetTransform().Find("Lock")->Object();
  EXPECT_TRUE(lock->GetIsLocked());
  EXPECT_FALSE(label.ActiveSelf());
  EXPECT_TRUE(icon.ActiveSelf());
  EXPECT_TRUE(lock->button->Interactable);  // a message: the screen answers the press
  // The reverse order of the test before: the page comes first and opens nothing, then the
  // completion opens the lock through the list's listener.
  bench.menu.SwitchTab(MenuScreen::Land);
  bench.profile.CompletedTutorial.Add(TutorialType::LandsIntroduction);
  EXPECT_FALSE(lock->GetIsLocked());
  // The label returns in the same call that opens the lock, without a frame; just the icon waits
  // for the pause.
  EXPECT_TRUE(label.ActiveSelf());
}

}  // namespace
