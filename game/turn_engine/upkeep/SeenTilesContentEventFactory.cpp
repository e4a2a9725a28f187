/*
 * Builds the seen-tiles event in one pass over the tiles a player sees. Create refreshes the
 * territories, copies the tile list into the event and indexes the whole state, so that a tile is
 * answered by array lookups instead of a search. Tiles outside the grid go to the static
 * AddVisible functions, which query the state directly, so a change to what counts as visible has
 * to be made in both places. The index points into the state and must not outlive the call.
 */
#include "turn_engine/upkeep/SeenTilesContentEventFactory.h"

#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGrid.h"
#include "model/state/player/Player.h"
#include "rules/territories/TerritoriesRules.h"
#include "rules/utils/CalculateLog.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::Items::TileCell;

namespace {

// What stands on each tile of the grid, found in one walk of the state: the first city that is
// not destroyed, the first building, and every unit, each in the order the tile-by-tile
// queries of GameStateExtention find them (players, then their cities or units, in order).
class SeenTilesContentIndex {
 public:
  // Sizes the per-cell arrays from the map, then visits each city, building and unit once. A null
  // pointer marks a cell without a city or building, and -1 a cell without units.
  explicit SeenTilesContentIndex(const GameState& state)
      : width_(state.Map->MapCells.width), height_(state.Map->MapCells.height) {
    const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    cities_.assign(n, nullptr);
    buildings_.assign(n, nullptr);
    firstUnit_.assign(n, -1);
    lastUnit_.assign(n, -1);
    for (const auto& [pid, owner] : state.Players) {
      for (const auto& [cid, city] : owner->Cities) {
        // Covers is tested first because IndexOf is meant for tiles inside the grid. A destroyed
        // city does not take the slot, so a standing one found later on the same tile still can.
        if (Covers(city->Position) && !city->IsDestroy.Get() && cities_[IndexOf(city->Position)] == nullptr) {
          // Keeps the address of the state's own shared pointer, which costs no reference count;
          // AddOthers copies the pointer only for what goes into the event. The address holds only
          // while the containers are left unchanged.
          cities_[IndexOf(city->Position)] = &city;
        }
        // Runs for destroyed cities too, and files each building under its own position, not its
        // city's.
        for (const auto& [bid, building] : city->Buildings) {
          if (Covers(building->Position) && buildings_[IndexOf(building->Position)] == nullptr) {
            buildings_[IndexOf(building->Position)] = &building;
          }
        }
      }
      for (const auto& [uid, unit] : owner->Units) {
        if (!Covers(unit->Position)) continue;
        const std::size_t at = IndexOf(unit->Position);
        // Units on one tile are chained by index. If units 0 and 2 stand on cell 5, firstUnit_[5]
        // is 0, nextUnit_[0] is 2, nextUnit_[2] is -1 and lastUnit_[5] is 2.
        const auto next = static_cast<std::int32_t>(units_.size());
        units_.push_back(&unit);
        nextUnit_.push_back(-1);
        if (lastUnit_[at] < 0) {
          firstUnit_[at] = next;
        } else {
          // Linking at the tail keeps the units in the order of the walk; linking at the head
          // would reverse them in the event.
          nextUnit_[static_cast<std::size_t>(lastUnit_[at])] = next;
        }
        lastUnit_[at] = next;
      }
    }
  }

  bool Covers(const Tile& tile) const { return tile.X >= 0 && tile.Y >= 0 && tile.X < width_ && tile.Y < height_; }

  // What AddVisibleCities, AddVisibleUnits and AddVisibleBuilding add for a covered tile.
  void AddOthers(const PlayerId& me, SeenTilesContentEventFactory::Event& event, const Tile& tile) const {
    // The caller must have checked Covers, as the index is used below without a bounds check.
    const std::size_t at = IndexOf(tile);
    // Only the first standing city of a tile was stored, so when that one is the player's own,
    // nothing is added for the cell.
    if (const auto* city = cities_[at]; city != nullptr && !CityExtension::IsNull(*city) && (*city)->PlayerId != me) {
      event.Cities.push_back(*city);
    }
    for (std::int32_t u = firstUnit_[at]; u >= 0; u = nextUnit_[static_cast<std::size_t>(u)]) {
      const auto& unit = *units_[static_cast<std::size_t>(u)];
      if (unit->PlayerId != me) event.Units.push_back(unit);
    }
    if (const auto* building = buildings_[at];
        building != nullptr && !BuildingExt::IsNull(*building) && (*building)->PlayerId != me) {
      event.Buildings.push_back(*building);
    }
  }

