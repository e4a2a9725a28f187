#pragma once
// The territories of a state as map-sized grids (cell x * height + y), for a run of questions
// between which no territory changes: one player's visible tiles, and the owner of every tile
// (the first player in table order whose owned territory holds it). Each grid is made at its
// first question; whoever keeps it drops it (Clear) as soon as a territory may have changed.
// Checked builds make a grid again at every later question and fail with std::logic_error
// when it differs.
#include <cstdint>
#include <vector>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class TerritoryGrid {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;

  void Clear();
  // 1 where the player sees the tile, else 0.
  const std::vector<std::uint8_t>& VisibleOf(const GameState& gameState, const Player& player);
  // Not 0 where the tile is the player's or nobody's (GameStateExtention::IsMeOrNeutralTile): 1
  // for the player's, 2 for nobody's; 0 for another player's.
  const std::vector<std::uint8_t>& MineOrNobodysOf(const GameState& gameState, const Player& player);

 private:
  struct Grid {
    const GameState* state = nullptr;
    const Player* player = nullptr;
    std::vector<std::uint8_t> cells;
  };
  // The grid for the state and player, made with `make` unless it already is that one.
  template <class Make>
  const std::vector<std::uint8_t>& Kept(Grid& grid, const GameState& gameState, const Player& player, Make make);

  Grid visible_, mine_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
