/*
 * Finds the nearest enemy by a linear scan of each enemy's unit and city tables, keeping the
 * smallest distance. Nothing is cached, so each call costs a full pass over those tables.
 */
#include "ai/DistancesToEnemy.h"

#include <algorithm>
#include <limits>

#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic {
namespace {

template <class Table>
std::int32_t MinimalDistance(const Table& table, const CommonsEntity::CoreGame::Tile& tile) {
  // Starting from the largest value makes an empty table neutral in the callers' minimum: units at
  // 7 and 4 with no cities give min(4, INT32_MAX) = 4.
  std::int32_t best = std::numeric_limits<std::int32_t>::max();
  for (const auto& [id, item] : table) best = std::min(best, item->Position.Distance(tile));
  return best;
}

}  // namespace

std::int32_t DistancesToEnemy::MinimalDistanceToEnemy(const PlayerAlliances& alliances, const Tile& tile) {
  std::int32_t best = std::numeric_limits<std::int32_t>::max();
  for (const auto& enemy : alliances.Enemies) {
    best = std::min(best, MinimalDistanceToEnemyUnits(*enemy, tile));
    best = std::min(best, MinimalDistanceToEnemyCities(*enemy, tile));
  }
  return best;
}

std::int32_t DistancesToEnemy::MinimalDistanceToEnemyUnits(const Player& enemyPlayer, const Tile& tile) {
  return MinimalDistance(enemyPlayer.Units, tile);
}

std::int32_t DistancesToEnemy::MinimalDistanceToEnemyCities(const Player& enemyPlayer, const Tile& tile) {
  return MinimalDistance(enemyPlayer.Cities, tile);
}

}  // namespace Torvane::CoreGameLogic::AILogic
