#pragma once
// A unit's walk: whether it may go to a tile this round (with the reason when not), and the move
// itself: position, moved flag, the slots of the units sharing the old and the new tile, and the
// change to or from a boat on water.
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/TileUnitPosition.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/UnitMoveDetail.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class MoveUnitRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileUnitPosition = CommonsEntity::CoreGame::TileUnitPosition;
  using Unit = CommonsEntity::CoreGame::Unit;

  MoveUnitRules() = delete;

  // The first failing test of: the player and its unit exist; a unit pushed back this round is
  // valid at once; not moved, born or busy destroying a building this round; no own unit on the
  // target; the target ends one of the unit's reachable paths. Never throws for unknown ids.
  static bool ValidateMove(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                           const Tile& target, MoveUnitBlockReason& reason);
  // The player's unit, or null with NoPlayer or NoUnit.
  static const Unit* FindUnit(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                              MoveUnitBlockReason& reason);
  // What the unit already did this round that forbids a walk or a jump: UnitIsMoved,
  // UnitIsBorn or UnitIsDestroyBuilding in this order; Ok otherwise.
  static MoveUnitBlockReason GetRoundBlockReason(const Unit& unit);
  // Moves without validating; unknown ids fail with std::out_of_range before anything changes.
  static UnitMoveDetail Move(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                             const Tile& target);

  // The slots of the units left on a tile: one at Center; two at Left and Right; more by their
  // rank in id order (Left, Right, Bottom, Top).
  static void UpdateUnitsPositionInOldTile(const GameState& gameState, const Tile& tile);
  // The slots on the tile `unit` just arrived on: alone at Center; with one other, the other at
  // Left and the arriving unit at Right; with more, the arriving unit takes the slot of its
  // direction and the others the remaining side slots in id order.
  static void UpdateUnitsPositionInNewTile(const GameState& gameState, const Tile& tile, Unit& unit);
  static void SetUnitsTilePosition(const GameState& gameState, Unit& unit, const Tile& oldTile, const Tile& newTile);
  // The side the unit arrived from, by its step from the round-start tile: Bottom or Top when its
  // row changed, else Left or Right.
  static TileUnitPosition GetPositionTargetUnit(const Unit& unit);
  // Left and Right, Bottom and Top swapped; anything else Center.
  static TileUnitPosition GetOppositePosition(TileUnitPosition position);

 private:
  // UpdateUnitsPositionInOldTile and UpdateUnitsPositionInNewTile on the units of the tile, as
  // UnitsByIdOn lists them.
  static void ArrangeUnitsLeftOnTile(const std::vector<std::shared_ptr<Unit>>& units);
  static void ArrangeUnitsEnteringTile(const std::vector<std::shared_ptr<Unit>>& units, Unit& unit);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
