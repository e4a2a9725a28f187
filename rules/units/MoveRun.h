#pragma once
// What the validations of a run of moves on one state share, between which the only changes
// are the moves themselves (reported to Units): the units by tile, the territories' grids and
// the tiles of one player's ports (a move builds nothing). Whoever keeps it clears it as soon as
// other code may have changed the state.
#include <vector>

#include "model/state/Tile.h"
#include "rules/territories/TerritoryGrid.h"
#include "rules/units/UnitsByTile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

struct MoveRun {
  UnitsByTile Units;
  TerritoryGrid Territory;
  // The port tiles of PortsOwner in PortsState (UnitAvailablePaths::ListPort); none kept while
  // PortsOwner is null.
  std::vector<CommonsEntity::CoreGame::Tile> Ports;
  const CommonsEntity::CoreGame::GameState* PortsState = nullptr;
  const CommonsEntity::CoreGame::Player* PortsOwner = nullptr;

  void Clear() {
    Units.Clear();
    Territory.Clear();
    PortsState = nullptr;
    PortsOwner = nullptr;
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
