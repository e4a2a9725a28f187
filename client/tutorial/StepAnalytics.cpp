/*
 * Listens on the controller's event channel, turns TaskCompleted payloads into named events and
 * hands them to whatever sink is set at that moment.
 */
#include "tutorial/StepAnalytics.h"

#include <algorithm>

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

std::optional<StepAnalyticsEvent> StepCompletedEvent(const TaskInfoParams& info) {
  if (!info.TaskSettings || !info.StepSettings || info.TaskSettings->IgnoreSequence) return std::nullopt;
  std::string name = "BT_";
  for (const char c : info.TaskSettings->DevDescription) {
    // "Task 2: Move" gives "BT_Task_2_Move"; two blanks in a row give two underscores.
    if (c == ':') continue;
    name.push_back(c == ' ' ? '_' : c);
  }
  return StepAnalyticsEvent{std::move(name), info.StepSettings->DevDescription};
}

StepAnalytics::StepAnalytics(ScenarioController& controller) : controller_(controller) {
  key_ = controller_.ScenarioEvents.AddListener([this](const ScenarioController::ScenarioEvent& e, const std::any& payload) {
    if (e != ScenarioController::ScenarioEvent::TaskCompleted || !Send) return;
    // The pointer form yields null for a payload of another type, where the reference form would
    // throw.
    const auto* info = std::any_cast<TaskInfoParams>(&payload);
    if (info == nullptr) return;
    if (const auto event = StepCompletedEvent(*info)) Send(*event);
  });
}

// The listener captures this, so it must go first; the controller must outlive this object.
StepAnalytics::~StepAnalytics() { controller_.ScenarioEvents.RemoveListener(key_); }

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
