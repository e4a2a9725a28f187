#pragma once
// Small helpers the unit rules share: a player's level of a unit kind and deep copies of unit
// attributes.
#include <cstdint>
#include <memory>

#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class Player;
class UnitAttribute;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

struct UnitRecords {
  // The player's level of the kind from its start data; 0 without an entry (or without start
  // data).
  static std::int32_t LevelOf(const CommonsEntity::CoreGame::Player& player,
                              CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type);
  // A copy sharing nothing with the original; null for null.
  static std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute> Copy(
      const std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute>& attribute);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
