#pragma once
// The battle tutorial of one CorePlay, as the game installs it: the scenario controller (with
// its trigger registry and action blocker), the HUD visibility flags and the in-match tips,
// started when a match starts and stopped when it is left. The blocker answers through the
// slot the match's services were given.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/Callback.h"
#include "tutorial/ScenarioController.h"
#include "tutorial/StepAnalytics.h"
#include "tutorial/TipsController.h"
#include "tutorial/UiComponentsVisibleController.h"

namespace Project::Scripts::Torvane::Core::CorePlay {

class BattleTutorial {
 public:
  // `assets`: the folder of the scenario assets; `isEqualsGame`: whether a chapter and level
  // are the journey's current ones.
  BattleTutorial(::Torvane::Core::View::IViews& views, ::Torvane::MatchClient::CorePlay& play, std::filesystem::path assets,
                 std::function<bool(const std::string&, const std::string&)> isEqualsGame,
                 Scenario::ScenarioActionBlockerSlot* slot);
  ~BattleTutorial();
  BattleTutorial(const BattleTutorial&) = delete;
  BattleTutorial& operator=(const BattleTutorial&) = delete;

  Scenario::ScenarioController Controller;
  UiComponentsVisibleController Visibility{Controller};
  ::Torvane::Core::CorePlay::TipsController Tips;
  // The completed steps' analytics events; the game gives them their sink.
  Scenario::StepAnalytics Analytics{Controller};

  // The battle tutorial of the running game, if installed (the HUD binds its flags to it).
  static BattleTutorial* Current();

 private:
  ::Torvane::MatchClient::CorePlay& play_;
  Scenario::ScenarioActionBlockerSlot* slot_;
  ::Common::DataKeepers::ListenerKey playingKey_;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay
