/*
 * Plays scripted scenarios in a match as three nested levels: a scenario starts tasks, a task
 * plays its steps one at a time, and a step shows its texts or highlight and waits for triggers.
 * When a Journey match finishes loading, the controller picks the scenario for its chapter and
 * level. Completion climbs back through callbacks, from step to task to scenario to controller.
 * They run synchronously, so one trigger can finish a step and start the next in a single call.
 * The levels share the controller's ScenarioEvents channel and detach from it when cleared.
 */
#include "tutorial/ScenarioController.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data_keepers/serialize/JsonSerialization.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CorePlay.h"
#include "model/state/game/GameState.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/state/Tile.h"

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

using ::Torvane::MatchClient::AnimationsEventType;
using ::Torvane::MatchClient::CorePlayState;
using View::ViewLayer;
using View::ViewModel;
using View::ViewType;
using Event = ScenarioController::ScenarioEvent;

// ---- step ----

DefaultTasksStepHandler::DefaultTasksStepHandler(StepSettingsPtr settings) : settings_(std::move(settings)) {}

// A roll-back initialises the same step again, so Clear first drops the listeners and triggers of
// its previous run. The status listener is added before StartStep so that the first Wait or
// Started is reported too.
void DefaultTasksStepHandler::InitStep(ScenarioController& controller) {
  Clear();
  controller_ = &controller;
  if (auto status = status_) {
    const auto key = status->AddListener([this](StatusHolder&, const StepStatus& value, const StepStatus&) {
      controller_->TaskStatusEvents.Fire(value, settings_);
    });
    detach_.push_back([status, key] { status->RemoveListener(key); });
  }
  if (auto* play = controller.Play()) {
    const auto key = play->State.AddListener([this](auto&, const CorePlayState& state, const CorePlayState&) {
      // Only a step left in Wait is retried. Without that test a step already started would
      // register its triggers and show its views again at each planning phase.
      if (state == CorePlayState::PlaningPhase && status_ != nullptr && status_->Get() == StepStatus::Wait) StartStep();
    });
    detach_.push_back([play, key] { play->State.RemoveListener(key); });
  }
  StartStep();
}

void DefaultTasksStepHandler::StartStep() {
  if (controller_ == nullptr) return;
  const auto& s = *settings_;
  if (s.IsWaitPlanning) {
    auto* play = controller_->Play();
    if (play == nullptr || play->State.Get() != CorePlayState::PlaningPhase) {
      if (status_) status_->Set(StepStatus::Wait);
      return;
    }
  }
  auto& triggers = controller_->Triggers();
  if (!s.IsStartConditionEnable || triggers.IsCompleteConditions(s.StartConditions)) {
    if (status_) status_->Set(StepStatus::Started);
    UnregisterTriggers();
    const auto complete = triggers.AddCompleteTrigger(s.CompleteTriggers, [this](const TriggerSettings& t) { OnCompleteTrigger(t); });
    if (s.EnableDeviantTriggers) {
      triggerIds_ = triggers.AddDeviantsTriggers(s.DeviantSettings.DeviantTriggers,
                                                 [this](const TriggerSettings& t) { OnDeviantTrigger(t); });
    }
    // Appended last because the deviant triggers' ids are assigned over the whole list. Stored
    // earlier, the completing trigger's id would be lost and the trigger could not be removed.
    triggerIds_.push_back(complete);
    // Under the menu popup or the settings screen the step is shown once that view closes.
    if (!controller_->IsBlockingViewShown()) UpdateStep();
    return;
  }
  // The start conditions are unmet: IsCompleteTask wins when both flags are set and ends the whole
  // task, while IsSkipStep completes just this step and lets the task go on to the next.
  if (s.StartConditions.IsCompleteTask) {
    if (auto all = onCompleteAllStep_) all();
  } else if (s.StartConditions.IsSkipStep) {
    CompleteStep();
  }
  // Else the step stays as it is, shows nothing and waits for nothing.
}

