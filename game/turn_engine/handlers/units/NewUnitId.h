#pragma once
// The id a sender chose for a unit it creates: usable only when no unit of the match has it yet
// and it is not the empty id that stands for a missing unit.
#include "data_keepers/Guid.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::CoreRules {

struct NewUnitId {
  // The refusal's reason name for a taken id.
  static constexpr const char* TakenReason = "UnitIdIsTaken";

  static bool IsTaken(const CommonsEntity::CoreGame::GameState& gameState, const Common::Guid& unitId);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