 private:
  std::size_t IndexOf(const Tile& tile) const { return CommonsEntity::Map::MapGrid(width_, height_).Cell(tile); }

  std::int32_t width_;
  std::int32_t height_;
  std::vector<const std::shared_ptr<City>*> cities_;
  std::vector<const std::shared_ptr<Building>*> buildings_;
  // Grows together with nextUnit_, so one index serves both; firstUnit_ and lastUnit_ have one
  // entry per cell instead.
  std::vector<const std::shared_ptr<Unit>*> units_;
  std::vector<std::int32_t> firstUnit_, lastUnit_, nextUnit_;
};

}  // namespace

std::shared_ptr<SeenTilesContentEventFactory::Event> SeenTilesContentEventFactory::Create(GameState& state,
                                                                                         Player& player,
                                                                                         CalculateLog& log) {
  log.AddEvent("SeenTilesContentsPhaseEvent " + PlayerExtensions::GetLogName(player));
  // Has to come before the tile list is taken, since with fog on that list is the player's
  // VisibleTerritory.
  TerritoriesRules::UpdateAllTerritories(state, player);

  auto event = std::make_shared<Event>();
  // The event needs a shared pointer and the parameter is only a reference, so the player is
  // looked up again by id.
  event->MePlayer = state.Players.At(player.Id);
  event->PlayerId = player.Id;
  event->StatisticKilledUnits = player.StatisticsManager->KilledUnits;

  // The event's own list is a copy of the tiles (elements in order, the membership index shared):
  // the same list that appending them one by one gives, and the new event has no listeners to
  // tell.
  event->VisibleTiles =
      state.GameInfo->DisabledFog ? CalculateUtils::GetAllTilesForMap(*state.Map) : player.VisibleTerritory;
  const TileSet& tiles = event->VisibleTiles;
  const SeenTilesContentIndex index(state);
  for (const Tile& tile : tiles) {
    auto cell = std::make_shared<TileCell>();
    cell->tile = tile;
    cell->cell = state.Map->MapCells.Get(tile);
    // Done before the bounds check, so each visible tile gets a cell entry, in the order of
    // VisibleTiles.
    event->CellsData.push_back(std::move(cell));
    if (!index.Covers(tile)) {
      AddVisibleCities(state, player.Id, *event, tile);
      AddVisibleUnits(state, player.Id, *event, tile);
      AddVisibleBuilding(state, player.Id, *event, tile);
      continue;
    }
    index.AddOthers(player.Id, *event, tile);
  }
  AllDeadUnits(state, player, *event);
  return event;
}

void SeenTilesContentEventFactory::OnStartPhase(const Player& player) {
  visibileTerritoryOnStartPhase.Set(player.Id, TileSet(player.VisibleTerritory));
}

void SeenTilesContentEventFactory::AddVisibleCities(const GameState& state, const PlayerId& playerId, Event& event,
                                                    const Tile& tile) {
  auto city = GameStateExtention::GetCityInTileForAI(state, tile);
  // The null test must come before the owner is read, because a tile may have no city.
  if (!CityExtension::IsNull(city) && city->PlayerId != playerId) event.Cities.push_back(std::move(city));
}

void SeenTilesContentEventFactory::AddVisibleUnits(const GameState& state, const PlayerId& playerId, Event& event,
                                                   const Tile& tile) {
  for (auto& unit : GameStateExtention::GetUnitsInTile(state, tile)) {
    if (unit->PlayerId != playerId) event.Units.push_back(std::move(unit));
  }
}

void SeenTilesContentEventFactory::AddVisibleBuilding(const GameState& state, const PlayerId& playerId, Event& event,
                                                      const Tile& tile) {
  auto building = GameStateExtention::GetBuildingInTile(state, tile);
  if (!BuildingExt::IsNull(building) && building->PlayerId != playerId) event.Buildings.push_back(std::move(building));
}

// Sight plays no part here: a loss is listed wherever it happened, and only the player's own are
// left out.
void SeenTilesContentEventFactory::AllDeadUnits(const GameState& state, const Player& player, Event& event) {
  for (const auto& [id, other] : state.Players) {
    if (id == player.Id) continue;
    const auto& lost = other->StatisticsManager->LostUnits;
    event.AllDeadUnits.insert(event.AllDeadUnits.end(), lost.begin(), lost.end());
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules
