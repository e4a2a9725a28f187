#pragma once
// The bookkeeping of one melee battle on one tile: its strike rounds in the order fought.
#include <memory>
#include <vector>

#include "model/results/StrikeEntity.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::MeleeBattle {

class MeleeBattleData {
 public:
  // The tile of the battle.
  CoreGame::Tile Position;
  // The strike rounds in the order fought.
  std::vector<std::shared_ptr<StrikeEntity>> Strikes;
};

}  // namespace Torvane::CommonsEntity::MeleeBattle
