/*
 * Makes one keyed lookup in the units of each player, so an id is checked across the whole match
 * and not just for its sender.
 */
#include "turn_engine/handlers/units/NewUnitId.h"

#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules {

bool NewUnitId::IsTaken(const CommonsEntity::CoreGame::GameState& gameState, const Common::Guid& unitId) {
  if (unitId.IsEmpty()) return true;
  for (const auto& [id, player] : gameState.Players) {
    if (player->Units.ContainsKey(unitId)) return true;
  }
  return false;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
