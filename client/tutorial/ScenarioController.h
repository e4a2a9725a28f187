#pragma once
// The battle tutorial's runner. `ScenarioController` holds the running scenario and the two
// channels everything else hears the tutorial through: `ScenarioEvents` (what to show, what the
// overlay asks for) and `TaskStatusEvents` (every status change of an attached step). A
// `Scenario` runs its tasks (some in sequence, some beside it); a `ScenarioTask` runs its steps
// one after another; a `DefaultTasksStepHandler` runs one step: it waits for the planning phase
// when asked, shows the step's action tips, tips or messages, opens its popup, hides HUD parts
// and shows its highlight; it starts only when its start conditions hold, ends when its
// completion trigger fires and rolls its task back when a deviant trigger does. The controller
// owns the trigger registry and the action blocker, and at match start builds one scenario per
// asset and runs the one of the journey level being played. Main thread only.
#include <any>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "tutorial/ScenarioActionBlocker.h"
#include "tutorial/ScenarioRecords.h"
#include "tutorial/TriggerController.h"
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
  // The triggers this step registered (deviant ones first).
  const std::vector<::Common::Guid>& TriggerIds() const { return triggerIds_; }

 private:
  void OnCompleteTrigger(const TriggerSettings& trigger);
  void OnDeviantTrigger(const TriggerSettings& trigger);
  void UnregisterTriggers();

  StepSettingsPtr settings_;
  std::vector<::Common::Guid> triggerIds_;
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

  // Where the game keeps the scenario assets, below its resources.
  static constexpr const char* settingsPath = "Tutorial/Battle/";
  // The assets of a match, in load order; set by the game (none: no tutorial).
  std::function<std::vector<std::shared_ptr<ScenarioSettings>>()> LoadAssets;
  // Whether a scenario's chapter and level are the journey's current ones; set by the game.
  std::function<bool(const std::string& chapterId, const std::string& levelId)> IsEqualsGame;
  // Every scenario built at this match's start.
  const std::vector<std::shared_ptr<Scenario>>& Scenarios() const { return scenarios_; }

  // Builds one scenario per asset, readies the blocker and the triggers and, once the match has
  // loaded, runs the journey level's scenario.
  void OnStartGame();
  // The first scenario of the current journey level, run; none: no tutorial.
  void FindAndRunScenario();
  // Shows the battle tutorial screen with the scenario, makes it current and starts it; its
  // completion fires ScenarioCompleted.
  void RunScenario(const std::shared_ptr<Scenario>& scenario);
  // Clears every scenario (so their triggers go) and hides the tutorial's views (the match is left).
  void OnQuitGame();

  Tr::TriggerController& Triggers() { return triggers_; }
  ScenarioActionBlocker& Blocker() { return blocker_; }

  View::IViews& Views() const { return views_; }
  ::Torvane::MatchClient::CorePlay* Play() const { return corePlay_; }

 private:
  View::IViews& views_;
  ::Torvane::MatchClient::CorePlay* corePlay_;
  std::shared_ptr<Scenario> running_;
  std::vector<std::shared_ptr<Scenario>> scenarios_;
  int blockingOpen_ = 0;
  ::Common::DataKeepers::ListenerKey viewsKey_;
  std::function<void()> stopLoading_;
  Tr::TriggerController triggers_;
  ScenarioActionBlocker blocker_{*this};
};

// The scenario assets of a folder: every ".json" file, by file name, read by field name. A
// file that cannot be read fails with its name in the message.
std::vector<std::shared_ptr<ScenarioSettings>> LoadScenarioAssets(const std::filesystem::path& folder);
// One asset from its JSON text.
std::shared_ptr<ScenarioSettings> ParseScenarioAsset(std::string_view json);

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
