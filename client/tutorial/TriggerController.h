#pragma once
// The registry of the battle tutorial's active triggers. A running step registers its
// completion trigger and its deviant triggers with a callback each; the registry listens to the
// match (selections, unit and map events, the player's intents, views, HUD clicks, phases,
// coins, tokens and researched technologies), and for each event completes the registered
// triggers of the matching kind whose parameters and counter say so: their callbacks run, in
// registration order, and they leave the registry. It also answers whether a step's start
// conditions hold. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "match_client/Subscriptions.h"
#include "model/state/Tile.h"
#include "tutorial/ScenarioRecords.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::CommonsEntity::CoreGame {
class Unit;
class Building;
class City;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Intents::Items {
class CaptureIntent;
class ResourceGatheringIntent;
}  // namespace Torvane::CommonsEntity::Intents::Items

namespace Project::Scripts::Torvane::Core::CorePlay::Triggers {

namespace Game = ::Torvane::CommonsEntity::CoreGame;
namespace Intents = ::Torvane::CommonsEntity::Intents::Items;
using ::Common::Guid;
using Scenario::ScenarioStepStartConditions;

// One registration: the settings (shared with the asset), its callback and its counter.
class Trigger {
 public:
  std::function<void(const TriggerSettings&)> OnComplete;
  std::shared_ptr<TriggerSettings> Settings;
  Guid Id;
  std::int32_t CountTriggered = 0;

  // The counting rule: a matching event counts; complete once the count reaches Settings.Count.
  bool UpCountAndGetIsCountCallsCompleted(bool matched);

  // One form per kind of event; each counts a matching event and answers whether the trigger
  // is complete now.
  bool IsComplete(TriggerEnum kind);
  bool IsComplete(const Game::Unit& unit);
  bool IsComplete(const Game::Building& building);
  bool IsComplete(const Game::Tile& tile);
  bool IsComplete(const Game::City& city);
  bool IsComplete(const Intents::CaptureIntent& intent);
  bool IsComplete(const Intents::ResourceGatheringIntent& intent);
  bool IsComplete(ViewType view);
  bool IsComplete(const std::vector<Enums::TechnologyEnum>& technologies);
  bool IsComplete(std::int32_t value);
  // The state kinds, tested on the running match.
  bool IsComplete(const ::Torvane::MatchClient::CorePlay& play);

 private:
  bool TileMatches(const Game::Tile& tile) const;
  bool UnitMatches(const Game::Unit& unit) const;
  bool ValueMatches(std::int32_t value) const;
  // The unit form over candidates in order until one completes.
  template <class Units>
  bool AnyUnitCompletes(const Units& units);
};

class TriggerController {
 public:
  // `views` (may be none) gives the view openings and closings; `play` (may be none) the match.
  TriggerController(::Torvane::Core::View::IViews* views, ::Torvane::MatchClient::CorePlay* play);
  ~TriggerController() { OnQuitGame(); }
  TriggerController(const TriggerController&) = delete;
  TriggerController& operator=(const TriggerController&) = delete;

  Guid AddCompleteTrigger(std::shared_ptr<TriggerSettings> settings, std::function<void(const TriggerSettings&)> callback);
  std::vector<Guid> AddDeviantsTriggers(const std::vector<std::shared_ptr<TriggerSettings>>& settings,
                                        const std::function<void(const TriggerSettings&)>& callback);
  void RemoveTriggerById(const Guid& id);
  void RemoveTriggerByIds(const std::vector<Guid>& ids);
  // Whether a step's start conditions hold for the user player now; without a match only an
  // empty record holds.
  bool IsCompleteConditions(const ScenarioStepStartConditions& conditions) const;

  // Resets the registry (every kind empty) and listens to the match.
  void OnStartGame();
  // Stops listening; registered triggers stay until the next start.
  void OnQuitGame();

  // Completes the triggers of `kind` that `test` says are complete (each test may count): first
  // all are collected, then each callback runs and its trigger leaves the registry.
  void CheckTriggers(TriggerEnum kind, const std::function<bool(Trigger&)>& test);
  // Triggers registered under `kind`.
  int Count(TriggerEnum kind) const { return static_cast<int>(triggerActions_[static_cast<std::size_t>(kind)].size()); }
  int Subscribed() const { return subs_.Count(); }

 private:
  void OnState();

  ::Torvane::Core::View::IViews* views_;
  ::Torvane::MatchClient::CorePlay* play_;
  std::array<std::vector<std::shared_ptr<Trigger>>, kTriggerKinds> triggerActions_;
  ::Torvane::MatchClient::Subscriptions subs_;
};

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Triggers
