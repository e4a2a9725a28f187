#pragma once
// What a walk or a teleport did: the unit that moved and the tile it stood on before.
#include <memory>

#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::CoreGameLogic::CoreRules {

struct UnitMoveDetail {
  std::shared_ptr<CommonsEntity::CoreGame::Unit> Unit;
  CommonsEntity::CoreGame::Tile StartPos;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
