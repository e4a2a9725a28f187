#pragma once
// What the validations of a run of moves on one state share, between which the only changes
// are the moves themselves (reported to Units): the units by tile and the territories' grids.
// Whoever keeps it clears it as soon as other code may have changed the state.
#include "rules/territories/TerritoryGrid.h"
#include "rules/units/UnitsByTile.h"

namespace Torvane::CoreGameLogic::CoreRules {

struct MoveRun {
  UnitsByTile Units;
  TerritoryGrid Territory;

  void Clear() {
    Units.Clear();
    Territory.Clear();
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
