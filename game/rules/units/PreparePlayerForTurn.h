#pragma once
// Clears the per-round marks of a player, its units and its cities when a turn ends, and takes
// each unit's position and kind as its round-start values.
namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class PreparePlayerForTurn {
 public:
  PreparePlayerForTurn() = delete;

  static void PreparePlayer(const CommonsEntity::CoreGame::GameState& gameState, CommonsEntity::CoreGame::Player& player);
  static void PrepareUnit(const CommonsEntity::CoreGame::GameState& gameState, CommonsEntity::CoreGame::Unit& unit);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
