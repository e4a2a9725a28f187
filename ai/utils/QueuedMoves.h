#pragma once
// Whether another player than the bot has queued a move (a teleport counts) onto a tile, read
// from the queued intents of a server state; a plain match state carries none. Only moves the
// engine would carry out on the state count.
#include <vector>

#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::AILogic::Utils {

class QueuedMoves {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;

  // Walks the queued intents.
  static bool HasForeignMoveOnto(const GameState& gameState, const PlayerId& botId, const Tile& tile);

  // The other players' move targets listed once, for many questions on a state whose queued
  // intents do not change in between (a planning call adds its intents to a list of its own);
  // checked builds walk for every answer too and fail with std::logic_error on a difference.
  QueuedMoves(const GameState& gameState, const PlayerId& botId);
  bool HasForeignMoveOnto(const Tile& tile) const;

 private:
  const GameState& gameState_;
  PlayerId botId_;
  std::vector<Tile> targets_;  // ordered by X, then Y
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
