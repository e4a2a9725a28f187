/*
 * Merges what the user now sees into the client's copy of the match, in one fixed pass started by
 * Handle. The cell and fog steps compare the event with the reference set of visible tiles, and
 * the territory step then replaces the visible set and, on a new turn, the reference. Foreign
 * cities and units follow, then deaths and the user's own new units. The event is also kept, so
 * that the user's record can be synced when the move playback ends. Objects that enter the
 * client's copy are mostly duplicated first, which leaves the event's record intact for that later
 * sync.
 */
#include "match_client/SeenActionHandler.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/CorePlay.h"
#include "match_client/UserPlayerSyncer.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/results/FoundPath.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"
#include "rules/units/ChangeTypeUnitAfterMoveRules.h"

namespace Torvane::MatchClient {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::Cell;
using CommonsEntity::PhaseEvents::PhaseEventEnum;
using CommonsEntity::PhaseEvents::Items::CaptureCityPhaseEvent;
using Utils::Serializable::BinarySerialization;

namespace {

// Only these four fields decide whether a cell counts as changed; a difference in any other field
// goes unnoticed here.
bool IsSameCell(const Cell& current, const Cell& received) {
  return current.HaveRoad == received.HaveRoad && current.ResourceType == received.ResourceType &&
         current.EnviromentResourceType == received.EnviromentResourceType &&
         current.TerrainTypeCell == received.TerrainTypeCell;
}

// Valid indices run from 0 to width - 1 and height - 1, so with a width of 10 an X of 9 passes and
// 10 does not. Callers test this before they index the cells.
bool OnMap(const CommonsEntity::Map::MapCells& cells, const Tile& tile) {
  return tile.X >= 0 && tile.Y >= 0 && tile.X < cells.width && tile.Y < cells.height;
}

}  // namespace

// The flag keeps a second call from adding a second listener. The listener holds `this` and no key
// is kept to remove it, so the handler has to live as long as the channel can fire.
void SeenActionHandler::Init() {
  if (initialised_) return;
  initialised_ = true;
  corePlay_.FinishedDrawUIState.AddListener([this](const PhaseBattleEnum& phase) { OnFinishedUIStateChange(phase); });
}

// With an empty reference the first event of a match hides nothing, treats each received cell on
// the map as changed and sends no notices for fresh tiles. The turn -1 differs from any real turn
// number, so that event's tiles become the reference.
void SeenActionHandler::OnStartGame() { visibleTilesByTurn_ = {-1, TileSet()}; }

void SeenActionHandler::Handle(const std::shared_ptr<Event>& event, const PhaseEventList& phaseEvents) {
  if (!event || event->PlayerId != corePlay_.PlayerId) return;
  // A newer event replaces one whose sync has not run yet; only the latest record is worth
  // syncing.
  phaseEvent_ = event;
  // Collected before the steps below, because CreatedOrUpdateCity asks whether a city is being
  // captured in this batch.
  captureCityItems_.clear();
  for (const auto& e : phaseEvents) {
    if (e && e->GetType() == PhaseEventEnum::CaptureCity) {
      if (auto capture = std::dynamic_pointer_cast<CaptureCityPhaseEvent>(e)) captureCityItems_.push_back(std::move(capture));
    }
  }
  const bool movePhase = corePlay_.State.Get() == CorePlayState::MovePhase;
  // This step and the next must come before UpdatePlayerTerritory: both read the reference set,
  // and this one also the visible set, as they stood before this event.
  UpdateCellMap(*event);
  HideElementsInFogOfWar(*event);
  SyncPlayerStatistic(*event);
  UpdatePlayerTerritory(*event);
  UpdateEnemyPlayersTerritory(*event);
  ShowSeenBuildings(*event);
  ShowSeenCities(*event);
  ShowSeenUnits(*event);
  // Runs after the units were shown, so a unit listed both as seen and as dead ends up removed.
  RemoveDeadUnits(*event);
  AddOwnCreatedUnits(*event, phaseEvents);
  // The pending event is not cleared here, so the same record is synced once more when the move
  // playback ends.
  if (movePhase && event->MePlayer) SyncUserPlayer(*event->MePlayer);
}

void SeenActionHandler::OnFinishedUIStateChange(PhaseBattleEnum phase) {
  if (phase != PhaseBattleEnum::MoveAndSync || !phaseEvent_) return;
  // Leaving here keeps the event pending, since it is taken out only below.
  if (!corePlay_.Playing.Get() || !corePlay_.GameState) return;
  // Taken out of the member before the sync, so another end of playback finds nothing to do, while
  // the local pointer keeps the record alive until the sync is done.
  const auto event = std::move(phaseEvent_);
  phaseEvent_ = nullptr;
  if (event->MePlayer) SyncUserPlayer(*event->MePlayer);
}

// A unit the engine made for the user on its own (a level's scripted reinforcement in the upkeep) is
// in no order of the client's, and the full sync waits for the next move playback: until then the
// city would look to have room for a recruit the engine then refuses. Such units join the client's
// copy at once, with their city's unit list; everything else still waits for the sync.
void SeenActionHandler::AddOwnCreatedUnits(const Event& event, const PhaseEventList& phaseEvents) {
  if (!event.MePlayer) return;
  Player& user = corePlay_.UserPlayer();
  for (const auto& e : phaseEvents) {
    if (!e || e->GetType() != PhaseEventEnum::CreateUnit) continue;
    const auto* created = dynamic_cast<const CommonsEntity::PhaseEvents::Items::CreateUnitPhaseEvent*>(e.get());
    // Skipping units already present lets a repeated creation event pass without a second unit or
    // a second notice.
    if (created == nullptr || created->PlayerId != corePlay_.PlayerId || user.Units.ContainsKey(created->UnitId)) continue;
    // The event names only the id; the unit's data comes from the authority's record. A unit
    // missing there is left out.
    const auto* server = event.MePlayer->Units.Find(created->UnitId);
    if (server == nullptr) continue;
    auto copy = BinarySerialization::GetCopy(*server);
    user.Units.Add(copy->Id, copy);
    // The unit joins even when its city is not among the user's cities; only the city's list is
    // then left alone.
    if (const auto* city = user.Cities.Find(copy->CityId); city != nullptr && !(*city)->Units.Contains(copy->Id)) {
      (*city)->Units.Add(copy->Id);
    }
    corePlay_.UnitEvents.Fire(UnitsEventType::CreateUnit, copy);
  }
}

void SeenActionHandler::SyncUserPlayer(const Player& server) {
  UserPlayerSyncer syncer(corePlay_);
  syncer.Sync(server);
  lastSync_ = syncer.DesyncLines();
}

void SeenActionHandler::UpdateCellMap(const Event& event) {
  auto& cells = corePlay_.GameState->Map->MapCells;
  const TileSet& reference = visibleTilesByTurn_.second;
  const TileSet& visible = corePlay_.UserPlayer().VisibleTerritory;
  TileSet changed;
  for (const auto& item : event.CellsData) {
    if (!item || !item->cell || !OnMap(cells, item->tile)) continue;
    const Tile& tile = item->tile;
    const auto& current = cells.Get(tile);
    // A cell is skipped only when it is equal and its tile is in both the reference and the
    // current visible set. With reference {A} and visible {A, B}, an equal cell at B is still
    // copied and announced, while one at A is not.
    if (IsSameCell(*current, *item->cell) && reference.Contains(tile) && visible.Contains(tile)) continue;
    cells.SetCell(tile.X, tile.Y, BinarySerialization::GetCopy(item->cell));
    changed.Add(tile);
  }
  // One notice carries all the changed tiles as a TileSet, and none is sent when nothing changed.
  if (changed.Count() > 0) corePlay_.MapEvents.Fire(MapEventType::ChangeTerrain, std::any(changed));
}

void SeenActionHandler::HideElementsInFogOfWar(const Event& event) {
  // Tiles in the reference but not in the event: reference {1, 2, 3} against visible {2, 3, 4}
  // gives {1}. The reference is that of the turn's first event, not of the previous event.
  const TileSet hidden = TileSet::Substruct(visibleTilesByTurn_.second, event.VisibleTiles);
  if (hidden.Count() == 0) return;
  const auto& state = *corePlay_.GameState;
  // Only notices go out in these loops; the city and unit records stay in the client's copy.
  for (const Tile& tile : hidden) {
    if (auto city = GameStateExtention::GetCityInTile(state, tile); !CityExtension::IsNull(city)) {
      corePlay_.MapEvents.Fire(MapEventType::HideCity, std::any(city));
    }
  }
  for (const Tile& tile : hidden) {
    std::shared_ptr<Unit> enemy;
    if (GameStateExtention::HasEnemyUnitOnTile(state, corePlay_.PlayerId, tile, enemy, true)) {
      corePlay_.UnitEvents.Fire(UnitsEventType::HideUnit, enemy);
    }
  }
  corePlay_.MapEvents.Fire(MapEventType::BlackOutTiles, std::any(hidden));
  corePlay_.MapEvents.Fire(MapEventType::HideRoads, std::any(hidden));
}

void SeenActionHandler::SyncPlayerStatistic(const Event& event) {
  auto& stats = *corePlay_.UserPlayer().StatisticsManager;
  for (const auto& killed : event.StatisticKilledUnits) {
    // The check by unit id keeps a kill that is reported again from being counted twice.
    if (killed && !stats.HasKilled(killed->IdUnit)) stats.KilledUnits.push_back(killed);
  }
}

void SeenActionHandler::UpdatePlayerTerritory(const Event& event) {
  auto& state = *corePlay_.GameState;
  Player& user = corePlay_.UserPlayer();
  const TileSet& reference = visibleTilesByTurn_.second;
  if (reference.Count() > 0) {
    const TileSet fresh = TileSet::Substruct(event.VisibleTiles, reference);
    for (const Tile& tile : fresh) {
      if (!OnMap(state.Map->MapCells, tile)) continue;
      // UpdateCellMap has already run, so HaveRoad is the received value and not the one from
      // before the tile came into sight.
      if (state.Map->MapCells.Get(tile)->HaveRoad) corePlay_.MapEvents.Fire(MapEventType::CreateRoad, std::any(tile));
      if (auto city = GameStateExtention::GetCityInTile(state, tile); !CityExtension::IsNull(city)) {
        corePlay_.MapEvents.Fire(MapEventType::SeenCity, std::any(city));
      }
    }
  }
  // The visible set is replaced, while the explored set only grows.
  user.VisibleTerritory.Clear();
  user.VisibleTerritory.AppendEach(event.VisibleTiles.List());
  user.ExploredTerritory.Add(event.VisibleTiles);
  user.OneTimeVisibleTerritory.Clear();
  // The reference changes once per turn. For events in turns 5, 5 and 6 it is stored at the first
  // and the third, so the second is still compared with the first one's tiles.
  if (visibleTilesByTurn_.first != state.TurnInfo->TurnNumber) {
    visibleTilesByTurn_ = {state.TurnInfo->TurnNumber, TileSet(user.VisibleTerritory)};
  }
  corePlay_.MapEvents.Fire(MapEventType::SeenTiles, std::any(event.VisibleTiles));
}

void SeenActionHandler::UpdateEnemyPlayersTerritory(const Event& event) {
  auto& state = *corePlay_.GameState;
  // All the other players are cleared before any city is added; clearing per city would drop the
  // tiles of an owner's earlier cities. Afterwards the sets hold just the territories of the
  // cities in this event.
  for (const auto& [id, player] : state.Players) {
    if (id != event.PlayerId) player->OwnedTerritory.Clear();
  }
  for (const auto& city : event.Cities) {
    if (!city || city->PlayerId == event.PlayerId) continue;
    state.Players.At(city->PlayerId)->OwnedTerritory.Add(city->Territory);
  }
}

void SeenActionHandler::ShowSeenBuildings(const Event& event) {
  for (const auto& building : event.Buildings) {
    if (building && building->PlayerId != corePlay_.PlayerId) {
      corePlay_.MapEvents.Fire(MapEventType::SeenBuilding, std::any(building));
    }
  }
}

void SeenActionHandler::ShowSeenCities(const Event& event) {
  for (const auto& city : event.Cities) {
    if (!city || city->PlayerId == corePlay_.PlayerId) continue;
    auto copy = BinarySerialization::GetCopy(city);
    CreatedOrUpdateCity(copy);
    // Tests the visible set that UpdatePlayerTerritory has just replaced, so that step has to come
    // first.
    if (corePlay_.UserPlayer().VisibleTerritory.Contains(copy->Position)) {
      corePlay_.MapEvents.Fire(MapEventType::SeenCity, std::any(copy));
    }
  }
}

bool SeenActionHandler::IsCapturingCityInCurrentTurn(const Common::Guid& cityId) const {
  for (const auto& capture : captureCityItems_) {
    if (capture->CityId == cityId) return true;
  }
  return false;
}

void SeenActionHandler::CreatedOrUpdateCity(const std::shared_ptr<City>& copy) {
  auto& state = *corePlay_.GameState;
  const auto& owner = GameStateExtention::GetPlayer(state, copy->PlayerId);
  const auto* found = owner->Cities.Find(copy->Id());
  if (found == nullptr) {
    // The city stays under its former owner for now, so that CaptureActionHandler still finds a
    // different owner and applies the capture rule.
    if (IsCapturingCityInCurrentTurn(copy->Id())) return;
    // A city taken out of the user's sight still stands under its former owner in the client's
    // copy: one record per city, so the former owner's goes.
    for (const auto& [id, player] : state.Players) {
      if (player != owner && player->Cities.ContainsKey(copy->Id())) player->Cities.Remove(copy->Id());
    }
    corePlay_.Camera().MoveToNewVisibleCity(copy->Position, nullptr);
    owner->Cities.Add(copy->Id(), copy);
    return;
  }
  // A known city is updated in place, so pointers to it, such as the one in the selection, keep
  // naming the current record.
  City& city = **found;
  city.Food.Set(copy->Food.Get());
  city.Level.Set(copy->Level.Get());
  city.HasWalls.Set(copy->HasWalls.Get());
  city.HasMonument.Set(copy->HasMonument.Get());
  city.BonusCoins.Set(copy->BonusCoins.Get());
  city.BonusPopulation.Set(copy->BonusPopulation.Get());
  city.UnReceivedRewardOnLevels.Clear();
  for (const std::int32_t level : copy->UnReceivedRewardOnLevels) city.UnReceivedRewardOnLevels.Add(level);
  // Buildings are only added: a known id keeps its present record, and one absent from the copy is
  // not taken away.
  for (const auto& building : copy->Buildings.Values()) {
    if (!city.Buildings.ContainsKey(building->Id)) city.Buildings.Add(building->Id, building);
  }
  // Compared as sets: a territory of the same size but other tiles is a change too.
  if (!TileSet::IsEqual(city.Territory, copy->Territory)) {
    city.Territory.Clear();
    city.Territory.AppendEach(copy->Territory.List());
    owner->OwnedTerritory.Add(copy->Territory);
    owner->ExploredTerritory.Add(copy->Territory);
    corePlay_.MapEvents.Fire(MapEventType::UpdateCityTerritory, std::any());
  }
}

void SeenActionHandler::ShowSeenUnits(const Event& event) {
  for (const auto& unit : event.Units) {
    if (!unit || unit->PlayerId == corePlay_.PlayerId) continue;
    auto copy = BinarySerialization::GetCopy(unit);
    CreatedOrUpdateUnit(copy);
    corePlay_.UnitEvents.Fire(UnitsEventType::SeenUnit, copy);
  }
}

void SeenActionHandler::CreatedOrUpdateUnit(const std::shared_ptr<Unit>& copy) {
  auto& state = *corePlay_.GameState;
  const auto& owner = GameStateExtention::GetPlayer(state, copy->PlayerId);
  if (const auto* found = owner->Units.Find(copy->Id)) {
    Unit& unit = **found;
    unit.RoundData->IsFirstVisible = false;
    // Health is taken over only while the unit type is the same. The notice goes out for any
    // difference and carries 0: a change from 10 to 7 also fires Heal with 0.
    if (unit.RealAttribute && copy->RealAttribute && unit.RealAttribute->Health != copy->RealAttribute->Health &&
        unit.UnitType == copy->UnitType) {
      unit.RealAttribute->Health = copy->RealAttribute->Health;
      unit.Events.Fire(UnitEventType::Heal, std::any(std::int32_t{0}));
    }
    // A unit that moved this round is compared by its starting tile. If it went from (2,3) to
    // (2,5), the client's unit belongs at (2,3) until the playback moves it.
    const Tile reference = copy->RoundData->IsMoved ? Tile(copy->RoundData->StartRoundPosition) : Tile(copy->Position);
    if (unit.Position != reference) {
      unit.Position = reference;
      CommonsEntity::PathFinder::FoundPath path;
      path.StartPoint = reference;
      path.EndPoint = copy->Position;
      path.Path = {copy->Position};
      unit.Events.Fire(UnitEventType::Teleport, std::any(path));
    }
  } else {
    // Kept at its start-of-round tile, so the move playback brings it from there.
    if (copy->RoundData->IsMoved) copy->Position = copy->RoundData->StartRoundPosition;
    // Cleared only after the line above has read it; the unit now stands at its starting tile and
    // has not moved yet.
    copy->RoundData->IsMoved = false;
    copy->RoundData->IsFirstVisible = true;
    owner->Units.Add(copy->Id, copy);
    // A unit with move events is brought into view by the playback, so it gets no appearance
    // notice here. Absent phase events count as no moves.
    if (!corePlay_.PhaseEvents || corePlay_.PhaseEvents->GetMoveEventsForUnit(copy->Id).empty()) {
      corePlay_.UnitEvents.Fire(UnitsEventType::FirstVisibleCreatedUnitFormFog, copy);
    }
  }
  if (CoreGameLogic::CoreRules::ChangeTypeUnitAfterMoveRules::IsChangeTypeAfterMove(state, *copy)) {
    corePlay_.UnitEvents.Fire(UnitsEventType::ChangeUnitType, copy);
  }
}

void SeenActionHandler::RemoveDeadUnits(const Event& event) {
  auto& state = *corePlay_.GameState;
  for (const Common::Guid& id : event.AllDeadUnits) {
    for (const auto& [playerId, player] : state.Players) {
      const auto* found = player->Units.Find(id);
      if (found == nullptr) continue;
      // `found` points into the owner's unit map, so this own pointer keeps the unit alive once
      // its entry is removed.
      const std::shared_ptr<Unit> unit = *found;
      // Fired before the removal, so listeners can still find the unit under its owner.
      unit->Events.Fire(UnitEventType::Die, std::any());
      PlayersUnitsManagment::RemoveUnit(*player, *unit);
      break;
    }
  }
}

}  // namespace Torvane::MatchClient
