// The battle tutorial's runner, headless: which view a step brings up, the status reports, the
// task and scenario progress (sequence, parallel tasks, dependencies), the overlay's requests
// (show the highlight, next step, show the step again), ending a task and the blocking views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tutorial/ScenarioController.h"
#include "ui_toolkit/testing/RecordingViews.h"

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

}  // namespace
