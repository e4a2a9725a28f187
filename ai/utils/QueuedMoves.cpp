#include "ai/utils/QueuedMoves.h"

#include "model/intents/items/MoveIntent.h"
#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

bool QueuedMoves::HasForeignMoveOnto(const CommonsEntity::CoreGame::GameState& gameState,
                                     const CommonsEntity::CoreGame::PlayerId& botId,
                                     const CommonsEntity::CoreGame::Tile& tile) {
  const auto* server = dynamic_cast<const CommonsEntity::CoreGame::ServerGameState*>(&gameState);
  if (server == nullptr) return false;
  for (const auto& [playerId, queued] : server->StepIntents->Items) {
    if (playerId == botId) continue;
    for (const auto& intent : queued) {
      const auto* move = dynamic_cast<const CommonsEntity::Intents::Items::MoveIntent*>(intent.get());
      if (move != nullptr && move->Target == tile) return true;
    }
  }
  return false;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
