#pragma once
// How far the nearest enemy unit or city is from a tile (truncated straight-line distance);
// INT32_MAX when there is none, which sorts after every real distance.
#include <cstdint>

#include "ai/PlayerAlliances.h"
#include "model/state/Tile.h"

namespace Torvane::CoreGameLogic::AILogic {

class DistancesToEnemy {
 public:
  using Player = CommonsEntity::CoreGame::Player;
  using Tile = CommonsEntity::CoreGame::Tile;

  DistancesToEnemy() = delete;

  // Over every unit and every city of every enemy of the alliances.
  static std::int32_t MinimalDistanceToEnemy(const PlayerAlliances& alliances, const Tile& tile);
  static std::int32_t MinimalDistanceToEnemyUnits(const Player& enemyPlayer, const Tile& tile);
  // Every city of the player's table, whatever its state.
  static std::int32_t MinimalDistanceToEnemyCities(const Player& enemyPlayer, const Tile& tile);
};

}  // namespace Torvane::CoreGameLogic::AILogic
