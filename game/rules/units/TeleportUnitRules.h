#pragma once
// A unit with the teleport ability jumps to a visible ground tile within its teleport range
// instead of walking; the jump is then a move like any other.
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/results/FoundPath.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/UnitMoveDetail.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class TeleportUnitRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;
  using FoundPath = CommonsEntity::PathFinder::FoundPath;

  TeleportUnitRules() = delete;

  // The first failing test of: the player and its unit exist; not moved, born or busy
  // destroying a building this round; the teleport ability; the target among its targets.
  static bool ValidateTeleport(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                               const Tile& target, MoveUnitBlockReason& reason);
  // The tiles of the ring 1..TeleportSpeed around `start` (the unit's position when None) that
  // the unit may land on, in ring order, each as a one-tile path from the start.
  static std::vector<FoundPath> GetAvaliableTeleportPosForUnit(const GameState& gameState, const Unit& unit,
                                                               const Tile& start = Tile::None);
  // Ground the unit can stand on, no foreign city, no unit of its own, in its visible territory.
  static bool IsAvailableTileForTeleport(const Tile& tile, const GameState& gameState, const Unit& unit);
  // Whether `target` is one of GetAvaliableTeleportPosForUnit(gameState, unit, from)'s ends,
  // answered for that tile alone.
  static bool IsInTeleportRing(const GameState& gameState, const Unit& unit, const Tile& from, const Tile& target);
  // The move of MoveUnitRules to the target, without validating.
  static UnitMoveDetail Teleport(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                 const Tile& target);

 private:
  // IsAvailableTileForTeleport after its ground test, with the tile's first city (null: none)
  // and the unit's owner (null: not in the match) already looked up.
  static bool MayLand(const Tile& tile, const Unit& unit, const CommonsEntity::CoreGame::City* city,
                      const std::shared_ptr<CommonsEntity::CoreGame::Player>* owner);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
