/*
 * Tells whether another player has a move queued onto a tile, either by walking the queue or from
 * a sorted list of targets. Both ways go through AnyForeignMove, so they agree on which intents
 * count. The list is taken once in the constructor and is not updated afterwards.
 */
#include "ai/utils/QueuedMoves.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

namespace {

constexpr bool kCheckQueuedMoves = Common::kCheckedBuild;

// The sort and the binary search must share this order, or present targets could be missed. X
// decides first: (1, 9) comes before (2, 0).
bool QueuedTileBefore(const CommonsEntity::CoreGame::Tile& a, const CommonsEntity::CoreGame::Tile& b) {
  return a.X != b.X ? a.X < b.X : a.Y < b.Y;
}

// Every queued move of a player other than the bot, in queue order, until `visit` answers true.
template <class Visit>
bool AnyForeignMove(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::PlayerId& botId,
                    Visit&& visit) {
  const auto* server = dynamic_cast<const CommonsEntity::CoreGame::ServerGameState*>(&gameState);
  // A state that is not a server state has no queue to read, so the answer is that no move was
  // found.
  if (server == nullptr) return false;
  for (const auto& [playerId, queued] : server->StepIntents->Items) {
    if (playerId == botId) continue;
    for (const auto& intent : queued) {
      const auto* move = dynamic_cast<const CommonsEntity::Intents::Items::MoveIntent*>(intent.get());
      if (move != nullptr && visit(*move)) return true;
    }
  }
  return false;
}

}  // namespace

bool QueuedMoves::HasForeignMoveOnto(const GameState& gameState, const PlayerId& botId, const Tile& tile) {
  return AnyForeignMove(gameState, botId, [&](const auto& move) { return move.Target == tile; });
}

QueuedMoves::QueuedMoves(const GameState& gameState, const PlayerId& botId) : gameState_(gameState), botId_(botId) {
  AnyForeignMove(gameState, botId, [&](const auto& move) {
    targets_.push_back(move.Target);
    // Answering false keeps the walk going, so that all the targets are collected.
    return false;
  });
  std::sort(targets_.begin(), targets_.end(), QueuedTileBefore);
}

bool QueuedMoves::HasForeignMoveOnto(const Tile& tile) const {
  const bool listed = std::binary_search(targets_.begin(), targets_.end(), tile, QueuedTileBefore);
  if (kCheckQueuedMoves && listed != HasForeignMoveOnto(gameState_, botId_, tile)) {
    throw std::logic_error("the queued intents changed while their move targets were kept");
  }
  return listed;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
