/*
 * Builds the event that tells one player what it sees: the cells of its visible tiles, the other
 * players' cities, units and buildings on them, and the units those players have lost. Create
 * refreshes the territories, fixes one set of tiles and passes each tile to the AddVisible
 * helpers, which append to the same event. OnStartPhase separately keeps a copy of a player's
 * visible tiles, stored by player id.
 */
#include "turn_engine/upkeep/SeenTilesContentEventFactory.h"

#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "rules/territories/TerritoriesRules.h"
#include "rules/utils/CalculateLog.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::Items::TileCell;

std::shared_ptr<SeenTilesContentEventFactory::Event> SeenTilesContentEventFactory::Create(GameState& state,
                                                                                         Player& player,
                                                                                         CalculateLog& log) {
  log.AddEvent("SeenTilesContentsPhaseEvent " + PlayerExtensions::GetLogName(player));
  // Has to run before the tiles are chosen below, or VisibleTerritory would not reflect the
  // current state.
  TerritoriesRules::UpdateAllTerritories(state, player);

  auto event = std::make_shared<Event>();
  event->MePlayer = state.Players.At(player.Id);
  event->PlayerId = player.Id;
  event->StatisticKilledUnits = player.StatisticsManager->KilledUnits;

  // A set of its own, used both for the walk and for VisibleTiles, so the two agree. With fog
  // disabled it is the whole map, and everything foreign on the map is then reported.
  const TileSet tiles =
      state.GameInfo->DisabledFog ? CalculateUtils::GetAllTilesForMap(*state.Map) : player.VisibleTerritory;
  for (const Tile& tile : tiles) {
    auto cell = std::make_shared<TileCell>();
    cell->tile = tile;
    cell->cell = state.Map->MapCells.Get(tile);
    event->CellsData.push_back(std::move(cell));
    AddVisibleCities(state, player.Id, *event, tile);
    AddVisibleUnits(state, player.Id, *event, tile);
    AddVisibleBuilding(state, player.Id, *event, tile);
  }
  event->VisibleTiles.AddRange(tiles);
  AllDeadUnits(state, player, *event);
  return event;
}

void SeenTilesContentEventFactory::OnStartPhase(const Player& player) {
  // Stores a copy, so later updates of the player's territory do not change what was remembered.
  visibileTerritoryOnStartPhase.Set(player.Id, TileSet(player.VisibleTerritory));
}

void SeenTilesContentEventFactory::AddVisibleCities(const GameState& state, const PlayerId& playerId, Event& event,
                                                    const Tile& tile) {
  auto city = GameStateExtention::GetCityInTileForAI(state, tile);
  // The null check must come first, since most tiles need not hold a city. The player's own city
  // is left out.
  if (!CityExtension::IsNull(city) && city->PlayerId != playerId) event.Cities.push_back(std::move(city));
}

void SeenTilesContentEventFactory::AddVisibleUnits(const GameState& state, const PlayerId& playerId, Event& event,
                                                   const Tile& tile) {
  for (auto& unit : GameStateExtention::GetUnitsInTile(state, tile)) {
    // Filters unit by unit, and adds nothing for a tile without units.
    if (unit->PlayerId != playerId) event.Units.push_back(std::move(unit));
  }
}

void SeenTilesContentEventFactory::AddVisibleBuilding(const GameState& state, const PlayerId& playerId, Event& event,
                                                      const Tile& tile) {
  auto building = GameStateExtention::GetBuildingInTile(state, tile);
  if (!BuildingExt::IsNull(building) && building->PlayerId != playerId) event.Buildings.push_back(std::move(building));
}

// Takes the whole LostUnits list of every other player without looking at tiles, so unlike the
// units above, losses out of the player's sight are included too.
void SeenTilesContentEventFactory::AllDeadUnits(const GameState& state, const Player& player, Event& event) {
  for (const auto& [id, other] : state.Players) {
    if (id == player.Id) continue;
    const auto& lost = other->StatisticsManager->LostUnits;
    event.AllDeadUnits.insert(event.AllDeadUnits.end(), lost.begin(), lost.end());
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules
