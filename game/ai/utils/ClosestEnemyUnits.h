#pragma once
// Counts the tiles around a tile that hold a unit of any player other than the asking bot
// (city bots included); a tile counts once however many units stand on it.
#include <cstdint>

#include "ai/AiPlayer.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::AILogic::Utils {

class ClosestEnemyUnits {
 public:
  ClosestEnemyUnits(const CommonsEntity::CoreGame::GameState& gameState, const AiPlayer& player)
      : gameState(gameState), player(player) {}

  // Over the in-map tiles 1 to `radius` away in the square sense.
  std::int32_t GetEnemyUnitsCountInSquares(const CommonsEntity::CoreGame::Tile& tile, std::int32_t radius) const;

 private:
  const CommonsEntity::CoreGame::GameState& gameState;
  const AiPlayer& player;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
