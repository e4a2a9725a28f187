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
namespace Torvane::CommonsEntity::Intents::Items {
class MoveIntent;
}

namespace Torvane::CoreGameLogic::AILogic::Utils {

class QueuedMoves {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;

  // Walks the queued intents.
  static bool HasForeignMoveOnto(const GameState& gameState, const PlayerId& botId, const Tile& tile);

  // The other players' moves listed once by target, for many questions on a state whose queued
  // intents and units do not change in between (a planning call adds its intents to a list of
  // its own). A move is checked against the rules only when its target is first asked about,
  // and its answer kept; checked builds walk for every answer too and fail with
  // std::logic_error on a difference.
  QueuedMoves(const GameState& gameState, const PlayerId& botId);
  bool HasForeignMoveOnto(const Tile& tile) const;

 private:
  struct Listed {
    Tile Target;
    const PlayerId* Queue;  // the queue's key in the state's intents
    const CommonsEntity::Intents::Items::MoveIntent* Move;
    // Whether the engine would carry the move out: unknown until its target is asked about.
    mutable signed char Verdict = -1;
  };

  const GameState& gameState_;
  PlayerId botId_;
  std::vector<Listed> moves_;  // ordered by target (X, then Y), each target's in queue order
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
