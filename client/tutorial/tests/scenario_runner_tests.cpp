// The battle tutorial's runner, headless: which view a step brings up, the status reports, the
// task and scenario progress (sequence, parallel tasks, dependencies), the overlay's requests
// (show the highlight, next step, show the step again), ending a task and the blocking views;
// steps ended by their triggers (fed here by the views opening and closing), start conditions
// that skip a step or end a task, deviant triggers rolling a task back, the blocker a step sets
// (and the map's selection let go for a HUD object), the match start that runs the journey level's scenario,
// the shipped research lesson run to its end by the tech tree's own events, and the shipped
// first-unit choice offered at the planning phase after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <unistd.h>

#include "MatchFakes.h"
#include "match_client/CorePlay.h"
#include "match_client/Selection.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "tutorial/ScenarioController.h"
#include "tutorial/StepAnalytics.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace {

using namespace Project::Scripts::Torvane::Core::CorePlay::Scenario;
using Torvane::Core::View::ViewType;
using Torvane::Core::View::Testing::RecordingViews;
using Event = ScenarioController::ScenarioEvent;

StepSettingsPtr Step(std::string name) {
  auto s = std::make_shared<ScenarioTaskStepSettings>();
  s->NameKey = name;
  s->DescriptionKey = "STEP_" + name;
  return s;
}

std::shared_ptr<ScenarioTaskSettings> Task(std::string name, std::vector<StepSettingsPtr> steps, bool parallel = false,
                                           std::string dependsOn = {}) {
  auto t = std::make_shared<ScenarioTaskSettings>();
  t->NameKey = std::move(name);
  t->Steps = std::move(steps);
  t->IgnoreSequence = parallel;
  t->IsDependedTask = !dependsOn.empty();
  t->DependedTaskNameKey = std::move(dependsOn);
  return t;
}