namespace {
// A fired trigger's own message, when it has one.
void ShowTriggerMessage(View::IViews& views, const TriggerSettings& trigger) {
  if (!trigger.IsMessageComplete) return;
  views.Show(ViewType::Tutor_TutorialBattleDeviantMessageView, ViewModel(std::make_shared<Message>(trigger.MessageComplete)),
             ViewLayer::Tutorial);
}
}  // namespace

void DefaultTasksStepHandler::OnCompleteTrigger(const TriggerSettings& trigger) {
  if (controller_ == nullptr) return;
  // Shown before CompleteStep, because completing may start the next step within the same call,
  // and that step's views would otherwise come first.
  ShowTriggerMessage(controller_->Views(), trigger);
  CompleteStep();
}

void DefaultTasksStepHandler::OnDeviantTrigger(const TriggerSettings& trigger) {
  if (controller_ == nullptr) return;
  ShowTriggerMessage(controller_->Views(), trigger);
  const auto& s = *settings_;
  if (s.EnableDeviantTriggers && s.DeviantSettings.IsFreeAction) {
    // The local copy keeps the callback alive while it runs: rolling back to this very step makes
    // the task install a new callback before this call returns.
    if (auto back = onRollBack_) back(s.DeviantSettings.RollToStep);
  }
}

void DefaultTasksStepHandler::UnregisterTriggers() {
  if (controller_ != nullptr && !triggerIds_.empty()) controller_->Triggers().RemoveTriggerByIds(triggerIds_);
  triggerIds_.clear();
}

void DefaultTasksStepHandler::UpdateStep() {
  if (controller_ == nullptr) return;
  const auto& s = *settings_;
  auto& views = controller_->Views();
  // At most one text view is shown, chosen in this order. A flag with an empty text falls through:
  // ShowActionTip with no ActionTip still lets the tip show, while an action tip and a message
  // both filled in give the action tip alone.
  if (s.ShowActionTip && !s.ActionTip.empty()) {
    views.Show(ViewType::Tutor_TutorialBattleActionTipView, ViewModel(settings_), ViewLayer::Tutorial);
  } else if (s.ShowTip && !s.Tip.empty()) {
    views.Show(ViewType::Tutor_TutorialBattleTipView, ViewModel(settings_), ViewLayer::Tutorial);
  } else if (s.ShowMessage && !s.Message.empty()) {
    views.Show(ViewType::Tutor_TutorialBattleMessageView, ViewModel(settings_), ViewLayer::Tutorial);
  }
  if (s.IsCameraFocus) {
    if (auto* play = controller_->Play(); play != nullptr && play->CameraCinematic) {
      play->CameraCinematic->MoveToTile(::Torvane::CommonsEntity::CoreGame::Tile(s.TileCameraFocus.Position.x, s.TileCameraFocus.Position.y));
    }
  }
  if (s.IsShowPopup) views.Show(static_cast<ViewType>(s.PopupViewId), ViewModel(settings_), ViewLayer::Popups);
  if (s.IsGameUIVisibility) {
    const auto& h = s.GameUIVisibility;
    // The settings name the parts to hide but the events carry visibility, so each flag is
    // inverted on sending: CoinsBar true sends CoinsBarVisibility with false. All the listed parts
    // are sent, so one left unset is reported as visible.
    const std::pair<Event, bool> parts[] = {
        {Event::CoinsBarVisibility, h.CoinsBar},
        {Event::SummonBarVisibility, h.SummonBar},
        {Event::TechButtonVisibility, h.TechButton},
        {Event::NextUnitButtonVisibility, h.NextUnitButton},
        {Event::UnitCreateContainerVisibility, h.UnitCreateContainer},
        {Event::EndTurnButtonVisibility, h.EndTurnButton},
        {Event::HarvestQuickButtonVisibility, h.HarvestQuickButton},
        {Event::SkipButtonVisibility, h.SkipButton},
    };
    for (const auto& [event, hidden] : parts) controller_->ScenarioEvents.Fire(event, std::any(!hidden));
  }
  ShowHighLight();
}

