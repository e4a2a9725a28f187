#pragma once
// The unit a player of a tribe leads with when its deck names none.
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::MetaGame {

struct DefaultLeaderForTribeRules {
  // Peasant for every tribe.
  static CoreGame::CoreGameEnums::UnitTypeEnum GetDefaultLeader(CoreGame::TribesEnum) {
    return CoreGame::CoreGameEnums::UnitTypeEnum::Peasant;
  }
};

}  // namespace Torvane::CommonsEntity::MetaGame