struct Runner {
  RecordingViews views;
  ScenarioController controller{views, nullptr};
  std::vector<std::pair<StepStatus, std::string>> statuses;
  std::vector<Event> events;
  Runner() {
    controller.TaskStatusEvents.AddListener(
        [this](const StepStatus& s, const StepSettingsPtr& step) { statuses.emplace_back(s, step->NameKey); });
    controller.ScenarioEvents.AddListener([this](const Event& e, const std::any&) { events.push_back(e); });
  }
  std::shared_ptr<Scenario> Run(std::vector<std::shared_ptr<ScenarioTaskSettings>> tasks) {
    auto settings = std::make_shared<ScenarioSettings>();
    settings->Tasks = std::move(tasks);
    auto scenario = std::make_shared<Scenario>(settings);
    controller.RunScenario(scenario);
    return scenario;
  }
  int Count(Event e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

TEST(StepRunner, BringsUpTheActionTipsElseTheTipsElseTheMessagesAndTheFingerWithAHighlight) {
  struct Case {
    bool actionTip, tip, message;
    ViewType shown;
  };
  const Case cases[] = {
      {true, true, true, ViewType::Tutor_TutorialBattleActionTipView},
      {false, true, true, ViewType::Tutor_TutorialBattleTipView},
      {false, false, true, ViewType::Tutor_TutorialBattleMessageView},
      {false, false, false, ViewType::None},
  };
  for (const auto& c : cases) {
    Runner r;
    auto s = Step("a");
    s->ShowActionTip = c.actionTip;
    s->ActionTip.resize(1);
    s->ShowTip = c.tip;
    s->Tip.resize(1);
    s->ShowMessage = c.message;
    s->Message.resize(1);
    s->IsHighlight = true;
    s->Highlight.Tile.Show = true;
    s->Highlight.UI.Show = true;
    s->Highlight.HintFinger.Show = true;
    r.Run({Task("t", {s})});
    std::vector<ViewType> shown;
    for (const auto& v : r.views.ShownViews) shown.push_back(v.Type);
    std::vector<ViewType> expected{ViewType::Tutor_TutorialBattleScreen};
    if (c.shown != ViewType::None) expected.push_back(c.shown);
    EXPECT_EQ(shown, expected);
    // One finger for the tile and one for the interface element.
    EXPECT_EQ(r.Count(Event::ShowFinger), 2);
  }
  // A flag set over an empty list shows nothing.
  Runner r;
  auto s = Step("a");
  s->ShowTip = true;
  r.Run({Task("t", {s})});
  EXPECT_EQ(r.views.ShownViews.size(), 1u);
}

TEST(StepRunner, TheNextStepEventMovesEveryRunningTaskOnAndTheLastStepCompletesTheScenario) {
  Runner r;
  auto scenario = r.Run({Task("one", {Step("a"), Step("b")}), Task("two", {Step("c")})});
  auto& one = *scenario->Tasks[0];
  auto& two = *scenario->Tasks[1];
  EXPECT_TRUE(one.IsRun());
  EXPECT_FALSE(two.IsRun());
  EXPECT_FALSE(two.IsComplete());
  r.controller.ScenarioEvents.Fire(Event::SetCompleteStep, std::any());
  EXPECT_EQ(one.CurrentStepIndex(), 1);
  r.controller.ScenarioEvents.Fire(Event::SetCompleteStep, std::any());
  EXPECT_TRUE(one.IsComplete());
  EXPECT_TRUE(two.IsRun());
  EXPECT_EQ(r.Count(Event::ScenarioCompleted), 0);
  r.controller.ScenarioEvents.Fire(Event::SetCompleteStep, std::any());
  EXPECT_TRUE(two.IsComplete());
  EXPECT_EQ(r.Count(Event::ScenarioCompleted), 1);
  // The steps skipped by the event report only their start: they are detached first.
  const std::vector<std::pair<StepStatus, std::string>> expected{
      {StepStatus::Started, "a"}, {StepStatus::Started, "b"}, {StepStatus::Started, "c"}};
  EXPECT_EQ(r.statuses, expected);

  // A scenario that ends while it starts does not report its completion.
  Runner empty;
  auto done = empty.Run({Task("none", {})});
  EXPECT_TRUE(done->Tasks[0]->IsComplete());
  EXPECT_EQ(empty.Count(Event::ScenarioCompleted), 0);
}

TEST(StepRunner, CompletingAStepReportsItAndAParallelTaskStartsWhenItsDependencyCompletes) {
  Runner r;
  std::vector<std::string> completed;
  r.controller.ScenarioEvents.AddListener([&](const Event& e, const std::any& payload) {
    if (e == Event::TaskCompleted) completed.push_back(std::any_cast<TaskInfoParams>(payload).StepSettings->NameKey);
  });
  auto scenario = r.Run({Task("one", {Step("a")}), Task("side", {Step("s")}, true, "one"), Task("free", {Step("f")}, true)});
  auto& side = *scenario->Tasks[1];
  EXPECT_TRUE(scenario->Tasks[2]->IsRun());  // a parallel task without a dependency starts at once
  EXPECT_FALSE(side.IsRun());
  auto& a = dynamic_cast<DefaultTasksStepHandler&>(*scenario->Tasks[0]->CurrentStep());
  a.CompleteStep();
  EXPECT_EQ(completed, std::vector<std::string>{"a"});
  EXPECT_TRUE(a.IsComplete());
  EXPECT_TRUE(side.IsRun());
  EXPECT_EQ(r.Count(Event::ScenarioCompleted), 0);
}

TEST(StepRunner, EachCompletedStepOfTheSequenceIsOneAnalyticsEventNamedAfterItsTask) {
  Runner r;
  StepAnalytics analytics{r.controller};
  std::vector<StepAnalyticsEvent> sent;
  analytics.Send = [&](const StepAnalyticsEvent& e) { sent.push_back(e); };
  const auto described = [](StepSettingsPtr step, std::string description) {
    step->DevDescription = std::move(description);
    return step;
  };
  auto move = Task("move", {described(Step("a"), "Select the unit"), described(Step("b"), "Tap: the hill")});
  move->DevDescription = "Move your unit: first";
  auto side = Task("side", {described(Step("s"), "Side step")}, true);
  side->DevDescription = "Beside";
  auto scenario = r.Run({move, side});
  const auto complete = [&](int task) { dynamic_cast<DefaultTasksStepHandler&>(*scenario->Tasks[task]->CurrentStep()).CompleteStep(); };
  complete(1);  // beside the sequence: nothing sent
  complete(0);
  complete(0);
  EXPECT_EQ(sent, (std::vector<StepAnalyticsEvent>{{"BT_Move_your_unit_first", "Select the unit"},
                                                   {"BT_Move_your_unit_first", "Tap: the hill"}}));
  // Ending the whole task at once reports no step.
  auto once = r.Run({Task("once", {Step("x"), Step("y")})});
  once->Tasks[0]->CompleteTask();
  EXPECT_EQ(sent.size(), 2u);
}

TEST(StepRunner, EndingTheWholeTaskMarksEveryStepCompleted) {
  Runner r;
  auto scenario = r.Run({Task("one", {Step("a"), Step("b"), Step("c")})});
  auto& task = *scenario->Tasks[0];
  dynamic_cast<DefaultTasksStepHandler&>(*task.CurrentStep()).CompleteStep();
  dynamic_cast<DefaultTasksStepHandler&>(*task.CurrentStep()).CompleteStep();
  ASSERT_EQ(task.CurrentStepIndex(), 2);
  task.CompleteTask();
  EXPECT_TRUE(task.IsComplete());
  for (const auto& s : task.Steps) EXPECT_EQ(s->Status()->Get(), StepStatus::Completed);
}

TEST(StepRunner, AStepStartedUnderTheMenuPopupIsShownWhenItCloses) {
  Runner r;
  r.views.Show(ViewType::Popup_MenuPopup, nullptr, Torvane::Core::View::ViewLayer::Popups, true);
  auto s = Step("a");
  s->ShowMessage = true;
  s->Message.resize(1);
  r.Run({Task("t", {s})});
  EXPECT_EQ(r.views.CountShown(ViewType::Tutor_TutorialBattleMessageView), 0);
  EXPECT_EQ(r.statuses.back().first, StepStatus::Started);
  r.views.Close(ViewType::Popup_MenuPopup);
  EXPECT_FALSE(r.controller.IsBlockingViewShown());
  r.controller.ScenarioEvents.Fire(Event::UpdateStepVisibility, std::any());
  EXPECT_EQ(r.views.CountShown(ViewType::Tutor_TutorialBattleMessageView), 1);
  EXPECT_TRUE(r.controller.IsViewBlockingTutorial(ViewType::Menu_SettingsScreen));
  EXPECT_FALSE(r.controller.IsViewBlockingTutorial(ViewType::Tutor_TutorialBattleTipView));
}

TEST(StepRunner, AStepThatWaitsForThePlanningPhaseShowsNothingWithoutIt) {
  Runner r;
  auto s = Step("a");
  s->IsWaitPlanning = true;
  s->ShowMessage = true;
  s->Message.resize(1);
  r.Run({Task("t", {s})});
  EXPECT_EQ(r.statuses, (std::vector<std::pair<StepStatus, std::string>>{{StepStatus::Wait, "a"}}));
  EXPECT_EQ(r.views.CountShown(ViewType::Tutor_TutorialBattleMessageView), 0);
}

// A match state of one player, the user, for the registry's state-reading triggers.
std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player> UserOf(Torvane::MatchClient::CorePlay& play) {
  namespace Game = Torvane::CommonsEntity::CoreGame;
  play.GameState = std::make_shared<Game::GameState>();
  auto user = std::make_shared<Game::Player>();
  user->Id = Game::PlayerId(1);
  play.PlayerId = user->Id;
  play.GameState->Players.Set(user->Id, user);
  return user;
}

// A step that ends when `view` opens.
StepSettingsPtr EndsOnOpen(std::string name, ViewType view) {
  auto s = Step(std::move(name));
  s->CompleteTriggers->TriggerType = Project::Scripts::Torvane::Core::CorePlay::Triggers::TriggerEnum::OpenView;
  s->CompleteTriggers->ViewParameters = {false, {view}, {}};
  return s;
}

void Open(RecordingViews& views, ViewType view) { views.Show(view, nullptr, Torvane::Core::View::ViewLayer::Popups, true); }

TEST(StepTriggers, TheCompletionTriggerEndsTheStepAndItsMessageIsShown) {
  Runner r;
  r.controller.OnStartGame();
  auto a = EndsOnOpen("a", ViewType::Popup_TechTreeView);
  a->CompleteTriggers->IsMessageComplete = true;
  a->CompleteTriggers->MessageComplete = {"T", "D"};
  auto scenario = r.Run({Task("t", {a, EndsOnOpen("b", ViewType::Popup_UnitDeployPopup)})});
  auto& task = *scenario->Tasks[0];
  Open(r.views, ViewType::Popup_UnitDeployPopup);  // not yet: the first step waits for the tree
  EXPECT_EQ(task.CurrentStepIndex(), 0);
  Open(r.views, ViewType::Popup_TechTreeView);
  EXPECT_EQ(task.CurrentStepIndex(), 1);
  EXPECT_EQ(r.views.CountShown(ViewType::Tutor_TutorialBattleDeviantMessageView), 1);
  // The step's trigger left with it: the tree again moves nothing; the second one ends the task.
  Open(r.views, ViewType::Popup_TechTreeView);
  EXPECT_EQ(task.CurrentStepIndex(), 1);
  Open(r.views, ViewType::Popup_UnitDeployPopup);
  EXPECT_TRUE(task.IsComplete());
  EXPECT_EQ(r.Count(Event::ScenarioCompleted), 1);
}

TEST(StepTriggers, FailedStartConditionsSkipTheStepEndTheTaskOrHoldIt) {
  struct Case {
    bool skip, completeTask;
    int index;  // where the task stands after the start
    bool taskComplete;
    int reported;  // TaskCompleted events
  };
  const Case cases[] = {
      {true, false, 1, false, 1},   // skipped: reported as completed, the next step runs
      {true, true, 2, true, 0},     // the task ends at once: every step Completed, nothing reported
      {false, false, 0, false, 0},  // held: nothing shown, nothing registered
  };
  for (const auto& c : cases) {
    Runner r;
    r.controller.OnStartGame();
    auto a = EndsOnOpen("a", ViewType::Popup_TechTreeView);
    a->ShowMessage = true;
    a->Message.resize(1);
    a->IsStartConditionEnable = true;
    a->StartConditions.IsCoinsCondition = true;  // no match: never holds
    a->StartConditions.IsSkipStep = c.skip;
    a->StartConditions.IsCompleteTask = c.completeTask;
    auto scenario = r.Run({Task("t", {a, Step("b")})});
    auto& task = *scenario->Tasks[0];
    EXPECT_EQ(task.CurrentStepIndex(), c.index);
    EXPECT_EQ(task.IsComplete(), c.taskComplete);
    EXPECT_EQ(r.Count(Event::TaskCompleted), c.reported);
    EXPECT_EQ(r.views.CountShown(ViewType::Tutor_TutorialBattleMessageView), 0);
    EXPECT_EQ(r.controller.Triggers().Count(Project::Scripts::Torvane::Core::CorePlay::Triggers::TriggerEnum::OpenView), 0);
    if (c.completeTask) {
      for (const auto& s : task.Steps) EXPECT_EQ(s->Status()->Get(), StepStatus::Completed);
    }
  }
}

TEST(StepTriggers, ADeviantTriggerRollsTheTaskBackToItsStepWithFreshCounters) {
  namespace Tr = Project::Scripts::Torvane::Core::CorePlay::Triggers;
  Runner r;
  r.controller.OnStartGame();
  auto b = EndsOnOpen("b", ViewType::Popup_UnitDeployPopup);
  b->CompleteTriggers->Count = 2;
  auto c = EndsOnOpen("c", ViewType::Popup_UnitDeployPopup);
  auto deviant = std::make_shared<Tr::TriggerSettings>();
  deviant->TriggerType = Tr::TriggerEnum::OpenView;
  deviant->ViewParameters = {false, {ViewType::Popup_MenuPopup}, {}};
  deviant->IsMessageComplete = true;
  c->EnableDeviantTriggers = true;
  c->DeviantSettings.DeviantTriggers = {deviant};
  c->DeviantSettings.IsFreeAction = true;
  c->DeviantSettings.RollToStep = "b";
  auto scenario = r.Run({Task("t", {EndsOnOpen("a", ViewType::Popup_TechTreeView), b, c})});
  auto& task = *scenario->Tasks[0];
  Open(r.views, ViewType::Popup_TechTreeView);
  Open(r.views, ViewType::Popup_UnitDeployPopup);
  Open(r.views, ViewType::Popup_UnitDeployPopup);
  ASSERT_EQ(task.CurrentStepIndex(), 2);
  Open(r.views, ViewType::Popup_MenuPopup);  // the player did something else
  EXPECT_EQ(task.CurrentStepIndex(), 1);
  EXPECT_EQ(r.views.CountShown(ViewType::Tutor_TutorialBattleDeviantMessageView), 1);
  EXPECT_EQ(task.Steps[2]->Status()->Get(), StepStatus::Non);
  EXPECT_EQ(task.Steps[0]->Status()->Get(), StepStatus::Completed);
  // The restarted step counts again from zero, and the rolled-back one's triggers are gone.
  Open(r.views, ViewType::Popup_UnitDeployPopup);
  EXPECT_EQ(task.CurrentStepIndex(), 1);
  Open(r.views, ViewType::Popup_UnitDeployPopup);
  EXPECT_EQ(task.CurrentStepIndex(), 2);
  // A roll-back to a name no step has changes nothing.
  c->DeviantSettings.RollToStep = "nowhere";
  Open(r.views, ViewType::Popup_MenuPopup);
  EXPECT_EQ(task.CurrentStepIndex(), 2);
}

TEST(StepTriggers, AHighlightThatBlocksSetsTheBlockerUntilAStepCompletes) {
  Runner r;
  r.controller.OnStartGame();
  auto a = EndsOnOpen("a", ViewType::Popup_TechTreeView);
  a->IsHighlight = true;
  a->Highlight.UI = {true, "TechTreeButton", {}};
  a->Highlight.BlockOtherActions = true;
  auto scenario = r.Run({Task("t", {a, Step("b")})});
  auto& blocker = r.controller.Blocker();
  EXPECT_FALSE(blocker.IsBlockedByTutorial("TechTreeButton"));
  EXPECT_TRUE(blocker.IsBlockedByTutorial("PhaseButton"));
  EXPECT_TRUE(blocker.IsBlockTileByTutorial({1, 1}));
  Open(r.views, ViewType::Popup_TechTreeView);
  EXPECT_FALSE(blocker.IsBlockedByTutorial("PhaseButton"));
  // Leaving the match mid-step takes its triggers away.
  r.controller.OnQuitGame();
  EXPECT_EQ(r.controller.Triggers().Count(Project::Scripts::Torvane::Core::CorePlay::Triggers::TriggerEnum::Non), 0);
}

TEST(StepTriggers, AStepAwaitingAHudObjectLetsGoOfTheMapsSelectionOnTheNextPass) {
  // The map is shut while a HUD object is awaited, and a selection hides HUD parts (the phase
  // button): what an earlier step had the player select is let go, once the step's own start
  // has passed (it may start inside a selection's notification).
  struct Case {
    const char* name;
    bool tile, ui, blocks, letsGo;
  };
  const Case cases[] = {
      {"a HUD object, blocking", false, true, true, true},
      {"a HUD object, not blocking", false, true, false, false},
      {"a tile, blocking", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchClientTests::Services services;
    Torvane::MatchClient::CorePlay play{services.Wiring()};
    namespace Game = Torvane::CommonsEntity::CoreGame;
    auto user = UserOf(play);
    auto unit = std::make_shared<Game::Unit>();
    unit->Id = Common::Guid::NewGuid();
    unit->PlayerId = user->Id;
    unit->Position = {2, 2};
    unit->RealAttribute = std::make_shared<Game::UnitAttribute>();
    user->Units.Set(unit->Id, unit);
    ScenarioController controller{services.Views, &play};
    controller.OnStartGame();
    play.Selection->SelectedUnit.Set(unit);
    auto step = EndsOnOpen("a", ViewType::Popup_TechTreeView);
    step->IsHighlight = true;
    step->Highlight.Tile = {c.tile, {2, 2}, {}};
    step->Highlight.UI = {c.ui, c.ui ? "TechTreeButton" : "", {}};
    step->Highlight.BlockOtherActions = c.blocks;
    auto settings = std::make_shared<ScenarioSettings>();
    settings->Tasks = {Task("t", {step})};
    controller.RunScenario(std::make_shared<Scenario>(settings));
    EXPECT_EQ(play.Selection->Unit_(), unit);
    services.Frames.NextFrame();
    EXPECT_EQ(play.Selection->Unit_(), c.letsGo ? nullptr : unit);
    controller.OnQuitGame();
  }
}

// The shipped second level's scenario run over a match whose user holds `coins`, from its
// first planning phase.
struct ShippedLevel2Run {
  MatchClientTests::Services services;
  Torvane::MatchClient::CorePlay play{services.Wiring()};
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player> user = UserOf(play);
  RecordingViews views;
  ScenarioController controller{views, &play};
  bool completed = false;
  std::shared_ptr<Scenario> scenario;

  explicit ShippedLevel2Run(int coins) {
    const auto assets = LoadScenarioAssets(Torvane::Platform::Resources::Root() / ScenarioController::settingsPath);
    const auto level2 = std::find_if(assets.begin(), assets.end(), [](const auto& a) {
      return a->BelongingParameters.ChapterId == "Chapter0" && a->BelongingParameters.LevelId == "level2";
    });
    if (level2 == assets.end()) return;
    user->Coins.SetValue(coins);
    play.State.Set(Torvane::MatchClient::CorePlayState::PlaningPhase);
    controller.OnStartGame();
    controller.ScenarioEvents.AddListener([this](const Event& e, const std::any&) { completed = completed || e == Event::ScenarioCompleted; });
    scenario = std::make_shared<Scenario>(*level2);
    controller.RunScenario(scenario);
  }
  ~ShippedLevel2Run() { controller.OnQuitGame(); }
};

TEST(MatchStart, TheSecondLevelsResearchLessonEndsWithForagingResearchedOrIsLeftOutWithoutItsPrice) {
  struct Case {
    int coins;
    bool taught;
  };
  for (const Case c : {Case{7, true}, Case{4, false}}) {
    SCOPED_TRACE(c.coins);
    namespace Game = Torvane::CommonsEntity::CoreGame;
    ShippedLevel2Run r(c.coins);
    ASSERT_NE(r.scenario, nullptr);
    auto& [services, play, user, views, controller, completed, scenario] = r;
    auto& task = *scenario->Tasks.at(0);
    if (!c.taught) {
      EXPECT_TRUE(task.IsComplete());
      EXPECT_EQ(views.CountShown(ViewType::Tutor_TutorialBattleMessageView), 0);
      continue;
    }
    EXPECT_EQ(views.CountShown(ViewType::Tutor_TutorialBattleMessageView), 1);
    // The welcome closes; the tree opens, then Foraging's popup; a technology other than
    // Foraging ends nothing; Foraging ends the lesson with its closing word.
    views.Close(ViewType::Tutor_TutorialBattleMessageView);
    EXPECT_EQ(task.CurrentStepIndex(), 1);
    EXPECT_EQ(controller.Blocker().HighlightUI, "TechTreeButton");
    Open(views, ViewType::Popup_TechnologyInfoPopup);  // not yet: the tree first
    EXPECT_EQ(task.CurrentStepIndex(), 1);
    Open(views, ViewType::Popup_TechTreeView);
    EXPECT_EQ(controller.Blocker().HighlightUI, "Foraging");
    Open(views, ViewType::Popup_TechnologyInfoPopup);
    EXPECT_EQ(task.CurrentStepIndex(), 3);
    EXPECT_EQ(controller.Blocker().HighlightUI, "ActionButton");
    user->Technologies.Add(Game::CoreGameEnums::TechnologyEnum::Hunting);
    EXPECT_FALSE(task.IsComplete());
    user->Technologies.Add(Game::CoreGameEnums::TechnologyEnum::Foraging);
    EXPECT_TRUE(task.IsComplete());
    EXPECT_FALSE(completed) << "the first unit's task follows";
    EXPECT_EQ(views.CountShown(ViewType::Tutor_TutorialBattleDeviantMessageView), 1);
  }
}

// After the research (or without it) the player, short of the better unit's price, ends each
// planning phase at the phase button alone, the coins kept; at the first planning phase with
// the price the first-unit choice opens with its step, whose tile is on the capital's ground.
// Closing it ends the level's scenario with its closing word; a player still short after two
// phases is not offered it.
TEST(MatchStart, TheSecondLevelOffersTheFirstUnitOnItsTileOnceThePlayerCanPayTheBetterOne) {
  Torvane::Platform::EngineOptions options;
  options.DataFolder = std::filesystem::temp_directory_path() / ("torvane-first-unit-" + std::to_string(::getpid()));
  Torvane::Platform::Engine engine{options};
  auto& phaseButton = engine.NewObject("PhaseButton");
  struct Case {
    std::vector<int> coins;  // at each planning phase after the research
    bool offered;            // at the last of them
  };
  // The level's 7 coins less the research, then 2 more each phase.
  for (const Case& c : {Case{{1, 3, 5}, true}, Case{{4, 6}, true}, Case{{1, 3, 4}, false}}) {
    SCOPED_TRACE(c.coins.size());
    using State = Torvane::MatchClient::CorePlayState;
    ShippedLevel2Run r(c.coins.front());  // short of the research: that lesson is left out
    ASSERT_NE(r.scenario, nullptr);
    auto& [services, play, user, views, controller, completed, scenario] = r;
    ASSERT_EQ(scenario->Tasks.size(), 2u);
    auto& task = *scenario->Tasks.at(1);
    for (std::size_t phase = 0; phase + 1 < c.coins.size(); ++phase) {
      SCOPED_TRACE(phase);
      ASSERT_EQ(controller.Blocker().HighlightUI, "PhaseButton") << "the phase is ended, nothing else done";
      Common::Quarn::Utils::ViewsUtils::OnClickListeners.Fire(&phaseButton);
      // Ended, but still the planning phase: nothing is offered before the next one.
      EXPECT_EQ(views.CountShown(ViewType::Popup_FirstUnitSelectionPopup), 0);
      play.State.Set(State::MovePhase);
      user->Coins.SetValue(c.coins[phase + 1]);
      play.State.Set(State::PlaningPhase);
    }
    if (!c.offered) {
      EXPECT_EQ(views.CountShown(ViewType::Popup_FirstUnitSelectionPopup), 0);
      EXPECT_TRUE(task.IsComplete());
      EXPECT_TRUE(completed);
      continue;
    }
    ASSERT_EQ(views.CountShown(ViewType::Popup_FirstUnitSelectionPopup), 1);
    EXPECT_TRUE(controller.Blocker().HighlightUI.empty());
    const auto& shown = views.ShownViews.back();
    ASSERT_EQ(shown.Type, ViewType::Popup_FirstUnitSelectionPopup);
    ASSERT_EQ(shown.ModelType, std::type_index(typeid(ScenarioTaskStepSettings)));
    const auto& step = *std::static_pointer_cast<ScenarioTaskStepSettings>(shown.Model);
    EXPECT_EQ(step.PopupParameter, (Project::Scripts::Torvane::Core::CorePlay::Triggers::IntPair{5, 2}));
    views.Close(ViewType::Popup_WaitingPopup);  // the ad's waiting popup ends nothing
    EXPECT_FALSE(task.IsComplete());
    views.Close(ViewType::Popup_FirstUnitSelectionPopup);
    EXPECT_TRUE(task.IsComplete());
    EXPECT_TRUE(completed);
    EXPECT_EQ(views.CountShown(ViewType::Tutor_TutorialBattleDeviantMessageView), 1);
  }
  std::error_code gone;
  std::filesystem::remove_all(options.DataFolder, gone);
}

TEST(MatchStart, TheScenarioOfTheCurrentJourneyLevelRuns) {
  Runner r;
  const auto asset = [](std::string chapter, std::string level) {
    auto s = std::make_shared<ScenarioSettings>();
    s->BelongingParameters = {std::move(chapter), std::move(level)};
    s->Tasks = {Task("t", {Step(level)})};
    return s;
  };
  r.controller.LoadAssets = [&] { return std::vector{asset("Chapter0", "level2"), asset("Chapter0", "level1"), asset("Chapter0", "level1")}; };
  r.controller.IsEqualsGame = [](const std::string& c, const std::string& l) { return c == "Chapter0" && l == "level1"; };
  r.controller.OnStartGame();
  ASSERT_EQ(r.controller.Scenarios().size(), 3u);
  r.controller.FindAndRunScenario();
  EXPECT_EQ(r.controller.CurrentScenario, r.controller.Scenarios()[1].get());
  EXPECT_EQ(r.views.CountShown(ViewType::Tutor_TutorialBattleScreen), 1);
  // Another level has no tutorial.
  Runner other;
  other.controller.LoadAssets = r.controller.LoadAssets;
  other.controller.IsEqualsGame = [](const std::string&, const std::string&) { return false; };
  other.controller.OnStartGame();
  other.controller.FindAndRunScenario();
  EXPECT_EQ(other.controller.CurrentScenario, nullptr);
}

}  // namespace