void DefaultTasksStepHandler::ShowHighLight() {
  if (controller_ == nullptr || !settings_->IsHighlight) return;
  const auto& h = settings_->Highlight;
  if (h.Tile.Show) {
    if (h.HintFinger.Show) controller_->ScenarioEvents.Fire(Event::ShowFinger, std::any(settings_));
    auto* play = controller_->Play();
    if (play != nullptr && play->AnimationController) {
      play->AnimationController->AnimationEvent.Fire(
          AnimationsEventType::HighlightTileNotDetectHide,
          std::any(::Torvane::CommonsEntity::CoreGame::Tile(h.Tile.Position.x, h.Tile.Position.y)));
    }
  }
  if (h.Tile.Show && h.BlockOtherActions) {
    controller_->Blocker().HighlightTile = ::Torvane::CommonsEntity::CoreGame::Tile(h.Tile.Position.x, h.Tile.Position.y);
  }
  if (h.UI.Show) {
    if (h.HintFinger.Show) controller_->ScenarioEvents.Fire(Event::ShowFinger, std::any(settings_));
    if (h.BlockOtherActions) {
      controller_->Blocker().HighlightUI = h.UI.TargetUIObject;
      // The map is shut while a HUD object is awaited, so the player could not let go of what
      // an earlier step had them select, and a selection hides HUD parts (the phase button, the
      // footer's research button): it is let go here, on the next main-thread pass (the step
      // may start inside a selection's own notification).
      if (auto* play = controller_->Play(); play != nullptr && play->Selection) {
        auto letGo = [play] {
          if (play->Selection) play->Selection->DeSelectAll();
        };
        if (play->Services().Main != nullptr) {
          play->Services().Main->RunNextTime(letGo);
        } else {
          letGo();
        }
      }
    }
  }
}

void DefaultTasksStepHandler::CompleteStep() {
  // The status changes while its listener is still attached, so Completed is reported. The
  // triggers go before the callback, which may start the next step, so a late trigger cannot
  // complete this step twice.
  if (status_) status_->Set(StepStatus::Completed);
  UnregisterTriggers();
  if (auto done = onComplete_) done();
}

void DefaultTasksStepHandler::Clear() {
  UnregisterTriggers();
  // The list is moved out first, so a call that comes back here while listeners are being removed
  // finds it empty. The status is left as it was.
  auto detach = std::move(detach_);
  detach_.clear();
  for (auto& d : detach) d();
}

// ---- task ----

void ScenarioTask::SetScenarioTaskSettings(std::shared_ptr<Records::ScenarioTaskSettings> settings) {
  // Must precede Steps.clear: currentStep_ points into Steps, and Clear calls the step through it.
  Clear();
  scenarioTaskSettings_ = std::move(settings);
  Steps.clear();
  currentStep_ = nullptr;
  currentStepIndex_ = -1;
  if (!scenarioTaskSettings_) return;
  for (const auto& step : scenarioTaskSettings_->Steps) {
    if (step && step->IsEnable) Steps.push_back(std::make_unique<DefaultTasksStepHandler>(step));
  }
}

void ScenarioTask::Init(ScenarioController& controller) {
  Clear();
  controller_ = &controller;
  const auto key = controller.ScenarioEvents.AddListener([this](const ScenarioController::ScenarioEvent& event, const std::any&) {
    switch (event) {
      case Event::ShowHighlight:
        if (currentStep_ != nullptr) currentStep_->ShowHighLight();
        break;
      case Event::SetCompleteStep:
        NextStep();
        break;
      case Event::UpdateStepVisibility:
        if (currentStep_ != nullptr) currentStep_->UpdateStep();
        break;
      default:
        break;
    }
  });
  auto* c = &controller;
  stopListening_ = [c, key] { c->ScenarioEvents.RemoveListener(key); };
  currentStepIndex_ = 0;
  InitStep();
}

