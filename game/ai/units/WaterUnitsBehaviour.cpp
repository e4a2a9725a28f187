/*
 * Plans ships one after another. The water around a ship is split into two tile sets, which the
 * searches for an enemy unit and then an enemy city walk in set order, so the first match wins
 * even if another is nearer. The sets describe only the ship last prepared, so PrepareTiles has to
 * run before either search.
 */
#include "ai/units/WaterUnitsBehaviour.h"

#include "ai/core/AiLogger.h"
#include "app_base/RandomGenerator.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "rules/geometry/AreasDeterminate.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;

void WaterUnitsBehaviour::Action(const Units& waterUnits) {
  for (const auto& unit : waterUnits) Action(*unit);
}

void WaterUnitsBehaviour::Action(Unit& unit) {
  PrepareTiles(unit);
  if (TryToMoveToEnemyInWater(unit)) return;
  if (TryToMoveToEnemyCity(unit)) return;
  MoveToRandomPath(unit);
}

void WaterUnitsBehaviour::PrepareTiles(const Unit& unit) {
  // Both sets outlive the call, so they are emptied to keep the previous ship's waters from
  // supplying targets.
  waterTiles = TileSet();
  coastTiles = TileSet();
  CoreRules::AreasDeterminate(gameState).SplitWaterArea(unit.Position, waterTiles, coastTiles);
}

bool WaterUnitsBehaviour::TryToMoveToEnemyInWater(Unit& unit) {
  AiLogger::Log(UnitSource(unit), "TryToMoveToEnemyInWater");
  for (const auto& tile : waterTiles) {
    std::shared_ptr<Unit> enemy;
    if (!GameStateExtention::HasEnemyUnitOnTile(gameState, unit.PlayerId, tile, enemy, true)) continue;
    AiLogger::Log(UnitSource(unit), "Move to enemy unit in coast in " + tile.ToString());
    // The result is dropped: a ship that cannot get closer ends its planning here, trying neither
    // a city nor a random tile.
    MoveToTile(unit, tile);
    return true;
  }
  return false;
}

bool WaterUnitsBehaviour::TryToMoveToEnemyCity(Unit& unit) {
  AiLogger::Log(UnitSource(unit), "TryToMoveToEnemyCity");
  for (const auto& tile : coastTiles) {
    const auto city = GameStateExtention::GetCityInTileForAI(gameState, tile);
    // Only the owner ids are compared, so a city under any other id is a target.
    if (!city || city->PlayerId == unit.PlayerId) continue;
    AiLogger::Log(UnitSource(unit), "Move to enemy city in " + tile.ToString());
    MoveToTile(unit, tile);
    return true;
  }
  return false;
}

void WaterUnitsBehaviour::MoveToRandomPath(Unit& unit) {
  const auto paths = WalkableTiles(unit);
  if (paths.empty()) {
    AiLogger::Log(UnitSource(unit), "There is no available path for move");
    return;
  }
  // The index must lie in 0 to size - 1, for five paths 0 to 4; the return above rules out an
  // empty list.
  const auto tile = paths[static_cast<std::size_t>(
      Torvane::Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(paths.size())))];
  AiLogger::Log(UnitSource(unit), "Move to random tile = " + tile.ToString());
  MoveToTile(unit, tile);
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
