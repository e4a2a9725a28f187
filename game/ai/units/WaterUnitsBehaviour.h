#pragma once
// A bot's ships: each heads for the first enemy unit on its body of water, else for the first
// enemy city on its shores, else sails to a random reachable tile.
#include "ai/units/UnitBehaviour.h"
#include "model/state/TileSet.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class WaterUnitsBehaviour : public UnitBehaviour {
 public:
  using UnitBehaviour::UnitBehaviour;

  void Action(const Units& waterUnits);
  void Action(Unit& unit);

 private:
  using TileSet = CommonsEntity::CoreGame::TileSet;

  void PrepareTiles(const Unit& unit);
  // True once a target is found, whether or not the move could be planned.
  bool TryToMoveToEnemyInWater(Unit& unit);
  bool TryToMoveToEnemyCity(Unit& unit);
  void MoveToRandomPath(Unit& unit);

  TileSet coastTiles;
  TileSet waterTiles;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
