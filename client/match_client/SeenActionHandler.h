#pragma once
// Applies the user's seen-tiles event to the client's copy: the map cells now seen, the fog over
// tiles gone out of sight, the user's visible and explored territories, the other players' owned
// territories, the enemy cities and units in sight, the dead units and the killed-units
// statistics; then hands the authority's copy of the user's own record to the player syncer (at
// once in the move phase, and again when the move playback has ended). Every change is announced
// on the map and unit channels. Owned by the dispatcher. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "match_client/PhaseEventManager.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {
class CaptureCityPhaseEvent;
class SeenTilesContentsPhaseEvent;
}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
namespace Torvane::CommonsEntity::CoreGame {
class City;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::MatchClient {

class CorePlay;

class SeenActionHandler {
 public:
  using Event = CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent;
  using TileSet = CommonsEntity::CoreGame::TileSet;

  explicit SeenActionHandler(CorePlay& corePlay) : corePlay_(corePlay) {}

  // Once per process: listens to the end of each move playback for the deferred sync.
  void Init();
  // At each match start: forgets the reference set of visible tiles.
  void OnStartGame();
  // Another player's event changes nothing. A city or unit of a player the client copy lacks
  // fails with std::out_of_range.
  void Handle(const std::shared_ptr<Event>& event, const PhaseEventList& phaseEvents);
  void OnFinishedUIStateChange(CommonsEntity::CoreGame::PhaseBattleEnum phase);

  // The user's visible tiles at the turn's first event, and that turn.
  const std::pair<std::int32_t, TileSet>& VisibleTilesByTurn() const { return visibleTilesByTurn_; }
  // The event still waiting for the sync after the move playback (null when none).
  const std::shared_ptr<Event>& PendingEvent() const { return phaseEvent_; }
  // The repairs of the last sync of the user's record.
  const std::vector<std::string>& LastSyncLines() const { return lastSync_; }

 private:
  void SyncUserPlayer(const CommonsEntity::CoreGame::Player& server);
  void UpdateCellMap(const Event& event);
  void HideElementsInFogOfWar(const Event& event);
  void SyncPlayerStatistic(const Event& event);
  void UpdatePlayerTerritory(const Event& event);
  void UpdateEnemyPlayersTerritory(const Event& event);
  void ShowSeenBuildings(const Event& event);
  void ShowSeenCities(const Event& event);
  void ShowSeenUnits(const Event& event);
  void RemoveDeadUnits(const Event& event);
  void AddOwnCreatedUnits(const Event& event, const PhaseEventList& phaseEvents);
  void CreatedOrUpdateCity(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void CreatedOrUpdateUnit(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  bool IsCapturingCityInCurrentTurn(const Common::Guid& cityId) const;

  CorePlay& corePlay_;
  std::pair<std::int32_t, TileSet> visibleTilesByTurn_{-1, TileSet()};
  std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::Items::CaptureCityPhaseEvent>> captureCityItems_;
  std::shared_ptr<Event> phaseEvent_;
  std::vector<std::string> lastSync_;
  bool initialised_ = false;
};

}  // namespace Torvane::MatchClient
