/*
 * Rebuilds what a player owns, sees and has explored from the current cities and units. Owned and
 * visible tiles are computed afresh on a refresh, while explored tiles only accumulate. One-time
 * tiles queued on the player are merged in last and then dropped. The sight queries for a single
 * unit or centre change no player.
 */
#include "rules/territories/TerritoriesRules.h"

#include <vector>

#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGrid.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity;

namespace {
// The hill bonus adds to the unit's own range: ExploreRange 1 with ExploreHill 1 gives 2 on a hill
// and 1 elsewhere. The unit must stand on a map cell, because the cell is dereferenced without a
// test.
std::int32_t SightRadius(const CoreGame::Unit& unit, const GameSettings::GameStateSettings& settings,
                         const Map::MapData& map) {
  std::int32_t radius = unit.RealAttribute->ExploreRange;
  if (map.MapCells.Get(unit.Position)->EnviromentResourceType == Map::EnviromentResourceTypeEnum::Hill) {
    radius += settings.Core->CommandCoreParameters->ExploreHill;
  }
  return radius;
}
}  // namespace

void TerritoriesRules::UpdateAllTerritories(GameState& gameState) {
  for (const auto& [id, player] : gameState.Players) UpdateAllTerritories(gameState, *player);
}

void TerritoriesRules::UpdateAllTerritories(GameState& gameState, Player& player) {
  // The order matters: the explored step copies the visible set, so that set must be current, and
  // the one-time tiles come last because rebuilding the visible set would wipe them.
  UpdateOwner(player);
  UpdateVisibleTerritory(gameState, player);
  UpdateExploredTerritory(player);
  OnTimeVisibleTileLogic(player);
}

void TerritoriesRules::UpdateOwner(Player& player) {
  player.OwnedTerritory.Clear();
  for (const auto& [id, city] : player.Cities) player.OwnedTerritory.AppendEach(city->Territory.List());
}

void TerritoriesRules::UpdateVisibleTerritory(const GameState& gameState, Player& player) {
  // The city bot keeps whatever visible set it has, and the later steps still merge that set into
  // its explored tiles.
  if (player.TypePlayer == CoreGame::TypePlayerEnum::CityBot) return;
  const Map::MapData& map = *gameState.Map;
  if (gameState.GameInfo->IsTestRoom) {
    player.VisibleTerritory = CalculateUtils::GetAllTilesForMap(map);
    return;
  }
  TileSet& visible = player.VisibleTerritory;
  // The previous size is only a guess for the reserve below, and it has to be read before the set
  // is emptied.
  const auto before = static_cast<std::size_t>(visible.Count());
  visible.Clear();
  // Membership by a grid of the map instead of the set's own look-up; the new tiles are
  // appended (and announced) in the order TileSet::Add would take them.
  const Map::MapGrid grid(map.Width, map.Height);
  std::vector<bool> present(grid.Cells(), false);
  std::vector<Tile> seen;
  seen.reserve(before);
  auto sight = [&](const Tile& centre, std::int32_t radius) {
    AroundTilesRules::ForEachAroundTile(centre.X, centre.Y, 0, radius, map.Width, map.Height,
                                        [&](std::int32_t x, std::int32_t y) {
                                          const std::size_t at = grid.Cell(x, y);
                                          // Overlapping sights add a tile once, at its first
                                          // sighting: units at (2,2) and (3,2) with radius 1 both
                                          // cover (2,2), but only the first appends it.
                                          if (present[at]) return;
                                          present[at] = true;
                                          seen.emplace_back(x, y);
                                        });
  };
  const auto& settings = *gameState.GameSettings;
  for (const auto& [id, unit] : player.Units) sight(unit->Position, SightRadius(*unit, settings, map));
  const std::int32_t cityRadius = settings.Core->CommandCoreParameters->ExploreCity;
  for (const auto& [id, city] : player.Cities) sight(city->Position, cityRadius);
  visible.AppendEach(seen);
}

void TerritoriesRules::UpdateExploredTerritory(Player& player) {
  for (const Tile& t : player.VisibleTerritory) player.ExploredTerritory.Add(t);
}

void TerritoriesRules::OnTimeVisibleTileLogic(Player& player) {
  player.VisibleTerritory.Add(player.OneTimeVisibleTerritory);
  player.ExploredTerritory.Add(player.OneTimeVisibleTerritory);
  // Emptying the queue limits the reveal to one refresh: the next rebuild of the visible set
  // leaves these tiles out unless something sees them, while they stay explored.
  player.OneTimeVisibleTerritory.Clear();
}

TerritoriesRules::TileSet TerritoriesRules::GetVisibleTerritoryFromUnit(const CoreGame::Unit& unit,
                                                                       const GameSettings::GameStateSettings& settings,
                                                                       const Map::MapData& map) {
  return GetVisibleTerritory(unit.Position, SightRadius(unit, settings, map), map);
}

TerritoriesRules::TileSet TerritoriesRules::GetVisibleTerritory(const Tile& centre, std::int32_t radius,
                                                               const Map::MapData& map) {
  return AroundTilesRules::GetAroundTiles(centre, GameSettings::RangeEntity(0, radius), map);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
