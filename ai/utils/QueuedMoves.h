#pragma once
// Whether another player than the bot has queued a move (a teleport counts) onto a tile, read
// from the queued intents of a server state; a plain match state carries none.
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::AILogic::Utils {

struct QueuedMoves {
  static bool HasForeignMoveOnto(const CommonsEntity::CoreGame::GameState& gameState,
                                 const CommonsEntity::CoreGame::PlayerId& botId, const CommonsEntity::CoreGame::Tile& tile);
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
