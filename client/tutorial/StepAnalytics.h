#pragma once
// The analytics of the battle tutorial: each step of a task in the sequence that completes
// normally (by its trigger, or skipped by its start conditions) is one event, named after its
// task ("BT_" and the task's development description, blanks as "_", no ":") with the step's
// description as "task_name". Steps of the tasks beside the sequence send nothing.
#include <functional>
#include <optional>
#include <string>

#include "data_keepers/Callback.h"
#include "tutorial/ScenarioController.h"

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

struct StepAnalyticsEvent {
  std::string Name;
  std::string TaskName;  // the "task_name" parameter
  bool operator==(const StepAnalyticsEvent&) const = default;
};

// The event of a completed step; none for a task beside the sequence (or no records).
std::optional<StepAnalyticsEvent> StepCompletedEvent(const TaskInfoParams& info);

// Sends the event of every step the controller reports completed, while it lives.
class StepAnalytics {
 public:
  using Sink = std::function<void(const StepAnalyticsEvent&)>;
  explicit StepAnalytics(ScenarioController& controller);
  ~StepAnalytics();
  StepAnalytics(const StepAnalytics&) = delete;
  StepAnalytics& operator=(const StepAnalytics&) = delete;

  // Where the events go (the game's analytics); empty: they are dropped.
  Sink Send;

 private:
  ScenarioController& controller_;
  ::Common::DataKeepers::ListenerKey key_;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
