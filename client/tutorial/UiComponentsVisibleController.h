#pragma once
// Eight observable flags saying whether eight HUD parts are shown; tutorial steps switch them
// through the scenario's visibility events and the HUD views bind to them. All set (visible)
// when no tutorial runs and again when the match is left. Main thread only.
#include <functional>

#include "data_keepers/BoolHolder.h"
#include "tutorial/ScenarioController.h"

namespace Project::Scripts::Torvane::Core::CorePlay {

class UiComponentsVisibleController {
 public:
  explicit UiComponentsVisibleController(Scenario::ScenarioController& scenario) : scenario_(scenario) {}
  ~UiComponentsVisibleController() { Stop(); }
  UiComponentsVisibleController(const UiComponentsVisibleController&) = delete;
  UiComponentsVisibleController& operator=(const UiComponentsVisibleController&) = delete;

  ::Common::DataKeepers::BoolHolder TechButtonVisible{true};
  ::Common::DataKeepers::BoolHolder CoinBarVisible{true};
  ::Common::DataKeepers::BoolHolder SummonBarVisible{true};
  ::Common::DataKeepers::BoolHolder NextUnitVisible{true};
  ::Common::DataKeepers::BoolHolder UnitCreateContainerVisible{true};
  ::Common::DataKeepers::BoolHolder EndTurnButtonVisible{true};
  ::Common::DataKeepers::BoolHolder HarvestQuickButtonVisible{true};
  ::Common::DataKeepers::BoolHolder SkipButtonVisible{true};

  // Listens to the scenario's events.
  void OnStartGame();
  // Stops listening and shows every part again.
  void OnQuitGame();
  // The flag a visibility event sets; none for other events.
  ::Common::DataKeepers::BoolHolder* FlagOf(Scenario::ScenarioController::ScenarioEvent event);

 private:
  void Stop();
  Scenario::ScenarioController& scenario_;
  std::function<void()> stopListening_;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay
