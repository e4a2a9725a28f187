/*
 * Turns the scenario's visibility events into writes to the flags through a single listener.
 * Start, quit and destruction share one teardown, so a listener is never registered twice.
 */
#include "tutorial/UiComponentsVisibleController.h"

#include <stdexcept>

namespace Project::Scripts::Torvane::Core::CorePlay {

using Event = Scenario::ScenarioController::ScenarioEvent;

::Common::DataKeepers::BoolHolder* UiComponentsVisibleController::FlagOf(Event event) {
  switch (event) {
    case Event::TechButtonVisibility: return &TechButtonVisible;
    case Event::CoinsBarVisibility: return &CoinBarVisible;
    case Event::SummonBarVisibility: return &SummonBarVisible;
    case Event::NextUnitButtonVisibility: return &NextUnitVisible;
    case Event::UnitCreateContainerVisibility: return &UnitCreateContainerVisible;
    case Event::EndTurnButtonVisibility: return &EndTurnButtonVisible;
    case Event::HarvestQuickButtonVisibility: return &HarvestQuickButtonVisible;
    case Event::SkipButtonVisibility: return &SkipButtonVisible;
    // Null tells the listener to ignore an event, such as ScenarioCompleted, without reading its
    // payload.
    default: return nullptr;
  }
}

void UiComponentsVisibleController::OnStartGame() {
  Stop();
  const auto key = scenario_.ScenarioEvents.AddListener([this](const Event& e, const std::any& payload) {
    auto* flag = FlagOf(e);
    if (flag == nullptr) return;
    // The pointer form gives null on a type mismatch instead of throwing; an int 1 does not pass
    // as true.
    const auto* visible = std::any_cast<bool>(&payload);
    // A visibility event always carries whether the part is shown.
    if (visible == nullptr) throw std::logic_error("a HUD visibility event without a bool");
    flag->Set(*visible);
  });
  auto* s = &scenario_;
  // The destructor may run this, so the scenario controller must outlive this object.
  stopListening_ = [s, key] { s->ScenarioEvents.RemoveListener(key); };
}

void UiComponentsVisibleController::OnQuitGame() {
  Stop();
  for (auto* flag : {&TechButtonVisible, &SummonBarVisible, &CoinBarVisible, &NextUnitVisible, &UnitCreateContainerVisible,
                     &EndTurnButtonVisible, &HarvestQuickButtonVisible, &SkipButtonVisible}) {
    flag->Set(true);
  }
}

void UiComponentsVisibleController::Stop() {
  if (auto stop = std::move(stopListening_)) stop();
  // A moved-from std::function has an unspecified state; clearing it makes a repeated Stop do
  // nothing.
  stopListening_ = nullptr;
}

}  // namespace Project::Scripts::Torvane::Core::CorePlay
