/*
 * Answers one player's view of the server state by delegating to CalculateFilterGameState, whose
 * last argument is true except in test rooms; GameInfo must be set.
 */
#include "turn_engine/fog/FiltredGameStateConverter.h"

#include "model/state/game/GameState.h"
#include "turn_engine/fog/CalculateFilterGameState.h"

namespace Torvane::CoreGameLogic::CoreRules {

std::shared_ptr<CommonsEntity::CoreGame::GameState> FiltredGameStateConverter::GetFilterGameState(
    const CommonsEntity::CoreGame::ServerGameState& state, const CommonsEntity::CoreGame::PlayerId& playerId) {
  return CalculateFilterGameState::Calculate(state, playerId, !state.GameInfo->IsTestRoom);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
