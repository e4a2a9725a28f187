#pragma once
// The tiles that became visible between two visibility sets.
#include "model/state/TileSet.h"

namespace Torvane::CoreGameLogic::CoreRules {

class JustSeenTerritoryUtils {
 public:
  JustSeenTerritoryUtils() = delete;

  // The tiles of `current` that `previous` lacks, in current order.
  static CommonsEntity::CoreGame::TileSet GetJustSeenTiles(const CommonsEntity::CoreGame::TileSet& previous,
                                                           const CommonsEntity::CoreGame::TileSet& current) {
    return CommonsEntity::CoreGame::TileSet::Substruct(current, previous);
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
