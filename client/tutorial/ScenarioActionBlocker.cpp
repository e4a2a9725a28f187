/*
 * Answers whether a tile tap or a HUD button must wait, from the two target fields that a step's
 * highlight fills in. The TaskCompleted listener added at match start empties them, so a finished
 * step does not keep blocking during the next. Starting twice leaves one listener, since the
 * earlier one is dropped first.
 */
#include "tutorial/ScenarioActionBlocker.h"

#include "tutorial/ScenarioController.h"

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

bool ScenarioActionBlocker::IsBlockTileByTutorial(const Tile& tile) const {
  if (IsWaitUiObject()) return true;
  // IsExpectedTile is true for a mismatch: with (3, 4) awaited, (3, 5) is blocked and (3, 4)
  // passes.
  return IsWaitTile() && IsExpectedTile(tile);
}

bool ScenarioActionBlocker::IsBlockedByTutorial(const std::string& buttonName) const {
  if (IsWaitTile()) return true;
  if (!IsWaitUiObject()) return false;
  return buttonName != HighlightUI;
}

void ScenarioActionBlocker::CheckEqualsTileActionForTutor(const Tile& tile) {
  if (!IsBlockTileByTutorial(tile) && IsWaitTile()) {
    controller_.ScenarioEvents.Fire(ScenarioController::ScenarioEvent::HideHighlightAndFinger, std::any());
  }
}

void ScenarioActionBlocker::Clear() {
  HighlightUI.clear();
  HighlightTile = Tile::None;
}

void ScenarioActionBlocker::OnStartGame() {
  OnQuitGame();
  const auto key = controller_.ScenarioEvents.AddListener([this](const ScenarioController::ScenarioEvent& e, const std::any&) {
    if (e == ScenarioController::ScenarioEvent::TaskCompleted) Clear();
  });
  auto* c = &controller_;
  stopListening_ = [c, key] { c->ScenarioEvents.RemoveListener(key); };
  Clear();
}

void ScenarioActionBlocker::OnQuitGame() {
  if (auto stop = std::move(stopListening_)) stop();
  stopListening_ = nullptr;
}

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
