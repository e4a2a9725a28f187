/*
 * Answers territory questions from two byte grids, one for sight and one for ownership, each kept
 * for the last state and player it was asked about. Both public questions go through Kept, which
 * rebuilds a grid when either object differs and otherwise returns the stored cells. Objects are
 * compared by address, so a change inside the same state goes unnoticed in unchecked builds until
 * Clear is called. The returned reference is to the grid's own storage, which the next rebuild
 * overwrites.
 */
#include "rules/territories/TerritoryGrid.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGrid.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using CommonsEntity::CoreGame::GameState;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::TileSet;

constexpr bool kCheckTerritoryGrid = Common::kCheckedBuild;

struct GridShape {
  CommonsEntity::Map::MapGrid grid;
  // A state without a map gets a default grid instead of a null dereference.
  explicit GridShape(const GameState& gameState)
      : grid(gameState.Map ? CommonsEntity::Map::MapGrid(gameState.Map->Width, gameState.Map->Height)
                           : CommonsEntity::Map::MapGrid()) {}
  // Visits the cell of every tile of the set that lies on the map.
  template <class F>
  void ForEachCell(const TileSet& tiles, F visit) const {
    for (const Tile& t : tiles) {
      if (grid.Contains(t)) visit(grid.Cell(t));
    }
  }
};

void MakeVisible(const GameState& gameState, const Player& player, std::vector<std::uint8_t>& cells) {
  const GridShape shape(gameState);
  cells.assign(shape.grid.Cells(), 0);
  shape.ForEachCell(player.VisibleTerritory, [&](std::size_t i) { cells[i] = 1; });
}

// The first player in table order whose owned territory holds a tile decides.
void MakeMineOrNobodys(const GameState& gameState, const Player& player, std::vector<std::uint8_t>& cells) {
  const GridShape shape(gameState);
  constexpr std::uint8_t kNobody = 2;
  cells.assign(shape.grid.Cells(), kNobody);
  for (const auto& [id, p] : gameState.Players) {
    const std::uint8_t isMe = p->Id == player.Id ? 1 : 0;
    shape.ForEachCell(p->OwnedTerritory, [&](std::size_t i) {
      // Only unclaimed cells are written, so the earliest owner stands. If A and B both hold a
      // tile and A comes first in the table, a grid made for B has 0 there.
      if (cells[i] == kNobody) cells[i] = isMe;
    });
  }
}
}  // namespace

void TerritoryGrid::Clear() {
  // Forgetting the addresses is enough to force a rebuild; the cell vectors keep their memory for
  // it.
  visible_.state = mine_.state = nullptr;
  visible_.player = mine_.player = nullptr;
}

template <class Make>
const std::vector<std::uint8_t>& TerritoryGrid::Kept(Grid& grid, const GameState& gameState, const Player& player,
                                                     Make make) {
  if (grid.state != &gameState || grid.player != &player) {
    make(gameState, player, grid.cells);
    grid.state = &gameState;
    grid.player = &player;
  } else if (kCheckTerritoryGrid) {
    std::vector<std::uint8_t> now;
    make(gameState, player, now);
    if (now != grid.cells) throw std::logic_error("a territory changed while its grid was kept");
  }
  return grid.cells;
}

const std::vector<std::uint8_t>& TerritoryGrid::VisibleOf(const GameState& gameState, const Player& player) {
  return Kept(visible_, gameState, player, MakeVisible);
}

const std::vector<std::uint8_t>& TerritoryGrid::MineOrNobodysOf(const GameState& gameState, const Player& player) {
  return Kept(mine_, gameState, player, MakeMineOrNobodys);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
