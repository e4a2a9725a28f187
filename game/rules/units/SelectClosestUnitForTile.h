#pragma once
// For the bots: the unit nearest to a tile, the healthier one on a tie.
#include <memory>
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::CoreGameLogic::CoreRules {

class SelectClosestUnitForTile {
 public:
  SelectClosestUnitForTile() = delete;

  // The unit at the smallest Tile::Distance; at equal distance a later unit wins only with
  // strictly more health. Unit::None() for an empty list.
  static std::shared_ptr<CommonsEntity::CoreGame::Unit> SelectWithLargestHp(
      const std::vector<std::shared_ptr<CommonsEntity::CoreGame::Unit>>& units, const CommonsEntity::CoreGame::Tile& tile);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
