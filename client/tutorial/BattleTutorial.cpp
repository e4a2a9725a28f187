/*
 * Ties the tutorial's controller, flags and tips to one match by listening to its Playing value.
 * Construction gives the controller its asset loader and level check before the listener is added,
 * so a match start finds both set. Current returns the instance built last, or null once that one
 * is gone.
 */
#include "tutorial/BattleTutorial.h"

#include "match_client/CorePlay.h"

namespace Project::Scripts::Torvane::Core::CorePlay {

namespace {
BattleTutorial* current = nullptr;
}

BattleTutorial* BattleTutorial::Current() { return current; }

BattleTutorial::BattleTutorial(::Torvane::Core::View::IViews& views, ::Torvane::MatchClient::CorePlay& play,
                               std::filesystem::path assets, std::function<bool(const std::string&, const std::string&)> isEqualsGame,
                               Scenario::ScenarioActionBlockerSlot* slot)
    : Controller(views, &play), play_(play), slot_(slot) {
  Controller.LoadAssets = [assets = std::move(assets)] { return Scenario::LoadScenarioAssets(assets); };
  Controller.IsEqualsGame = std::move(isEqualsGame);
  if (slot_ != nullptr) slot_->Target = &Controller.Blocker();
  // The match's start and end drive the tutorial: started in the order controller (with its
  // triggers), flags, tips; stopped the same way.
  playingKey_ = play_.Playing.AddListener([this](auto&, const bool& playing, const bool&) {
    if (playing) {
      Controller.OnStartGame();
      Visibility.OnStartGame();
      Tips.OnStartGame();
    } else {
      Controller.OnQuitGame();
      Visibility.OnQuitGame();
      Tips.OnQuitGame();
    }
  });
  current = this;
}

BattleTutorial::~BattleTutorial() {
  // An older instance destroyed after a newer one was built must leave the newer one's
  // registration in place.
  if (current == this) current = nullptr;
  play_.Playing.RemoveListener(playingKey_);
  if (slot_ != nullptr) slot_->Target = nullptr;
}

}  // namespace Project::Scripts::Torvane::Core::CorePlay
