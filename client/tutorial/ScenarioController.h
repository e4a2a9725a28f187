#pragma once
// The battle tutorial's runner. `ScenarioController` holds the running scenario and the two
// channels everything else hears the tutorial through: `ScenarioEvents` (what to show, what the
// overlay asks for) and `TaskStatusEvents` (every status change of an attached step). A
// `Scenario` runs its tasks (some in sequence, some beside it); a `ScenarioTask` runs its steps
// one after another; a `DefaultTasksStepHandler` runs one step: it waits for the planning phase
// when asked, shows the step's action tips, tips or messages, opens its popup, hides HUD parts
// and shows its highlight. Step triggers and start conditions are not evaluated here: a step
// ends by CompleteStep or by the task's next-step event. Main thread only.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "tutorial/ScenarioRecords.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

namespace View = ::Torvane::Core::View;
using StatusHolder = ::Common::DataKeepers::Holder<StepStatus>;
using StepSettingsPtr = std::shared_ptr<ScenarioTaskStepSettings>;

class ScenarioController;

class IScenarioTasksStepHandler {
 public:
  virtual ~IScenarioTasksStepHandler() = default;
  virtual const StepSettingsPtr& Settings() const = 0;
  virtual void SetSettings(StepSettingsPtr settings) = 0;
  // The step's status holder; may be absent.
  virtual const std::shared_ptr<StatusHolder>& Status() const = 0;
  virtual void SetStatus(std::shared_ptr<StatusHolder> status) = 0;
  virtual void InitStep(ScenarioController& controller) = 0;
  virtual void UpdateStep() = 0;
  virtual void ShowHighLight() = 0;
  virtual void OnCompleteEvent(std::function<void()> action) = 0;
  virtual void OnCompleteAllStepEvent(std::function<void()> action) = 0;
  virtual void OnRollBackEvent(std::function<void(const std::string&)> action) = 0;
  virtual void Clear() = 0;
};

class DefaultTasksStepHandler final : public IScenarioTasksStepHandler {
 public:
  explicit DefaultTasksStepHandler(StepSettingsPtr settings);
  ~DefaultTasksStepHandler() override { Clear(); }

  const StepSettingsPtr& Settings() const override { return settings_; }
  void SetSettings(StepSettingsPtr settings) override { settings_ = std::move(settings); }
  const std::shared_ptr<StatusHolder>& Status() const override { return status_; }
  void SetStatus(std::shared_ptr<StatusHolder> status) override { status_ = std::move(status); }
  // Attaches the step (its status changes go out on TaskStatusEvents from now on) and starts it.
  void InitStep(ScenarioController& controller) override;
  void StartStep();
  // Shows the step: at most one of its action tips, tips and messages, its popup, the HUD parts
  // it hides, its highlight.
  void UpdateStep() override;
  void ShowHighLight() override;
  // The step is done: Completed, then the task moves on.
  void CompleteStep();
  void OnCompleteEvent(std::function<void()> action) override { onComplete_ = std::move(action); }
  void OnCompleteAllStepEvent(std::function<void()> action) override { onCompleteAllStep_ = std::move(action); }
  void OnRollBackEvent(std::function<void(const std::string&)> action) override { onRollBack_ = std::move(action); }
  // Detaches the step: no more status reports, no more planning-phase wait.
  void Clear() override;
  bool IsComplete() const { return status_ != nullptr && status_->Get() == StepStatus::Completed; }

 private:
  StepSettingsPtr settings_;
  std::shared_ptr<StatusHolder> status_ = std::make_shared<StatusHolder>(StepStatus::Non);
  std::function<void()> onComplete_, onCompleteAllStep_;
  std::function<void(const std::string&)> onRollBack_;
  ScenarioController* controller_ = nullptr;
  std::vector<std::function<void()>> detach_;
};

class ScenarioTask {
 public:
  explicit ScenarioTask(std::shared_ptr<Records::ScenarioTaskSettings> settings) { SetScenarioTaskSettings(std::move(settings)); }
  ~ScenarioTask() { Clear(); }
  ScenarioTask(const ScenarioTask&) = delete;
  ScenarioTask& operator=(const ScenarioTask&) = delete;

  std::vector<std::unique_ptr<IScenarioTasksStepHandler>> Steps;

  const std::shared_ptr<Records::ScenarioTaskSettings>& ScenarioTaskSettings() const { return scenarioTaskSettings_; }
  // Builds the steps: one handler per enabled step record, in order.
  void SetScenarioTaskSettings(std::shared_ptr<Records::ScenarioTaskSettings> settings);

  void Init(ScenarioController& controller);
  void NextStep();
  // Ends the whole task: every step Completed, the task complete.
  void CompleteTask();
  void OnCompleteEvent(std::function<void()> action) { onComplete_ = std::move(action); }
  void Clear();

  bool IsComplete() const { return currentStepIndex_ >= static_cast<int>(Steps.size()); }
  bool IsRun() const { return currentStepIndex_ >= 0 && !IsComplete(); }
  int CurrentStepIndex() const { return currentStepIndex_; }
  IScenarioTasksStepHandler* CurrentStep() const { return currentStep_; }

 private:
  void InitStep();
  void StartStep(IScenarioTasksStepHandler& handler);
  void OnRollBack(const std::string& nameKey);

  std::shared_ptr<Records::ScenarioTaskSettings> scenarioTaskSettings_;
  IScenarioTasksStepHandler* currentStep_ = nullptr;
  int currentStepIndex_ = -1;
  std::function<void()> onComplete_;
  ScenarioController* controller_ = nullptr;
  std::function<void()> stopListening_;
};

class Scenario {
 public:
  explicit Scenario(std::shared_ptr<Records::ScenarioSettings> settings) { SetScenarioSettings(std::move(settings)); }
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  std::vector<std::unique_ptr<ScenarioTask>> Tasks;

  const std::shared_ptr<Records::ScenarioSettings>& ScenarioSettings() const { return scenarioSettings_; }
  // Builds the tasks: one per enabled task record, in order.
  void SetScenarioSettings(std::shared_ptr<Records::ScenarioSettings> settings);
  // Starts the first task and the parallel tasks free to start, then tells the notification
  // panel whether it stays hidden.
  void Init(ScenarioController& controller);
  void Clear();
  void OnCompleteEvent(std::function<void()> action) { onComplete_ = std::move(action); }
  // The controller running this scenario (none before Init).
  ScenarioController* Controller() const { return controller_; }

 private:
  void InitTask(ScenarioTask& task);
  void OnTaskCompleted(ScenarioTask& task);
  bool IsCompleteTask(const std::string& nameKey) const;

  std::shared_ptr<Records::ScenarioSettings> scenarioSettings_;
  int currentTaskIndex_ = 0;
  std::function<void()> onComplete_;
  ScenarioController* controller_ = nullptr;
};

class ScenarioController {
 public:
  enum class ScenarioEvent : std::int32_t {
    ShowHighlight = 0,
    ShowFinger = 1,
    ScenarioCompleted = 2,
    SetCompleteStep = 3,
    CoinsBarVisibility = 4,
    SummonBarVisibility = 5,
    TechButtonVisibility = 6,
    NextUnitButtonVisibility = 7,
    UnitCreateContainerVisibility = 8,
    EndTurnButtonVisibility = 9,
    UpdateStepVisibility = 10,
    UpdateNotificationViewVisibility = 11,
    HarvestQuickButtonVisibility = 12,
    TaskCompleted = 13,
    HideHighlightAndFinger = 14,
    SkipButtonVisibility = 15,
  };

  // `views` opens the tutorial's views; `corePlay` (may be none) gives the match state for
  // steps that wait for the planning phase and the animation channel for highlights.
  ScenarioController(View::IViews& views, ::Torvane::MatchClient::CorePlay* corePlay);
  ~ScenarioController();
  ScenarioController(const ScenarioController&) = delete;
  ScenarioController& operator=(const ScenarioController&) = delete;

  // Views during which the tutorial's own views stay hidden.
  const std::array<View::ViewType, 2> ListViewsForHidingTutorial{View::ViewType::Popup_MenuPopup,
                                                                 View::ViewType::Menu_SettingsScreen};
  bool IsViewBlockingTutorial(View::ViewType type) const;
  // Whether a view of ListViewsForHidingTutorial is open now.
  bool IsBlockingViewShown() const { return blockingOpen_ > 0; }

  ::Common::DataKeepers::Events<StepStatus, StepSettingsPtr> TaskStatusEvents;
  ::Common::DataKeepers::Events<ScenarioEvent, std::any> ScenarioEvents;
  Scenario* CurrentScenario = nullptr;

  // Shows the battle tutorial screen with the scenario, makes it current and starts it; its
  // completion fires ScenarioCompleted.
  void RunScenario(const std::shared_ptr<Scenario>& scenario);
  // Clears the running scenario and hides the tutorial's views (the match is left).
  void OnQuitGame();

  View::IViews& Views() const { return views_; }
  ::Torvane::MatchClient::CorePlay* Play() const { return corePlay_; }

 private:
  View::IViews& views_;
  ::Torvane::MatchClient::CorePlay* corePlay_;
  std::shared_ptr<Scenario> running_;
  int blockingOpen_ = 0;
  ::Common::DataKeepers::ListenerKey viewsKey_;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
