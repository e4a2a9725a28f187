#pragma once
// The result of taking a pillage reward: the unit a unit or champion reward created (an empty
// unit for the other rewards).
#include <memory>

#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

class RewardPerDestroyDetail {
 public:
  std::shared_ptr<CommonsEntity::CoreGame::Unit> Unit = std::make_shared<CommonsEntity::CoreGame::Unit>();
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