void ScenarioTask::InitStep() {
  if (currentStepIndex_ < static_cast<int>(Steps.size())) {
    StartStep(*Steps[static_cast<std::size_t>(currentStepIndex_)]);
    return;
  }
  // Past the last step, or at once when there are none, the task stops listening before it reports
  // its end, so events fired by the tasks that follow no longer reach it.
  Clear();
  if (auto done = onComplete_) done();
}

void ScenarioTask::StartStep(IScenarioTasksStepHandler& handler) {
  currentStep_ = &handler;
  handler.OnCompleteEvent([this, &handler] {
    if (controller_ != nullptr) {
      // Fired before the next step starts, because the blocker clears its target on this event.
      // Fired later, it would wipe the target that the next step's highlight had just set.
      controller_->ScenarioEvents.Fire(Event::TaskCompleted, std::any(TaskInfoParams{scenarioTaskSettings_, handler.Settings()}));
    }
    handler.Clear();
    ++currentStepIndex_;
    InitStep();
  });
  handler.OnCompleteAllStepEvent([this] { CompleteTask(); });
  handler.OnRollBackEvent([this](const std::string& nameKey) { OnRollBack(nameKey); });
  // Called after the callbacks are in place, since a step may end inside it. If the conditions of
  // steps 0 and 1 skip them, the index has gone from 0 to 2 before step 0's call returns.
  handler.InitStep(*controller_);
}

// Moves on without firing TaskCompleted or setting the step's status to Completed, unlike a step
// ended by its trigger.
void ScenarioTask::NextStep() {
  if (!IsRun()) return;
  // The step left behind is detached first, so it reports nothing more.
  if (currentStep_ != nullptr) currentStep_->Clear();
  ++currentStepIndex_;
  InitStep();
}

// Each step is detached before its status is set, so its own listener does not pass these
// Completed values on as TaskStatusEvents. The index ends past the last step, where a normal run
// ends too.
void ScenarioTask::CompleteTask() {
  for (auto& step : Steps) {
    step->Clear();
    if (step->Status()) step->Status()->Set(StepStatus::Completed);
  }
  Clear();
  currentStepIndex_ = static_cast<int>(Steps.size());
  if (auto done = onComplete_) done();
}

void ScenarioTask::OnRollBack(const std::string& nameKey) {
  const auto it = std::find_if(Steps.begin(), Steps.end(), [&](const auto& s) { return s->Settings()->NameKey == nameKey; });
  if (it == Steps.end()) return;
  // Rolling back from step 2 of four to step 0 sets steps 1 to 3 to Non, each detached first so
  // that its listener does not report it, and then starts step 0 again.
  for (auto later = it + 1; later != Steps.end(); ++later) {
    (*later)->Clear();
    if ((*later)->Status()) (*later)->Status()->Set(StepStatus::Non);
  }
  (*it)->Clear();
  currentStepIndex_ = static_cast<int>(it - Steps.begin());
  StartStep(**it);
}

void ScenarioTask::Clear() {
  if (auto stop = std::move(stopListening_)) stop();
  stopListening_ = nullptr;
  if (currentStep_ != nullptr) currentStep_->Clear();
}

// ---- scenario ----

void Scenario::SetScenarioSettings(std::shared_ptr<Records::ScenarioSettings> settings) {
  Clear();
  scenarioSettings_ = std::move(settings);
  Tasks.clear();
  if (!scenarioSettings_) return;
  for (const auto& task : scenarioSettings_->Tasks) {
    if (task && task->IsEnable) Tasks.push_back(std::make_unique<ScenarioTask>(task));
  }
}

