#pragma once
// A land unit that stands on water becomes a boat (an arrow ship for pirates) and becomes itself
// again when it lands; the origin kind and its live values are kept on the unit meanwhile.
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class ChangeTypeUnitAfterMoveRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Unit = CommonsEntity::CoreGame::Unit;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  ChangeTypeUnitAfterMoveRules() = delete;

  // Whether the unit's kind must change on the tile it stands on: a land kind on water, a water
  // kind on land, or a vessel on water that is not the one the unit would become now.
  static bool IsChangeTypeAfterMove(const GameState& gameState, const Unit& unit);
  // Makes the unit a boat on water (or when it is a land kind), restores it on land; marks the
  // change in the unit's round data.
  static void ChangeTypeAfterMove(const GameState& gameState, Unit& unit);
  // ArrowShip for a unit whose origin kind has the second pirate ability, else Boat.
  static UnitTypeEnum GetUnitWaterType(const GameState& gameState, const Unit& unit);
  // Back to the origin kind with the hit points it has now.
  static void RestoreTypeUnit(const GameState& gameState, Unit& unit);
  // To the vessel kind, keeping hit points, population cost and pirate abilities.
  static void ChangeTypeUnitToBoat(const GameState& gameState, Unit& unit);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
