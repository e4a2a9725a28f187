#pragma once
// What the running tutorial step waits for: one highlighted map tile or one highlighted HUD
// object, set by a step whose highlight blocks other actions. The HUD buttons, the map's tap
// selection, the rails bar, some popups and the user-interaction layer ask it before acting; a
// blocked action is not performed. Cleared at every match start and whenever a step completes
// normally (TaskCompleted). Main thread only.
#include <functional>
#include <string>

#include "match_client/MatchServices.h"
#include "model/state/Tile.h"

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

class ScenarioController;

class ScenarioActionBlocker final : public ::Torvane::MatchClient::IScenarioActionBlocker {
 public:
  using Tile = ::Torvane::CommonsEntity::CoreGame::Tile;
  explicit ScenarioActionBlocker(ScenarioController& controller) : controller_(controller) {}
  ~ScenarioActionBlocker() override { OnQuitGame(); }

  Tile HighlightTile = Tile::None;
  std::string HighlightUI;

  bool IsWaitTile() const { return HighlightTile != Tile::None; }
  bool IsWaitUiObject() const { return !HighlightUI.empty(); }
  // True when `tile` is not the awaited one.
  bool IsExpectedTile(const Tile& tile) const { return tile != HighlightTile; }
  // Awaiting a HUD object: every tile; awaiting a tile: every other tile; else none.
  bool IsBlockTileByTutorial(const Tile& tile) const override;
  // Awaiting a tile: every button; awaiting a HUD object: every button but the one so named.
  bool IsBlockedByTutorial(const std::string& buttonName) const override;
  // A tap on the awaited tile: the highlight and the finger go (HideHighlightAndFinger).
  void CheckEqualsTileActionForTutor(const Tile& tile);
  void Clear();

  // Listens to the scenario's events (a completed step clears the target) and clears.
  void OnStartGame();
  void OnQuitGame();

 private:
  ScenarioController& controller_;
  std::function<void()> stopListening_;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {

// The match's services are fixed before the tutorial exists: this stands in the services and
// answers for the blocker once one is set (nothing blocked until then).
class ScenarioActionBlockerSlot final : public ::Torvane::MatchClient::IScenarioActionBlocker {
 public:
  const ScenarioActionBlocker* Target = nullptr;
  bool IsBlockTileByTutorial(const ::Torvane::CommonsEntity::CoreGame::Tile& tile) const override {
    return Target != nullptr && Target->IsBlockTileByTutorial(tile);
  }
  bool IsBlockedByTutorial(const std::string& buttonName) const override {
    return Target != nullptr && Target->IsBlockedByTutorial(buttonName);
  }
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Scenario