void Scenario::Init(ScenarioController& controller) {
  controller_ = &controller;
  currentTaskIndex_ = 0;
  for (std::size_t i = 0; i < Tasks.size(); ++i) {
    auto& task = *Tasks[i];
    // A task already started or ended by an earlier one's completion is left alone.
    if (task.IsRun() || task.IsComplete()) continue;
    const auto& s = *task.ScenarioTaskSettings();
    // The first task starts regardless of its flags. Another starts here only if it ignores the
    // sequence and its dependency, if any, is met. With A and C in sequence and B ignoring it, A
    // and B start now and C waits for A.
    if (i == 0 || (s.IgnoreSequence && (!s.IsDependedTask || IsCompleteTask(s.DependedTaskNameKey)))) InitTask(task);
  }
  controller.ScenarioEvents.Fire(Event::UpdateNotificationViewVisibility,
                                 std::any(scenarioSettings_ != nullptr && scenarioSettings_->IsHideNotificationView));
}

void Scenario::InitTask(ScenarioTask& task) {
  // Set before Init, which may complete the task within the call when it has no enabled steps or
  // all of them are skipped.
  task.OnCompleteEvent([this, &task] { OnTaskCompleted(task); });
  task.Init(*controller_);
}

void Scenario::OnTaskCompleted(ScenarioTask& task) {
  const auto& done = *task.ScenarioTaskSettings();
  for (auto& t : Tasks) {
    const auto& s = *t->ScenarioTaskSettings();
    if (s.IgnoreSequence && !t->IsComplete() && !t->IsRun() && s.DependedTaskNameKey == done.NameKey) InitTask(*t);
  }
  if (!done.IgnoreSequence) {
    for (int i = currentTaskIndex_ + 1; i < static_cast<int>(Tasks.size()); ++i) {
      if (Tasks[static_cast<std::size_t>(i)]->ScenarioTaskSettings()->IgnoreSequence) continue;
      // Stored before InitTask, because the task may finish inside it and the nested call must
      // search from the new position. With A, an out-of-sequence B and C, the end of A passes over
      // index 1 and stores 2.
      currentTaskIndex_ = i;
      InitTask(*Tasks[static_cast<std::size_t>(i)]);
      return;
    }
  }
  if (std::all_of(Tasks.begin(), Tasks.end(), [](const auto& t) { return t->IsComplete(); })) {
    if (auto complete = onComplete_) complete();
  }
}

bool Scenario::IsCompleteTask(const std::string& nameKey) const {
  return std::any_of(Tasks.begin(), Tasks.end(),
                     [&](const auto& t) { return t->ScenarioTaskSettings()->NameKey == nameKey && t->IsComplete(); });
}

void Scenario::Clear() {
  for (auto& t : Tasks) t->Clear();
}

// ---- controller ----

ScenarioController::ScenarioController(View::IViews& views, ::Torvane::MatchClient::CorePlay* corePlay)
    : views_(views), corePlay_(corePlay), triggers_(&views, corePlay) {
  // Counts open blocking views, as several may overlap: two opened and one closed leave 1. The
  // guard keeps a close whose opening came before this listener from taking the count below zero.
  viewsKey_ = views_.Events.AddListener([this](const View::ViewsEventType& event, const ViewType& type) {
    if (!IsViewBlockingTutorial(type)) return;
    if (event == View::ViewsEventType::OpenView) ++blockingOpen_;
    if (event == View::ViewsEventType::CloseView && blockingOpen_ > 0) --blockingOpen_;
  });
}

ScenarioController::~ScenarioController() {
  views_.Events.RemoveListener(viewsKey_);
  if (auto stop = std::move(stopLoading_)) stop();
  for (auto& s : scenarios_) s->Clear();
  if (running_) running_->Clear();
}

