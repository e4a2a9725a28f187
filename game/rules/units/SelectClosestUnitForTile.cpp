/*
 * Finds the unit in one pass over the list, keeping the best candidate so far and its distance.
 */
#include "rules/units/SelectClosestUnitForTile.h"

#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;

std::shared_ptr<Unit> SelectClosestUnitForTile::SelectWithLargestHp(const std::vector<std::shared_ptr<Unit>>& units,
                                                                   const Tile& tile) {
  std::shared_ptr<Unit> best;
  std::int32_t bestDistance = 0;
  for (const auto& unit : units) {
    const std::int32_t distance = unit->Position.Distance(tile);
    // The first unit is taken unconditionally, so the initial distance of 0 is never compared.
    // With distance and health 3/9, 2/1 and 2/4, the third unit wins.
    if (!best || distance < bestDistance ||
        (distance == bestDistance && unit->RealAttribute->Health > best->RealAttribute->Health)) {
      best = unit;
      bestDistance = distance;
    }
  }
  return best ? best : Unit::None();
}

}  // namespace Torvane::CoreGameLogic::CoreRules
