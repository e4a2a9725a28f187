#pragma once
// A melee battle on one tile: the units that fight there, each with the strikes it has this turn.
// The melee rules and the client's melee playback both work on it.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

// One unit of a battle and its strike count.
class UnitInBattle {
 public:
  std::shared_ptr<CommonsEntity::CoreGame::Unit> Unit;
  std::int32_t StrikeCount = 0;
};

class BattleEntity {
 public:
  CommonsEntity::CoreGame::Tile Tile;
  std::vector<UnitInBattle> Units;

  // Drops the units below 1 health, in order; for each, logs "Remove unit {id} {tile}" (when a
  // log is given) and fires its Die event.
  void ClearDead(CalculateLog* log);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