void ScenarioController::OnStartGame() {
  // The scenarios are built anew from the assets at each start, so no progress carries over from
  // the last match.
  scenarios_.clear();
  running_.reset();
  CurrentScenario = nullptr;
  if (LoadAssets) {
    for (auto& asset : LoadAssets()) {
      if (asset) scenarios_.push_back(std::make_shared<Scenario>(asset));
    }
  }
  blocker_.OnStartGame();
  triggers_.OnStartGame();
  if (auto stop = std::move(stopLoading_)) stop();
  stopLoading_ = nullptr;
  if (corePlay_ == nullptr) return;
  auto* play = corePlay_;
  const auto key = play->Loading.AddListener([this](auto&, const bool& loading, const bool& was) {
    if (loading || !was || corePlay_->GameState == nullptr || corePlay_->GameState->GameInfo == nullptr) return;
    if (corePlay_->GameState->GameInfo->TypeGame != ::Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Journey) return;
    FindAndRunScenario();
  });
  stopLoading_ = [play, key] { play->Loading.RemoveListener(key); };
}

void ScenarioController::FindAndRunScenario() {
  // running_ stays set after the scenario has ended, until the match is left or started anew, so a
  // later end of loading does not play it again.
  if (running_ || !IsEqualsGame) return;
  for (const auto& scenario : scenarios_) {
    const auto& belongs = scenario->ScenarioSettings()->BelongingParameters;
    if (IsEqualsGame(belongs.ChapterId, belongs.LevelId)) {
      RunScenario(scenario);
      return;
    }
  }
}

bool ScenarioController::IsViewBlockingTutorial(ViewType type) const {
  return std::find(ListViewsForHidingTutorial.begin(), ListViewsForHidingTutorial.end(), type) !=
         ListViewsForHidingTutorial.end();
}

void ScenarioController::RunScenario(const std::shared_ptr<Scenario>& scenario) {
  if (!scenario) return;
  // The screen is shown and CurrentScenario set before Init, because Init already starts the first
  // steps, and whatever listens to their events then finds both in place.
  views_.Show(ViewType::Tutor_TutorialBattleScreen, ViewModel(scenario), ViewLayer::Tutorial);
  CurrentScenario = scenario.get();
  running_ = scenario;
  scenario->Init(*this);
  // Set after Init: a scenario that ends while it starts does not report its completion.
  scenario->OnCompleteEvent([this] { ScenarioEvents.Fire(ScenarioEvent::ScenarioCompleted, std::any()); });
}

void ScenarioController::OnQuitGame() {
  blocker_.OnQuitGame();
  if (auto stop = std::move(stopLoading_)) stop();
  stopLoading_ = nullptr;
  // The steps remove their own triggers by id here, before the trigger registry itself is stopped.
  for (auto& scenario : scenarios_) scenario->Clear();
  if (running_) running_->Clear();
  triggers_.OnQuitGame();
  running_.reset();
  CurrentScenario = nullptr;
  for (auto type : {ViewType::Tutor_TutorialBattleScreen, ViewType::Tutor_TutorialMessageScreen, ViewType::Tutor_TutorialBattleTipView,
                    ViewType::Tutor_TutorialBattleActionTipView, ViewType::Tutor_TutorialBattleDeviantMessageView}) {
    views_.Hide(type);
  }
}

std::shared_ptr<ScenarioSettings> ParseScenarioAsset(std::string_view json) {
  auto asset = ::Torvane::Utils::Serializable::JsonSerialization::Deserialization<std::shared_ptr<ScenarioSettings>>(json);
  if (!asset) throw std::runtime_error("an empty scenario asset");
  return asset;
}

std::vector<std::shared_ptr<ScenarioSettings>> LoadScenarioAssets(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error code makes a missing folder an empty range, so no assets are loaded and nothing is
  // thrown.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified and the controller takes the first matching scenario, so
  // sorting makes that choice repeatable. The order is by text: 10.json comes before 2.json.
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<ScenarioSettings>> assets;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
      assets.push_back(ParseScenarioAsset(text.str()));
    } catch (const std::exception& e) {
      // One unreadable asset fails the whole load. The file name is added here because the parser
      // is given the text alone.
      throw std::runtime_error("the scenario asset " + file.filename().string() + " cannot be read: " + e.what());
    }
  }
  return assets;
}

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
