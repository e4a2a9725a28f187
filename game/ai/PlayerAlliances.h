#pragma once
// Who a bot fights: every other player of the match, in the order of the player table. Filled
// once when the bot's controller is made, from the state it is made with, and never changed.
#include <memory>
#include <vector>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic {

class PlayerAlliances {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;

  std::vector<std::shared_ptr<Player>> Enemies;

  // Appends every player record of the state other than `currentPlayer` itself (by identity).
  void InitAllliances(const GameState& gameState, const Player& currentPlayer);
};

}  // namespace Torvane::CoreGameLogic::AILogic
