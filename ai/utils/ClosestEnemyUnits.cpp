/*
 * Counts the tiles around a given tile on which the state lookup reports an enemy unit of the
 * player, by passing a callback to the walk over the surrounding tiles.
 */
#include "ai/utils/ClosestEnemyUnits.h"

#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

using namespace CommonsEntity::CoreGame;

std::int32_t ClosestEnemyUnits::GetEnemyUnitsCountInSquares(const Tile& tile, std::int32_t radius) const {
  const auto& map = *gameState.Map;
  std::int32_t count = 0;
  CoreRules::AroundTilesRules::ForEachAroundTile(tile.X, tile.Y, 1, radius, map.Width, map.Height,
                                                 [&](std::int32_t x, std::int32_t y) {
                                                   std::shared_ptr<Unit> enemy;
                                                   // The lookup answers once per tile, so the result
                                                   // counts tiles and not units: two enemy units on one
                                                   // tile add one. The unit it hands back is not used.
                                                   if (GameStateExtention::HasEnemyUnitOnTile(
                                                           gameState, player.Id(), Tile(x, y), enemy, true)) {
                                                     ++count;
                                                   }
                                                 });
  return count;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
