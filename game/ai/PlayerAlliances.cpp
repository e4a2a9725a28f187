/*
 * Lists a bot's enemies by comparing record addresses, so a copy of its record would count as an
 * enemy.
 */
#include "ai/PlayerAlliances.h"

#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::AILogic {

void PlayerAlliances::InitAllliances(const GameState& gameState, const Player& currentPlayer) {
  for (const auto& [id, player] : gameState.Players) {
    if (player.get() != &currentPlayer) Enemies.push_back(player);
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic
